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
    return QDateTime(birth.date().addYears(years), birth.time(), Qt::LocalTime);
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
