/*
 * Turns one Habit into the texts and colour of a card. setup copies the habit's fixed fields,
 * forgets the shown texts and refreshes. refreshCounters then runs on each tick of the
 * WholeSecondTimer and updates counter, goal, percentage, progress and spoken text, signalling
 * each only when it changed. The viewer count from addViewer and removeViewer decides whether the
 * timer runs, and a connection to the habit's context runs setup again when the habit is updated.
 */
#include "HabitCell.h"

#include "Goal.h"
#include "Habit.h"
#include "HabitKinds.h"
#include "HabitTiming.h"
#include "ObjectContext.h"
#include "Localization.h"
#include "NamedColors.h"
#include "PercentFormat.h"

#include <algorithm>
#include <cmath>

HabitCell::HabitCell(QObject* parent) : QObject(parent), m_timer(this)
{
    connect(&m_timer, &WholeSecondTimer::timeout, this, &HabitCell::refreshCounters);
}

void HabitCell::setup(Habit* habit)
{
    // Stopped first so no tick runs on a half-set card; restarted at the end if a view shows it.
    m_timer.stop();
    if (m_habit != habit) {
        // The connection is replaced only for a different habit; setup run again for the same
        // habit, as the change handler does, keeps it.
        disconnect(m_changes);
        // Edits of the habit (name, icon, colour, counter type) show at once.
        if (habit && habit->managedObjectContext())
            m_changes = connect(habit->managedObjectContext(), &ObjectContext::objectsDidChange,
                                this, [this](const ChangeSet& changes) {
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
    // Every counter type other than abstinence time counts the remaining time.
    m_remainingCounter = HabitTiming::counterType(*habit) != CounterType::abstinenceTime;
    m_counterType = Localization::text(m_remainingCounter ? "label.timertype.remaining"
                                                          : "label.timertype.abstinence");
    emit habitChanged();
    forgetShownTexts();
    refreshCounters();
    // -1 (no view ever reported) starts the timer as well, so the widget ticks; 0 means every view
    // left.
    if (m_viewers != 0)
        m_timer.start();
}

void HabitCell::addViewer()
{
    // max turns the initial -1 into 0, so the first view gives 1.
    m_viewers = std::max(m_viewers, 0) + 1;
    // Reaching 1 means the card went from hidden to shown: it refreshes now instead of waiting for
    // the next tick.
    if (m_viewers == 1 && m_habit && !m_timer.isActive()) {
        refreshCounters();
        m_timer.start();
    }
}

void HabitCell::removeViewer()
{
    // A removal before any addition keeps -1, so such a card keeps ticking; the count never drops
    // below 0.
    if (m_viewers <= 0)
        return;
    if (--m_viewers == 0)
        m_timer.stop();
}

void HabitCell::refreshCounters()
{
    // A habit deleted while its card is shown: the card stops; the list removes the row.
    if (!m_habit || !m_habit->isAlive() || m_habit->isDeleted()) {
        m_timer.stop();
        // With the pointer cleared, addViewer no longer restarts the timer.
        m_habit = nullptr;
        return;
    }
    const double value = HabitTiming::counterValue(*m_habit);
    // The counter text is signalled only when update reports a change.
    if (m_counter.update(value, true))
        emit counterTextChanged();
    bool changed = refreshGoalText(HabitTiming::currentGoal(*m_habit));
    const double progress = HabitTiming::currentGoalProgress(*m_habit);
    // refreshPercent is on the left so it still runs when the goal text already changed;
    // short-circuiting would skip it.
    changed = refreshPercent(progress) || changed;
    if (progress != m_progress) {
        m_progress = progress;
        emit progressChanged();
    }
    refreshAccessibleText(value, changed);
}

bool HabitCell::refreshGoalText(const Goal* goal)
{
    // A new current goal, or the current one renamed.
    if (m_goalTextValid && goal == m_shownGoal && (!goal || goal->name() == m_shownGoalName))
        return false;
    m_goalTextValid = true;
    m_shownGoal = goal;
    m_shownGoalName = goal ? goal->name() : QString();
    QString text =
        goal ? Localization::text("format.current.goal").arg(m_shownGoalName) : QString();
    // A different goal with the same name gives the same text, so no signal.
    if (text == m_goalText)
        return false;
    m_goalText = std::move(text);
    emit currentGoalTextChanged();
    return true;
}

bool HabitCell::refreshPercent(double progress)
{
    // When the percent value matches the last one, the text is not rebuilt; an empty value always
    // rebuilds it.
    const std::optional<qint64> shown = shownPercent(progress);
    if (shown && shown == m_shownPercent)
        return false;
    m_shownPercent = shown;
    QString text = percentString(progress);
    if (text == m_percent)
        return false;
    m_percent = std::move(text);
    emit percentTextChanged();
    return true;
}

void HabitCell::refreshAccessibleText(double counterValue, bool goalOrPercentChanged)
{
    // Truncates toward zero: 150 s gives 2 and −150 s gives −2, so the spoken text changes once
    // per minute.
    const qint64 minutes = qint64(std::trunc(counterValue / 60));
    if (!goalOrPercentChanged && m_spokenMinutes == minutes)
        return;
    m_spokenMinutes = minutes;
    QString text = Localization::text(m_remainingCounter ? "accessibility.habit.card.remaining"
                                                         : "accessibility.habit.card.abstinence")
                       .arg(m_title, DurationFormatter::counterSpoken(counterValue),
                            m_shownGoalName, m_percent);
    if (text == m_accessibleText)
        return;
    m_accessibleText = std::move(text);
    emit accessibleTextChanged();
}

void HabitCell::forgetShownTexts()
{
    // A fresh counter, cleared optionals and the invalid goal flag make each comparison fail once.
    m_counter = DurationFormatter::LiveCounter();
    m_goalTextValid = false;
    m_shownPercent.reset();
    m_spokenMinutes.reset();
}
