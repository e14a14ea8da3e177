#pragma once

#include <QAccessibleObject>
#include <QList>

class QQuickItem;
class QQuickWindow;

// A Qt Quick window as assistive programs see it: its items' accessible objects in paint
// order, less what the topmost modal layer or the privacy lock covers.
class ModalWindowAccessible : public QAccessibleObject {
public:
    explicit ModalWindowAccessible(QQuickWindow* window);

    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;

private:
    QWindow* window() const override;
    QQuickWindow* quickWindow() const;
    QList<QQuickItem*> rootItems() const;
};
