#pragma once

#include <QStringList>

class QQuickItem;
class QQuickWindow;

// What the eye sees of a window's buttons, by the names a screen reader gets for them: those
// that look unavailable (disabled, or drawn faded) and those that look switched on. Only what
// shows is looked at, and nothing a modal layer covers.
class ButtonLooks {
public:
    explicit ButtonLooks(QQuickWindow* window);

    QStringList dimmed() const { return m_dimmed; }
    QStringList on() const { return m_on; }
    // Every button's name, look and state: equal while nothing fades, slides or switches.
    bool operator==(const ButtonLooks& other) const { return m_seen == other.m_seen; }

    // Below this a button's look reads as unavailable.
    static constexpr double dimmedOpacity = 0.6;

private:
    void visit(QQuickItem* item);

    QStringList m_dimmed;
    QStringList m_on;
    QStringList m_seen;
};
