/*
 * The sharing card: a colour property filled by setup and a share button handed to a callback.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class Habit;

// The overview's last card: sharing the habit's progress.
class OverviewCardOptionsCell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the overview")
    Q_PROPERTY(QColor color READ color NOTIFY habitChanged)

public:
    explicit OverviewCardOptionsCell(QObject* parent = nullptr);

    void setup(Habit* habit);
    QColor color() const { return m_color; }

    Q_INVOKABLE void onShareButtonPressed();
    // Set by the owning screen; while empty, a share press does nothing.
    std::function<void()> actionCardListenerShare;

signals:
    void habitChanged();

private:
    QColor m_color;
};
