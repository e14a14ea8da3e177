/*
 * Backs the date wheels: the chosen day lives in m_date and the chosen minute in m_time, and every
 * setter builds a candidate date and time and passes it to change(), which pulls it back between
 * the maximum and the minimum and emits valueChanged only when something moved. The constant
 * properties give the wheels their shape (year range, month names, locale order). selectableMonths
 * and selectableDays tell the view how many rows of the current year and month lie at or before
 * the maximum.
 */
#include "DateWheelPicker.h"

#include "Clock.h"
#include "DateFormats.h"

#include <QLocale>

#include <algorithm>

DateWheelPicker::DateWheelPicker(const QDateTime& value, bool withTime, const QDateTime& maximum,
                                 QObject* parent)
    : QObject(parent), m_withTime(withTime), m_maximum(maximum)
{
    // The wheels show local time, so a value given in another zone is converted before it is
    // split.
    const QDateTime local = value.toLocalTime();
    m_date = local.date();
    // Seconds and milliseconds are dropped to match what the minute wheel can show; without time
    // wheels the time stays at midnight.
    m_time = withTime ? QTime(local.time().hour(), local.time().minute()) : QTime(0, 0);
}

bool DateWheelPicker::monthFirst() const
{
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // Compares where the first month letter and first day letter sit in the short format: "M/d/yy"
    // gives 0 < 2, month first; "dd/MM/yyyy" gives 3 < 0, day first.
    return format.indexOf(QLatin1Char('M')) < format.indexOf(QLatin1Char('d'));
}

QStringList DateWheelPicker::monthNames() const
{
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names << QLocale().standaloneMonthName(month);
    return names;
}

QStringList DateWheelPicker::shortMonthNames() const
{
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names << QLocale().standaloneMonthName(month, QLocale::ShortFormat);
    return names;
}

bool DateWheelPicker::twelveHour() const
{
    // The clock every date text uses, so the wheels and the dates beside them agree.
    return DateFormats::usesTwelveHourClock();
}

QStringList DateWheelPicker::dayPeriodNames() const
{
    return DateFormats::dayPeriodNames();
}

int DateWheelPicker::yearCount() const
{
    // Without a limit, far enough ahead for savings and goals a lifetime away.
    const int last = m_maximum.isValid() ? m_maximum.toLocalTime().date().year()
                                         : Clock::now().toLocalTime().date().year() + yearsAhead;
    // Counts years inclusively: a maximum in 2030 gives 2030 − 1900 + 1 = 131 rows.
    return last - firstYear() + 1;
}

int DateWheelPicker::selectableMonths() const
{
    const QDate latest = m_maximum.isValid() ? m_maximum.toLocalTime().date() : QDate();
    // Only the maximum's own year is cut short: a maximum in May leaves 5 months in that year, and
    // every other year keeps 12.
    return latest.isValid() && m_date.year() == latest.year() ? latest.month() : 12;
}

int DateWheelPicker::selectableDays() const
{
    const QDate latest = m_maximum.isValid() ? m_maximum.toLocalTime().date() : QDate();
    // Days are limited only in the maximum's year and month, to the maximum's day.
    return latest.isValid() && m_date.year() == latest.year() && m_date.month() == latest.month()
        ? latest.day() : dayCount();
}

void DateWheelPicker::change(QDate date, QTime time)
{
    // m_date and m_time are local, so the candidate is a local moment compared against the
    // maximum.
    QDateTime moment(date, time);
    if (m_maximum.isValid() && moment > m_maximum) {
        const QDateTime latest = m_maximum.toLocalTime();
        date = latest.date();
        // The maximum is cut down to its whole minute, which keeps the result at or before it.
        time = m_withTime ? QTime(latest.time().hour(), latest.time().minute()) : QTime(0, 0);
    }
    // Checked after the maximum, so when the two limits conflict the minimum wins.
    if (m_minimum.isValid() && QDateTime(date, time) < m_minimum) {
        const QDateTime earliest = m_minimum.toLocalTime();
        const QTime at(earliest.time().hour(), earliest.time().minute());
        // The minimum rounds up instead: 10:30:20 becomes 10:31, so the chosen minute is never
        // earlier than it, while exactly 10:30:00 stays.
        const QDateTime whole = QDateTime(earliest.date(), at) < earliest
            ? QDateTime(earliest.date(), at).addSecs(60) : QDateTime(earliest.date(), at);
        date = whole.date();
        time = m_withTime ? whole.time() : QTime(0, 0);
    }
    // Nothing moved after the clamping, so no signal and no redraw.
    if (date == m_date && time == m_time)
        return;
    m_date = date;
    m_time = time;
    emit valueChanged();
}

void DateWheelPicker::setDay(int day)
{
    // The day is clamped to the current month's length, e.g. 31 in April gives 30.
    change(QDate(m_date.year(), m_date.month(), std::clamp(day, 1, m_date.daysInMonth())), m_time);
}

void DateWheelPicker::setMonth(int month)
{
    const QDate first(m_date.year(), std::clamp(month, 1, 12), 1);
    // Keeps the day but shortens it for a shorter month: 31 March moved to February 2024 gives 29
    // February.
    change(QDate(first.year(), first.month(), std::min(m_date.day(), first.daysInMonth())), m_time);
}

void DateWheelPicker::setYear(int year)
{
    const QDate first(year, m_date.month(), 1);
    // Same for the year: 29 February 2024 moved to 2023 gives 28 February.
    change(QDate(year, m_date.month(), std::min(m_date.day(), first.daysInMonth())), m_time);
}

void DateWheelPicker::setHour(int hour)
{
    change(m_date, QTime(std::clamp(hour, 0, 23), m_time.minute()));
}

void DateWheelPicker::setMinute(int minute)
{
    change(m_date, QTime(m_time.hour(), std::clamp(minute, 0, 59)));
}

void DateWheelPicker::setMinimum(const QDateTime& minimum)
{
    m_minimum = minimum;
    // Running change again moves the current value up to the new minimum at once; it signals only
    // if the value moved.
    change(m_date, m_time);
}

QDateTime DateWheelPicker::value() const
{
    // Without time wheels the value is the start of the local day.
    return m_withTime ? QDateTime(m_date, m_time) : m_date.startOfDay();
}
