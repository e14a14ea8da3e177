#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Dates as text from localised templates (the locale orders and punctuates them, and uses
// its own clock), plus the day and week helpers the calendars need.
class DateFormats {
public:
    enum class Template {
        Numeric,            // "dd.MM.yyyy": balance, diary list, charts
        LongWithTime,       // "MMMM d, yyyy, h:mm a": diary entries, creation wizard
        WeekdayLong,        // "EEEE, MMMM d yyyy": statistics, creation wizard
        NumericWithTime,    // "dd.MM.yyyy h:mm a": goal creation
        MonthYear,          // "MMMM yyyy": the calendar's month header
    };

    static QString string(const QDateTime& date, Template format);
    // Two numeric dates as a span, with the en dash every language here writes between them.
    static QString numericRange(const QDateTime& from, const QDateTime& to);
    // 00:00 local time on the date's day.
    static QDateTime stripTime(const QDateTime& date);
    // The calendars' first weekday: 2 (Monday) when exactly that is stored, else 1 (Sunday).
    static int firstWeekday();
    // The weekdays' short stand-alone names ("Mon", "Di"), starting with `firstWeekday`
    // (1 = Sunday, 2 = Monday).
    static QStringList weekdaySymbols(int firstWeekday);
    // Whether the locale's clock, as every date text writes it, counts 12 hours with a day
    // period; and those periods' names ("AM", "PM").
    static bool usesTwelveHourClock();
    static QStringList dayPeriodNames();
    // "in 3 days", "2 hours ago": the distance from now in its largest whole unit.
    static QString relativeString(const QDateTime& date);
    // The same for the moment `seconds` from now (negative: that long ago).
    static QString relativeString(double secondsFromNow);
    // The unit and whole count relativeString writes for a distance, found without
    // formatting: equal steps, equal texts, so a per-second refresh formats only on a change.
    struct RelativeStep {
        int unit = -1;
        double count = 0;
        friend bool operator==(const RelativeStep&, const RelativeStep&) = default;
    };
    static RelativeStep relativeStep(double secondsFromNow);
};
