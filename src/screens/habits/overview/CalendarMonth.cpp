#include "CalendarMonth.h"

#include "DiaryEntry.h"

#include <algorithm>
#include <array>

namespace {
// The entries (newest first) dated in [from, to), found by halving rather than by scanning,
// so a page costs the same however long the diary.
std::pair<qsizetype, qsizetype> range(const QList<DiaryEntry*>& entries, qint64 from, qint64 to)
{
    const auto newestFirst = [](const DiaryEntry* entry, qint64 at) {
        return entry->date().toMSecsSinceEpoch() >= at;
    };
    const auto begin = std::partition_point(entries.cbegin(), entries.cend(),
                                            [&](const DiaryEntry* e) { return newestFirst(e, to); });
    const auto end = std::partition_point(begin, entries.cend(),
                                          [&](const DiaryEntry* e) { return newestFirst(e, from); });
    return {begin - entries.cbegin(), end - entries.cbegin()};
}
} // namespace

QDate CalendarMonth::gridStart(QDate month, int firstWeekday)
{
    const QDate first(month.year(), month.month(), 1);
    // Qt counts Monday = 1 … Sunday = 7; the stored weekday counts Sunday = 1, Monday = 2.
    const int firstQtDay = firstWeekday == 2 ? Qt::Monday : Qt::Sunday;
    const int back = (first.dayOfWeek() - firstQtDay + 7) % 7;
    return first.addDays(-back);
}

QList<CalendarMonth::Day> CalendarMonth::build(QDate month, int firstWeekday,
                                               const QList<DiaryEntry*>& entries, QDate minimum,
                                               QDate today)
{
    const QDate start = gridStart(month, firstWeekday);
    QList<Day> days(weeks * 7);
    for (int i = 0; i < days.size(); ++i) {
        Day& day = days[i];
        day.date = start.addDays(i);
        day.inMonth = day.date.month() == month.month();
        day.isToday = day.date == today;
        day.isFuture = day.date > today;
        day.beforeMinimum = minimum.isValid() && day.date < minimum;
    }
    // Where each local day starts; an entry's day is found among them by halving, which is
    // cheaper than working out every entry's local date.
    std::array<qint64, weeks * 7 + 1> starts;
    for (int i = 0; i < int(starts.size()); ++i)
        starts[size_t(i)] = start.addDays(i).startOfDay().toMSecsSinceEpoch();
    const auto [first, last] = range(entries, starts.front(), starts.back());
    for (qsizetype i = first; i < last; ++i) {
        const DiaryEntry* entry = entries.at(i);
        const qint64 at = entry->date().toMSecsSinceEpoch();
        const auto index = std::upper_bound(starts.cbegin(), starts.cend(), at) - starts.cbegin() - 1;
        if (index < 0 || index >= days.size())
            continue;
        if (entry->isReset())
            days[index].resetDay = true;
        else
            ++days[index].events;
    }
    for (Day& day : days)
        day.chain = !day.resetDay && minimum.isValid() && day.date >= minimum && day.date < today;
    return days;
}

QList<DiaryEntry*> CalendarMonth::entriesOn(QDate day, const QList<DiaryEntry*>& entries)
{
    const auto [first, last] = range(entries, day.startOfDay().toMSecsSinceEpoch(),
                                     day.addDays(1).startOfDay().toMSecsSinceEpoch());
    QList<DiaryEntry*> found;
    for (qsizetype i = first; i < last; ++i)
        if (entries.at(i)->date().toLocalTime().date() == day)
            found.append(entries.at(i));
    return found;
}
