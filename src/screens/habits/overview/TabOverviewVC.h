#pragma once

#include "HabitViewController.h"

#include <QDateTime>

class DiaryEntry;
class OverviewCardCalendarCell;
class OverviewCardCurrentGoalCell;
class OverviewCardOptionsCell;

// A habit's first tab: three cards (the current goal with the live counters, the month
// calendar with the diary, sharing), set up again before every appearance and on every change
// of the habit.
class TabOverviewVC : public HabitViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(int rowCount READ rowCount CONSTANT)
    Q_PROPERTY(OverviewCardCurrentGoalCell* currentGoalCell READ currentGoalCell CONSTANT)
    Q_PROPERTY(OverviewCardCalendarCell* calendarCell READ calendarCell CONSTANT)
    Q_PROPERTY(OverviewCardOptionsCell* optionsCell READ optionsCell CONSTANT)

public:
    // What choosing a day on the calendar does.
    enum class DayAction { refusedFuture, showDiaryOfDay, createEntry };

    explicit TabOverviewVC(QObject* parent = nullptr);

    int rowCount() const { return 3; }
    // The card of a row; none past the three.
    Q_INVOKABLE QObject* cellForRow(int row) const;
    OverviewCardCurrentGoalCell* currentGoalCell() const { return m_goalCell; }
    OverviewCardCalendarCell* calendarCell() const { return m_calendarCell; }
    OverviewCardOptionsCell* optionsCell() const { return m_optionsCell; }

    void viewDidLoad() override;
    void viewWillAppear() override;
    void reloadData();

    static DayAction actionForDay(const QDateTime& day, const QList<DiaryEntry*>& entries);
    // The new entry's date for a chosen day: that day at the current hour and minute.
    static QDateTime entryDateForDay(const QDateTime& day);
    void didSelectDate(const QDateTime& day, const QList<DiaryEntry*>& entries);

protected:
    void habitDidChange() override;

private:
    void showGoals();
    void showAffirmations();
    void showDiary(const QDateTime& day);
    void showNewEntry(const QString& intention, const QDateTime& date);
    void refuseFutureDay();
    // A screen of the overview's storyboard with the habit's id; none while that screen does
    // not exist in this build.
    ViewController* habitScreen(const QString& identifier) const;

    OverviewCardCurrentGoalCell* m_goalCell;
    OverviewCardCalendarCell* m_calendarCell;
    OverviewCardOptionsCell* m_optionsCell;
};
