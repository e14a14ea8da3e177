#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// Puts sibling items in a given order among their siblings. Tab and screen readers follow
// that order, which for a list's cards is the order they were made in, not the one on screen.
class StackOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Each item after the one before it; items of another parent are left alone.
    Q_INVOKABLE static void arrange(const QList<QQuickItem*>& items);
};
