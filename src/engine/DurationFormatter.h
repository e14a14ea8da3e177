#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

// Durations as text in the current locale: the live counters, time amounts and goal names.
// A negative duration reads with a leading minus sign, unless it shows as zero.
class DurationFormatter {
public:
    enum class Unit { Year, Month, Week, Day, Hour, Minute, Second };

    // Years to minutes (and seconds), narrow ("1d 0h 5m 3s"); leading zero units dropped.
    // Years and months are local-calendar spans of the `seconds` that end now (or, negative,
    // start now); the rest is counted in exact days, hours and minutes.
    static QString counterAbbreviated(double seconds, bool withSeconds);
    // As above in the short style ("1 day, 0 hr, 5 min, 3 sec").
    static QString counterShort(double seconds, bool withSeconds);
    // A counter to be read aloud: full unit names, its largest unit that is not zero and the
    // next one unless zero, down to minutes ("2 days, 4 hours"), so it changes at most once
    // a minute, and once an hour from a day on.
    static QString counterSpoken(double seconds);
    // The same for the span between two instants (negative when `to` comes first), for spans
    // that do not end now, such as the time left to a goal.
    static QString counterAbbreviated(const QDateTime& from, const QDateTime& to,
                                      bool withSeconds);
    static QString counterShort(const QDateTime& from, const QDateTime& to, bool withSeconds);
    // Hours and minutes (days count as hours), full names; zero units dropped.
    static QString timeAmountFull(double seconds);
    // Hours and minutes, short; a single hour folds into minutes, and a part minute shows as
    // a fraction.
    static QString timeAmountShort(double seconds);
    // Seconds only, short.
    static QString secondsShort(double seconds);
    // One unit, full name, the nearest whole count, every word capitalised ("2 Weeks").
    static QString goalStepName(double seconds, Unit unit);

    // A live counter's text as counterAbbreviated writes it, rebuilt only when what it shows
    // changes, so a refresh that changes nothing neither formats nor allocates.
    class LiveCounter {
    public:
        // Narrow ("1d 5m") as the list's cards show it, or short ("1 day, 5 min").
        explicit LiveCounter(bool shortStyle = false) : m_short(shortStyle) {}
        // Brings the text to `seconds`; true when the text changed.
        bool update(double seconds, bool withSeconds);
        const QString& text() const { return m_text; }

        // The last counted month's start and the next one's, for one span start: while the
        // span ends between them, the month count stands and the C library is not asked.
        struct MonthSteps {
            qint64 from = 0;
            qint64 cursor = 0;
            qint64 next = -1;
            int months = 0;
        };

    private:
        // Everything the text depends on: equal keys, equal texts.
        struct Key {
            qint64 whole = 0;
            bool negative = false;
            bool withSeconds = false;
            qint64 calendarStart = 0;
            QLocale locale;
            friend bool operator==(const Key&, const Key&) = default;
        };
        std::optional<Key> m_key;
        QString m_text;
        bool m_short = false;
        MonthSteps m_monthSteps;
    };
};
