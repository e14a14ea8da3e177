#pragma once

#include "DurationFormatter.h"
#include "WholeSecondTimer.h"

#include <QColor>
#include <QObject>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <optional>

class Goal;
class Habit;

// One habit card, in the list and on the widget: its name, icon and colour, and the live
// counter, current goal and progress, refreshed on every whole second of the clock while the
// card is on show. A text that did not change is neither rebuilt nor handed to the view again.
class HabitCell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed out by the habit list's rows")
    Q_PROPERTY(QString habitId READ habitId NOTIFY habitChanged)
    Q_PROPERTY(QString title READ title NOTIFY habitChanged)
    Q_PROPERTY(QString iconName READ iconName NOTIFY habitChanged)
    Q_PROPERTY(QColor color READ color NOTIFY habitChanged)
    Q_PROPERTY(QString counterTypeText READ counterTypeText NOTIFY habitChanged)
    Q_PROPERTY(QString counterText READ counterText NOTIFY counterTextChanged)
    Q_PROPERTY(QString currentGoalText READ currentGoalText NOTIFY currentGoalTextChanged)
    Q_PROPERTY(QString percentText READ percentText NOTIFY percentTextChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    // The card as a screen reader reads it: name, counter to the minute, goal, percentage.
    Q_PROPERTY(QString accessibleText READ accessibleText NOTIFY accessibleTextChanged)

public:
    explicit HabitCell(QObject* parent = nullptr);

    QString habitId() const { return m_id.toString(QUuid::WithoutBraces); }
    void setup(Habit* habit);
    void refreshCounters();
    bool isTicking() const { return m_timer.isActive(); }
    // A list's card views say when they come and go: a card no view shows stops ticking, and
    // catches up at once when one shows it again. A card no view ever reported ticks always
    // (the widget's).
    Q_INVOKABLE void addViewer();
    Q_INVOKABLE void removeViewer();
    // Milliseconds until the next refresh, as its timer is armed.
    int msecsToNextRefresh() const { return m_timer.interval(); }

    QString title() const { return m_title; }
    QString iconName() const { return m_icon; }
    QColor color() const { return m_color; }
    QString counterTypeText() const { return m_counterType; }
    QString counterText() const { return m_counter.text(); }
    QString currentGoalText() const { return m_goalText; }
    QString percentText() const { return m_percent; }
    double progress() const { return m_progress; }
    QString accessibleText() const { return m_accessibleText; }

signals:
    void habitChanged();
    void counterTextChanged();
    void currentGoalTextChanged();
    void percentTextChanged();
    void progressChanged();
    void accessibleTextChanged();

private:
    // Both true when their text changed.
    bool refreshGoalText(const Goal* goal);
    bool refreshPercent(double progress);
    // Rebuilt when the counter's minute, the goal or the percentage changes, never per second.
    void refreshAccessibleText(double counterValue, bool goalOrPercentChanged);
    // Every text rebuilt on the next refresh (a new habit, an edited one).
    void forgetShownTexts();

    QUuid m_id;
    Habit* m_habit = nullptr;
    WholeSecondTimer m_timer;
    // Views showing the card; -1 until a view first reports.
    int m_viewers = -1;
    QMetaObject::Connection m_changes;
    QString m_title, m_icon, m_counterType, m_goalText, m_percent, m_accessibleText;
    bool m_remainingCounter = false;
    // The whole minutes (signed) the spoken counter was made from.
    std::optional<qint64> m_spokenMinutes;
    QColor m_color;
    DurationFormatter::LiveCounter m_counter;
    double m_progress = 0;
    // What the goal and percentage texts were made from.
    const Goal* m_shownGoal = nullptr;
    QString m_shownGoalName;
    bool m_goalTextValid = false;
    std::optional<qint64> m_shownPercent;
};
