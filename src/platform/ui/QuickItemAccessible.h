#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>

// Qt Quick's own accessible object for an item, with what it leaves out: an item that is
// disabled (itself or through a parent) reports so and offers no action a screen reader could
// press, and a popup's unnamed dialog takes the name of the dialog it holds. Everything else
// is answered by Qt's object, which this one owns.
class QuickItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit QuickItemAccessible(QAccessibleInterface* inner);
    ~QuickItemAccessible() override;

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QColor foregroundColor() const override;
    QColor backgroundColor() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    QString localizedActionDescription(const QString& name) const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

private:
    bool disabled() const;
    QString heldDialogName() const;
    static QString spoken(QString text);
    QAccessibleActionInterface* innerActions() const;

    QAccessible::Id m_inner;
};
