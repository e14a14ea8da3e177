#include "StatsProgressCell.h"

#include "DateFormats.h"
#include "DurationFormatter.h"
#include "Habit.h"
#include "HabitTiming.h"
#include "NamedColors.h"

#include <algorithm>

StatsProgressCell::StatsProgressCell(QObject* parent) : QObject(parent) {}

void StatsProgressCell::configure(const Habit* habit)
{
    if (!habit)
        qFatal("The statistics cards need a habit");
    m_actionCardColor = NamedColors::shared().color(habit->namedColor());
    m_startingsPoint = DateFormats::string(habit->lastUseDateOnCreation(), DateFormats::Template::WeekdayLong);
    m_totalResets = QString::number(HabitTiming::resetEntries(*habit).size());

    // The running period counts too: it is the last one, so the list is never empty.
    const QList<AbstinencePeriod> periods = HabitTiming::abstinencePeriods(*habit);
    double total = 0;
    double shortest = periods.constFirst().length();
    double longest = shortest;
    for (const AbstinencePeriod& period : periods) {
        const double length = period.length();
        total += length;
        shortest = std::min(shortest, length);
        longest = std::max(longest, length);
    }
    const auto text = [](double seconds) { return DurationFormatter::counterShort(seconds, false); };
    m_averagePeriod = text(total / double(periods.size()));
    m_minPeriod = text(shortest);
    m_maxPeriod = text(longest);
    // Without a finished period there is no previous one, also once the only reset is gone.
    m_previousPeriod = periods.size() >= 2 ? text(periods.at(periods.size() - 2).length())
                                           : QStringLiteral("-");
    emit configured();
}

void StatsProgressCell::onActionButtonPressed()
{
    if (actionCardMoreStats)
        actionCardMoreStats();
}
