/*
 * Fills a goals-list row from a goal and its habit; the bar is the habit's elapsed abstinence
 * seconds over the goal's duration in seconds, clamped at the low end and just below full.
 */
#include "GoalCell.h"

#include "ColorHelpers.h"
#include "Goal.h"
#include "Habit.h"
#include "HabitTiming.h"
#include "NamedColors.h"

double GoalCell::barProgress(double elapsed, double duration)
{
    if (duration <= 0)
        return 1; // a goal of no length is reached from the start
    const double progress = elapsed / duration;
    // For example, 30 s into a one-day goal (86400 s) is about 0.0003, shown as 0.01.
    if (progress < 0.01)
        return 0.01;
    if (progress >= 0.99 && progress <= 0.999999)
        return 0.99;
    // Past 0.999999 the raw fraction passes through, so a reached goal at 1 or more fills the bar;
    // nothing here caps it at 1.
    return progress;
}

void GoalCell::configure(const Goal* goal, const Habit* habit)
{
    if (!goal || !habit || !goal->isAlive() || goal->isDeleted())
        return;
    m_personal = goal->isPersonal();
    m_icon = m_personal ? QStringLiteral("goal-personal") : QStringLiteral("goal-default");
    m_iconColor = ColorHelpers::colorFromHex(goal->hexColor());
    m_name = goal->name();
    m_habitColor = NamedColors::shared().color(habit->namedColor());
    m_progress = barProgress(HabitTiming::elapsedSeconds(*habit), goal->duration());
    emit configured();
}
