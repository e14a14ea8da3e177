#include "StatsTimeCell.h"

#include "Habit.h"
#include "HabitSavings.h"
#include "DurationFormatter.h"

void StatsTimeCell::configure(const Habit* habit)
{
    if (!habit)
        qFatal("The statistics cards need a habit");
    m_timeOnHabit = DurationFormatter::timeAmountFull(HabitSavings::timeSpentOnResets(*habit));
    // Removed investments were still lived through: they count in both figures.
    m_timeOnInvestments = DurationFormatter::timeAmountFull(HabitSavings::timeSpentOnInvestments(*habit));
    m_numberOfInvestments = QString::number(habit->investments().size());
    emit configured();
}
