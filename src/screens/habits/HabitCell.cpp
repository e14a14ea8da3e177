/*
 * Fills one habit card's display fields from a Habit and keeps them current. setup copies the
 * name, icon, colour and counter-type label and emits habitChanged. refreshCounters then
 * recomputes the counter, the current goal, the progress and the percent, once at once and then on
 * every timer tick. A connection to the habit's object context reruns setup whenever a change set
 * lists this habit as updated.
 */
#include "HabitCell.h"

#include "DurationFormatter.h"
#include "Goal.h"
#include "Habit.h"
#include "HabitKinds.h"
#include "HabitTiming.h"
#include "ObjectContext.h"
#include "Localization.h"
#include "NamedColors.h"
#include "PercentFormat.h"

HabitCell::HabitCell(QObject* parent) : QObject(parent)
{
    // One-second ticks drive refreshCounters.
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &HabitCell::refreshCounters);
}

void HabitCell::setup(Habit* habit)
{
    // The timer is stopped first, so a null habit leaves the card stopped; a real habit restarts
    // it after the first refresh.
    m_timer.stop();
    if (m_habit != habit) {
        // Only a different habit swaps the change connection; running setup again for the same
        // habit keeps the existing one.
        disconnect(m_changes);
        // Edits of the habit (name, icon, colour, counter type) show at once.
        if (habit && habit->managedObjectContext())
            m_changes = connect(habit->managedObjectContext(), &ObjectContext::objectsDidChange,
                                this, [this](const ChangeSet& changes) {
                                    // Rebuilding through setup also refreshes the counters and
                                    // restarts the timer.
                                    if (m_habit && changes.updated.contains(m_habit))
                                        setup(m_habit);
                                });
    }
    m_habit = habit;
    if (!habit)
        return;
    m_id = habit->id();
    m_title = habit->name();
    m_icon = habit->namedIcon();
    m_color = NamedColors::shared().color(habit->namedColor());
    m_counterType = Localization::text(HabitTiming::counterType(*habit) == CounterType::abstinenceTime
                                           ? "label.timertype.abstinence"
                                           : "label.timertype.remaining");
    emit habitChanged();
    refreshCounters();
    m_timer.start();
}

void HabitCell::refreshCounters()
{
    // A habit deleted while its card is shown: the card stops; the list removes the row.
    if (!m_habit || !m_habit->isAlive() || m_habit->isDeleted()) {
        m_timer.stop();
        m_habit = nullptr;
        return;
    }
    m_counter = DurationFormatter::counterAbbreviated(HabitTiming::counterValue(*m_habit), true);
    const Goal* goal = HabitTiming::currentGoal(*m_habit);
    // When there is no current goal, the goal line is left empty.
    m_goal = goal ? Localization::text("format.current.goal").arg(goal->name()) : QString();
    m_progress = HabitTiming::currentGoalProgress(*m_habit);
    m_percent = percentString(m_progress);
    emit countersChanged();
}
