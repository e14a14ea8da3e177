/*
 * Holds one habit's diary entries and shows one month of them at a time, kept between the month of
 * the habit's first selectable day and today's month. setup reads the entries, colour, icon and
 * first weekday, then showMonth clamps the month and reloadData builds the page with
 * CalendarMonth::build and flattens it into the maps the view reads. Paging and day choice go
 * through the same path. The entries are fetched only in setup, so new entries show only after
 * setup runs again.
 */
#include "OverviewCardCalendarCell.h"

#include "Clock.h"
#include "DateFormats.h"
#include "DiaryEntry.h"
#include "Habit.h"
#include "NamedColors.h"

namespace {
QDate firstOfMonth(QDate day)
{
    // Any day maps to the 1st of its own month, so the 17th and the 1st give the same month.
    return QDate(day.year(), day.month(), 1);
}

QDate today()
{
    // Local today from Clock on every call, so a page built after midnight moves its today mark.
    return Clock::now().toLocalTime().date();
}
} // namespace

OverviewCardCalendarCell::OverviewCardCalendarCell(QObject* parent) : QObject(parent) {}

void OverviewCardCalendarCell::setup(Habit* habit)
{
    // Compared before m_habit is overwritten; afterwards the comparison would always be true.
    const bool sameHabit = habit == m_habit;
    m_habit = habit;
    // A null habit keeps the previous colour, icon and entries; paging then reports false and
    // reloadData does nothing.
    if (!habit)
        return;
    m_diaryEntries = DiaryEntry::fetchDiaryEntries(habit);
    m_color = NamedColors::shared().color(habit->namedColor());
    m_icon = habit->namedIcon();
    m_firstWeekday = DateFormats::firstWeekday();
    emit habitChanged();
    // Coming back to the same habit keeps the month the user paged to.
    showMonth(sameHabit && m_month.isValid() ? m_month : currentMonth());
}

QDate OverviewCardCalendarCell::firstMonth() const
{
    const QDate minimum = minimumDateForCalendar();
    // Taking the earlier of the minimum and today keeps the first month no later than the current
    // one, which std::clamp in showMonth needs; with no minimum, only the current month can be
    // shown.
    return minimum.isValid() ? firstOfMonth(std::min(minimum, today())) : currentMonth();
}

QDate OverviewCardCalendarCell::currentMonth() const
{
    return firstOfMonth(today());
}

void OverviewCardCalendarCell::showMonth(QDate month)
{
    // Normalised first, then clamped: asking for a month before the first month gives the first
    // month, one after today's gives today's.
    m_month = std::clamp(firstOfMonth(month), firstMonth(), currentMonth());
    reloadData();
}

void OverviewCardCalendarCell::reloadData()
{
    if (!m_habit)
        return;
    // The minimum and today let each day be marked as before the minimum, today or future.
    m_page = CalendarMonth::build(m_month, m_firstWeekday, m_diaryEntries, minimumDateForCalendar(),
                                  today());
    m_monthTitle = DateFormats::string(m_month.startOfDay(), DateFormats::Template::MonthYear);
    m_weekdays = DateFormats::weekdaySymbols(m_firstWeekday);
    m_days.clear();
    m_days.reserve(m_page.size());
    for (const CalendarMonth::Day& day : m_page) {
        m_days.append(QVariantMap{
            {QStringLiteral("day"), day.date.day()},
            {QStringLiteral("date"), day.date},
            {QStringLiteral("inMonth"), day.inMonth},
            {QStringLiteral("isToday"), day.isToday},
            {QStringLiteral("selectable"), !day.beforeMinimum},
            {QStringLiteral("future"), day.isFuture},
            {QStringLiteral("resetDay"), day.resetDay},
            {QStringLiteral("events"), day.events},
            {QStringLiteral("chain"), day.chain},
        });
    }
    // Emitted on every rebuild, even an unchanged one; the view rereads all page properties.
    emit pageChanged();
}

QDate OverviewCardCalendarCell::minimumDateForCalendar() const
{
    return m_habit ? m_habit->lastUseDateOnCreation().toLocalTime().date() : QDate();
}

int OverviewCardCalendarCell::numberOfEventsForDate(QDate day) const
{
    int count = 0;
    // A reset adds nothing, so a day holding only a reset counts zero.
    for (const DiaryEntry* entry : CalendarMonth::entriesOn(day, m_diaryEntries))
        count += entry->isReset() ? 0 : 1;
    return count;
}

bool OverviewCardCalendarCell::isResetDay(QDate day) const
{
    const QList<DiaryEntry*> entries = CalendarMonth::entriesOn(day, m_diaryEntries);
    return std::any_of(entries.cbegin(), entries.cend(),
                       [](const DiaryEntry* entry) { return entry->isReset(); });
}

bool OverviewCardCalendarCell::canShowPreviousMonth() const
{
    // m_month is always a 1st after showMonth, so comparing it with the other 1sts compares whole
    // months.
    return m_habit && m_month > firstMonth();
}

bool OverviewCardCalendarCell::canShowNextMonth() const
{
    return m_habit && m_month < currentMonth();
}

void OverviewCardCalendarCell::showPreviousMonth()
{
    if (canShowPreviousMonth())
        showMonth(m_month.addMonths(-1));
}

void OverviewCardCalendarCell::showNextMonth()
{
    if (canShowNextMonth())
        showMonth(m_month.addMonths(1));
}

void OverviewCardCalendarCell::didSelectDate(QDate day)
{
    // Days before the minimum are ignored, matching their selectable false; future days pass on
    // and the callback decides.
    if (!m_habit || !day.isValid() || day < minimumDateForCalendar())
        return;
    const QList<DiaryEntry*> entries = CalendarMonth::entriesOn(day, m_diaryEntries);
    if (callbackDidSelectDate)
        callbackDidSelectDate(day.startOfDay(), entries);
    // Rebuilt from the entries already held; the entries are not fetched again here.
    reloadData();
}

void OverviewCardCalendarCell::onActionButtonPressed()
{
    if (actionCardListenerDiary)
        actionCardListenerDiary();
}

void OverviewCardCalendarCell::onResetButtonPressed()
{
    if (actionCardListenerResetTimer)
        actionCardListenerResetTimer();
}
