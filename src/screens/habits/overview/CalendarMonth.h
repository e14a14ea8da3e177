#pragma once

#include <QDate>
#include <QList>

class DiaryEntry;

// One page of the overview calendar: six weeks of days around a month, each with its diary
// marks. Days are local calendar days; entries are matched to the local day they fall on.
class CalendarMonth {
public:
    struct Day {
        QDate date;
        bool inMonth = false;
        bool isToday = false;
        bool isFuture = false;
        // Before the habit's first day: shown, but not selectable.
        bool beforeMinimum = false;
        // At least one reset entry that day: the habit's icon replaces the number.
        bool resetDay = false;
        // Entries that are not resets.
        int events = 0;
        // A day of abstinence, from the first day up to yesterday.
        bool chain = false;
    };

    static constexpr int weeks = 6;

    // `entries` newest first, as the diary fetch returns them; `firstWeekday` 1 = Sunday,
    // 2 = Monday.
    static QList<Day> build(QDate month, int firstWeekday, const QList<DiaryEntry*>& entries,
                            QDate minimum, QDate today);
    // The first day the grid shows for `month`.
    static QDate gridStart(QDate month, int firstWeekday);
    // The entries on the local day `day`, newest first.
    static QList<DiaryEntry*> entriesOn(QDate day, const QList<DiaryEntry*>& entries);
};
