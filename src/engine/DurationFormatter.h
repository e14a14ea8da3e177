#pragma once

#include <QString>

// Durations as text in the current locale: the live counters, time amounts and goal names.
// Years and months are calendar spans counted from now; a negative duration reads with a
// leading minus sign.
class DurationFormatter {
public:
    enum class Unit { Year, Month, Week, Day, Hour, Minute, Second };

    // Years to minutes (and seconds), narrow ("1d 0h 5m 3s"); leading zero units dropped.
    static QString counterAbbreviated(double seconds, bool withSeconds);
    // As above in the short style ("1 day, 0 hr, 5 min, 3 sec").
    static QString counterShort(double seconds, bool withSeconds);
    // Hours and minutes, full names; zero units dropped.
    static QString timeAmountFull(double seconds);
    // Hours and minutes, short; a single hour folds into minutes, and a part minute shows as
    // a fraction.
    static QString timeAmountShort(double seconds);
    // Seconds only, short.
    static QString secondsShort(double seconds);
    // One unit, full name, the nearest whole count, every word capitalised ("2 Weeks").
    static QString goalStepName(double seconds, Unit unit);
};
