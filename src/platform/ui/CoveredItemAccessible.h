#pragma once

#include <QAccessibleObject>

// What an item beneath a modal layer or the privacy lock's cover tells assistive programs:
// nothing. It has no name, value, children or actions and reports itself hidden.
class CoveredItemAccessible : public QAccessibleObject {
public:
    using QAccessibleObject::QAccessibleObject;

    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override;
    QRect rect() const override { return {}; }
};
