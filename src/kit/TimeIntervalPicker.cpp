/*
 * Models one minute wheel, or an hour wheel and a minute wheel once the maximum reaches 60
 * minutes, for choosing a duration up to m_maxMinutes. Choosing a row updates hours and minutes,
 * signals QML, and calls the optional listener with the new value in seconds.
 */
#include "TimeIntervalPicker.h"

TimeIntervalPicker::TimeIntervalPicker(int maxMinutes, QObject* parent)
    : QObject(parent), m_maxMinutes(maxMinutes)
{
}

void TimeIntervalPicker::setMaxMinutes(int maxMinutes)
{
    if (maxMinutes == m_maxMinutes)
        return;
    m_maxMinutes = maxMinutes;
    emit wheelsChanged();
}

int TimeIntervalPicker::maxHours() const
{
    return m_maxMinutes > 23 ? m_maxMinutes / 60 : 0;
}

int TimeIntervalPicker::rowCount(int component) const
{
    if (isHourWheel(component))
        return maxHours() + 1;
    // With a maximum of exactly 60, the minute wheel offers 0 through 60.
    if (m_maxMinutes == 60)
        return 61;
    // On the last hour only the leftover minutes are offered: a maximum of 150 on hour 2 gives 150
    // % 60 + 1 = 31 rows.
    if (m_hours == maxHours() && maxHours() > 0)
        return m_maxMinutes % 60 + 1;
    return maxHours() > 0 ? 60 : m_maxMinutes + 1;
}

QString TimeIntervalPicker::rowTitle(int row)
{
    return QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

int TimeIntervalPicker::selectedRow(int component) const
{
    return isHourWheel(component) ? m_hours : m_minuteRow;
}

void TimeIntervalPicker::selectRow(int component, int row)
{
    if (componentCount() == 1 || !isHourWheel(component)) {
        m_minutes = row;
        m_minuteRow = row;
    } else {
        m_hours = row;
        if (row == maxHours())
            m_minutes = 0;
        // wheelsChanged lets the minute wheel recount its rows for the newly chosen hour.
        emit wheelsChanged();
    }
    emit valueChanged();
    if (intervalChangeListener)
        intervalChangeListener(seconds());
}

void TimeIntervalPicker::setMinutesValue(int minutes)
{
    if (minutes > m_maxMinutes || minutes < 0)
        return;
    // A maximum of 60 sets 60 minutes as hours 0 and minutes 60, matching the 61-row wheel; a
    // maximum of 150 sets 75 as hours 1 and minutes 15.
    const int divisor = m_maxMinutes <= 60 ? 61 : 60;
    m_hours = minutes < divisor ? 0 : minutes / 60;
    m_minutes = minutes % divisor;
    m_minuteRow = m_minutes;
    emit wheelsChanged();
    emit valueChanged();
}
