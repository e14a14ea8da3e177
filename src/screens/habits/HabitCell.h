/*
 * Declares the QML-facing card object for one habit. Its properties fall in two groups: the
 * identity fields announced by habitChanged and the live counter fields announced by
 * countersChanged. All of them are served from values cached by setup and refreshCounters instead
 * of being read from the habit on each access.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QTimer>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

class Habit;

// One habit card of the list: its name, icon and colour, and the live counter, current goal
// and progress, refreshed every second while the card exists.
class HabitCell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed out by the habit list's rows")
    Q_PROPERTY(QString habitId READ habitId NOTIFY habitChanged)
    Q_PROPERTY(QString title READ title NOTIFY habitChanged)
    Q_PROPERTY(QString iconName READ iconName NOTIFY habitChanged)
    Q_PROPERTY(QColor color READ color NOTIFY habitChanged)
    Q_PROPERTY(QString counterTypeText READ counterTypeText NOTIFY habitChanged)
    Q_PROPERTY(QString counterText READ counterText NOTIFY countersChanged)
    Q_PROPERTY(QString currentGoalText READ currentGoalText NOTIFY countersChanged)
    Q_PROPERTY(QString percentText READ percentText NOTIFY countersChanged)
    Q_PROPERTY(double progress READ progress NOTIFY countersChanged)

public:
    explicit HabitCell(QObject* parent = nullptr);

    QString habitId() const { return m_id.toString(QUuid::WithoutBraces); }
    void setup(Habit* habit);
    void refreshCounters();
    // True from a setup with a habit until refreshCounters finds the habit gone or deleted.
    bool isTicking() const { return m_timer.isActive(); }

    QString title() const { return m_title; }
    QString iconName() const { return m_icon; }
    QColor color() const { return m_color; }
    QString counterTypeText() const { return m_counterType; }
    QString counterText() const { return m_counter; }
    QString currentGoalText() const { return m_goal; }
    QString percentText() const { return m_percent; }
    double progress() const { return m_progress; }

signals:
    void habitChanged();
    void countersChanged();

private:
    QUuid m_id;
    // Not owned; refreshCounters checks isAlive and isDeleted before reading it.
    Habit* m_habit = nullptr;
    QTimer m_timer;
    // The objectsDidChange connection for the current habit's context, replaced when setup is
    // given a different habit.
    QMetaObject::Connection m_changes;
    QString m_title, m_icon, m_counterType, m_counter, m_goal, m_percent;
    QColor m_color;
    // The progress HabitTiming reports for the current goal; percentText is formatted from it.
    double m_progress = 0;
};
