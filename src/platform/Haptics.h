#pragma once

#include <QList>
#include <QObject>

// Haptic feedback for user actions. A desktop has no motor, so the feedback is recorded
// (tests assert it) and otherwise silent.
class Haptics : public QObject {
    Q_OBJECT

public:
    enum Feedback { light, medium, heavy, success, error };
    Q_ENUM(Feedback)

    static Haptics& shared();
    // The QML singleton is this same instance.
    static Haptics* create(class QQmlEngine*, class QJSEngine*) { return &shared(); }

    Q_INVOKABLE void play(Feedback feedback);
    QList<Feedback> played() const { return m_played; }
    void clear() { m_played.clear(); }

signals:
    void feedbackPlayed(Haptics::Feedback feedback);

private:
    Haptics() = default;
    QList<Feedback> m_played;
};
