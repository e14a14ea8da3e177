#pragma once

#include "CalendarMonth.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class DiaryEntry;
class Habit;

// The overview's calendar card: one month at a time with the diary's marks (dots for notes,
// the habit's icon on relapse days, the chain on days of abstinence), the diary card and the
// reset button. Months page from the habit's first month to the current one.
class OverviewCardCalendarCell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the overview")
    Q_PROPERTY(QColor color READ color NOTIFY habitChanged)
    Q_PROPERTY(QString habitIcon READ habitIcon NOTIFY habitChanged)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY pageChanged)
    Q_PROPERTY(QStringList weekdays READ weekdays NOTIFY pageChanged)
    // One map per day of the page: day, date, inMonth, isToday, selectable, resetDay, events,
    // chain.
    Q_PROPERTY(QVariantList days READ days NOTIFY pageChanged)
    Q_PROPERTY(bool canShowPreviousMonth READ canShowPreviousMonth NOTIFY pageChanged)
    Q_PROPERTY(bool canShowNextMonth READ canShowNextMonth NOTIFY pageChanged)

public:
    explicit OverviewCardCalendarCell(QObject* parent = nullptr);

    void setup(Habit* habit);
    Habit* habit() const { return m_habit; }
    const QList<DiaryEntry*>& diaryEntries() const { return m_diaryEntries; }

    QColor color() const { return m_color; }
    QString habitIcon() const { return m_icon; }
    QString monthTitle() const { return m_monthTitle; }
    QStringList weekdays() const { return m_weekdays; }
    QVariantList days() const { return m_days; }
    const QList<CalendarMonth::Day>& page() const { return m_page; }
    QDate month() const { return m_month; }
    int firstWeekday() const { return m_firstWeekday; }

    // The first selectable day: the day of the habit's last use on creation.
    QDate minimumDateForCalendar() const;
    // The day's entries that are not resets.
    int numberOfEventsForDate(QDate day) const;
    bool isResetDay(QDate day) const;

    bool canShowPreviousMonth() const;
    bool canShowNextMonth() const;
    Q_INVOKABLE void showPreviousMonth();
    Q_INVOKABLE void showNextMonth();
    void showMonth(QDate month);

    // A day was picked: hands its start and its entries (resets included) on.
    Q_INVOKABLE void didSelectDate(QDate day);
    Q_INVOKABLE void onActionButtonPressed();
    Q_INVOKABLE void onResetButtonPressed();

    std::function<void()> actionCardListenerDiary;
    std::function<void()> actionCardListenerResetTimer;
    std::function<void(const QDateTime&, const QList<DiaryEntry*>&)> callbackDidSelectDate;

signals:
    void habitChanged();
    void pageChanged();

private:
    void reloadData();
    QDate firstMonth() const;
    QDate currentMonth() const;

    Habit* m_habit = nullptr;
    QList<DiaryEntry*> m_diaryEntries;
    QColor m_color;
    QString m_icon, m_monthTitle;
    QStringList m_weekdays;
    QDate m_month;
    int m_firstWeekday = 1;
    QList<CalendarMonth::Day> m_page;
    // The page as the view reads it, made once per page.
    QVariantList m_days;
};
