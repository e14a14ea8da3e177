#pragma once

#include <QDateTime>

// A person's age on the local calendar: whole years since the birth date, and the seconds
// since the last birthday counted on the wall clock, so a daylight-saving change between
// the birthday and now neither adds nor removes an hour.
class AgeCounter {
public:
    struct Age {
        int years = 0;
        qint64 seconds = 0;
        friend bool operator==(const Age&, const Age&) = default;
    };

    // Someone born on 29 February has their birthday on 28 February in common years. A birth
    // date after `now` (a clock set back past it) counts as no age at all.
    static Age age(const QDateTime& birthDate, const QDateTime& now);
    // The birthday `years` years after the birth date, at the birth's local wall-clock time.
    static QDateTime birthday(const QDateTime& birthDate, int years);
};
