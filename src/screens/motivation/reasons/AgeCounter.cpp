#include "AgeCounter.h"

namespace {
// The instant read as local wall-clock seconds: the instant plus the zone's offset then.
qint64 wallSeconds(const QDateTime& instant)
{
    const QDateTime local = instant.toLocalTime();
    return local.toSecsSinceEpoch() + local.offsetFromUtc();
}
} // namespace

QDateTime AgeCounter::birthday(const QDateTime& birthDate, int years)
{
    const QDateTime birth = birthDate.toLocalTime();
    // QDate::addYears moves 29 February to 28 February in a common year.
    const QDate date = birth.date().addYears(years);
    const QDateTime birthday(date, birth.time(), Qt::LocalTime);
    if (birthday.isValid())
        return birthday;
    // A wall time the zone skips that day (Havana moves its clocks at midnight): the birthday
    // starts at the first instant after the skip, the day's first one when midnight is skipped.
    const QDateTime start = date.startOfDay(Qt::LocalTime);
    if (start.isValid() && start.time() >= birth.time())
        return start;
    for (int minutes = 1; minutes <= 24 * 60; ++minutes) {
        const QDateTime later(date, birth.time().addSecs(60 * minutes), Qt::LocalTime);
        if (later.isValid() && later.date() == date)
            return later;
    }
    return start;
}

AgeCounter::Age AgeCounter::age(const QDateTime& birthDate, const QDateTime& now)
{
    if (!birthDate.isValid() || !now.isValid())
        return {};
    const qint64 nowWall = wallSeconds(now);
    int years = now.toLocalTime().date().year() - birthDate.toLocalTime().date().year();
    // The calendar year difference, less one while this year's birthday is still ahead.
    while (years > 0 && wallSeconds(birthday(birthDate, years)) > nowWall)
        --years;
    if (years <= 0) {
        years = 0;
        if (wallSeconds(birthDate) > nowWall)
            return {};
    }
    return {years, nowWall - wallSeconds(birthday(birthDate, years))};
}
