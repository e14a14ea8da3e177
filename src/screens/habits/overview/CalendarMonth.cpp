#include "CalendarMonth.h"

#include "DiaryEntry.h"

#include <algorithm>

namespace {
// The entries (newest first) dated in [from, to), found by halving rather than by scanning,
// so a page costs the same however long the diary.
std::pair<qsizetype, qsizetype> range(const QList<DiaryEntry*>& entries, const QDateTime& from,
                                      const QDateTime& to)
{
    const auto newestFirst = [](const DiaryEntry* entry, const QDateTime& at) {
        return entry->date() >= at;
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
    const QDate end = start.addDays(weeks * 7);
    QList<Day> days(weeks * 7);
    for (int i = 0; i < days.size(); ++i) {
        Day& day = days[i];
        day.date = start.addDays(i);
        day.inMonth = day.date.month() == month.month();
        day.isToday = day.date == today;
        day.isFuture = day.date > today;
        day.beforeMinimum = minimum.isValid() && day.date < minimum;
    }
    const auto [first, last] = range(entries, start.startOfDay(), end.startOfDay());
    for (qsizetype i = first; i < last; ++i) {
        const DiaryEntry* entry = entries.at(i);
        const qint64 index = start.daysTo(entry->date().toLocalTime().date());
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
    const auto [first, last] = range(entries, day.startOfDay(), day.addDays(1).startOfDay());
    QList<DiaryEntry*> found;
    for (qsizetype i = first; i < last; ++i)
        if (entries.at(i)->date().toLocalTime().date() == day)
            found.append(entries.at(i));
    return found;
}
