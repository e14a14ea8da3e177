/*
 * Owns the three overview cards and turns their callbacks into navigation: the goal and ring
 * presses push the goals and affirmation screens, the calendar's diary, reset and day choice open
 * the diary or a new entry, and share goes to ShareManager. Each screen comes from the TabOverview
 * storyboard through habitScreen, which passes the habit's id and gives null when the habit or the
 * screen is missing, so each show method then does nothing. reloadData sets every card up again
 * from the current habit.
 */
#include "TabOverviewVC.h"

#include "AlertController.h"
#include "Clock.h"
#include "Habit.h"
#include "Haptics.h"
#include "Localization.h"
#include "NavigationController.h"
#include "OverviewCardCalendarCell.h"
#include "OverviewCardCurrentGoalCell.h"
#include "OverviewCardOptionsCell.h"
#include "ShareManager.h"
#include "StoryboardRegistry.h"

namespace {
const QString overviewStoryboard = QStringLiteral("TabOverview");
}

// The cards are children of this screen and hold the lambdas capturing this, so they go away
// together.
TabOverviewVC::TabOverviewVC(QObject* parent)
    : HabitViewController({}, parent),
      m_goalCell(new OverviewCardCurrentGoalCell(this)),
      m_calendarCell(new OverviewCardCalendarCell(this)),
      m_optionsCell(new OverviewCardOptionsCell(this))
{
    m_goalCell->actionCardListenerGoals = [this] { showGoals(); };
    m_goalCell->actionProgressBarClicked = [this] { showAffirmations(); };
    m_calendarCell->actionCardListenerDiary = [this] { showDiary({}); };
    m_calendarCell->actionCardListenerResetTimer = [this] {
        // A reset is dated at the exact moment of the press, unlike an entry for a chosen day.
        showNewEntry(QStringLiteral("reset"), Clock::now());
    };
    m_calendarCell->callbackDidSelectDate = [this](const QDateTime& day,
                                                   const QList<DiaryEntry*>& entries) {
        didSelectDate(day, entries);
    };
    m_optionsCell->actionCardListenerShare = [this] {
        // The habit is read at press time; without one nothing is shared.
        if (Habit* current = habit())
            ShareManager::shareProgress(current, this);
    };
}

QObject* TabOverviewVC::cellForRow(int row) const
{
    // Row 0 is the goal card, 1 the calendar, 2 sharing, matching rowCount of 3.
    switch (row) {
    case 0: return m_goalCell;
    case 1: return m_calendarCell;
    case 2: return m_optionsCell;
    default: return nullptr;
    }
}

void TabOverviewVC::viewDidLoad()
{
    setTabTitle(Localization::text("tab.title.overview"));
    setTabIcon(QStringLiteral("tab-overview"));
}

void TabOverviewVC::viewWillAppear()
{
    reloadData();
}

void TabOverviewVC::habitDidChange()
{
    reloadData();
}

void TabOverviewVC::reloadData()
{
    Habit* current = habit();
    // Without a habit the cards keep what they last showed.
    if (!current)
        return;
    // Setting up the goal card stops its one-second ticks and starts them again.
    m_goalCell->setup(current);
    m_calendarCell->setup(current);
    m_optionsCell->setup(current);
}

TabOverviewVC::DayAction TabOverviewVC::actionForDay(const QDateTime& day,
                                                     const QList<DiaryEntry*>& entries)
{
    // Only local dates are compared, so any time later today still counts as today; a later day is
    // refused whatever its entries.
    if (day.toLocalTime().date() > Clock::now().toLocalTime().date())
        return DayAction::refusedFuture;
    return entries.isEmpty() ? DayAction::createEntry : DayAction::showDiaryOfDay;
}

QDateTime TabOverviewVC::entryDateForDay(const QDateTime& day)
{
    // At 14:37:52 now, a chosen day becomes that day at 14:37, the seconds dropped.
    const QTime now = Clock::now().toLocalTime().time();
    // The wall-clock time on that day, also across a daylight-saving change in between.
    return QDateTime(day.toLocalTime().date(), QTime(now.hour(), now.minute()));
}

void TabOverviewVC::didSelectDate(const QDateTime& day, const QList<DiaryEntry*>& entries)
{
    switch (actionForDay(day, entries)) {
    case DayAction::refusedFuture: refuseFutureDay(); break;
    case DayAction::showDiaryOfDay: showDiary(day); break;
    case DayAction::createEntry: showNewEntry(QStringLiteral("create"), entryDateForDay(day)); break;
    }
}

void TabOverviewVC::refuseFutureDay()
{
    auto* alert = new AlertController(Localization::text("title.alert.error.illegal"),
                                      Localization::text("message.alert.error.future.date"),
                                      AlertController::alertStyle);
    alert->addAction(Localization::text("button.ok"), AlertAction::defaultStyle);
    alert->setTintColor(habitColor());
    // A light tap as the alert opens, then the error pattern once it is presented.
    Haptics::shared().play(Haptics::light);
    present(alert);
    Haptics::shared().play(Haptics::error);
}

ViewController* TabOverviewVC::habitScreen(const QString& identifier) const
{
    // The diary, goal and affirmation screens arrive with their own changes.
    StoryboardRegistry& registry = StoryboardRegistry::shared();
    // The contains check comes first, so an identifier the storyboard lacks gives null instead of
    // reaching instantiate.
    if (!habit() || !registry.contains(overviewStoryboard, identifier))
        return nullptr;
    ViewController* screen = registry.instantiate(overviewStoryboard, identifier);
    // The id is set before the caller pushes or presents the screen.
    passHabitId(screen, habit()->id());
    return screen;
}

void TabOverviewVC::showGoals()
{
    if (ViewController* goals = habitScreen(QStringLiteral("GoalsVC")))
        navigationController()->pushViewController(goals);
}

void TabOverviewVC::showAffirmations()
{
    if (ViewController* affirmations = habitScreen(QStringLiteral("AffirmationsVC")))
        navigationController()->pushViewController(affirmations);
}

void TabOverviewVC::showDiary(const QDateTime& day)
{
    ViewController* diary = habitScreen(QStringLiteral("DiaryVC"));
    if (!diary)
        return;
    // An invalid day, as from the diary button, shows the whole diary; a valid one filters to that
    // date.
    diary->setProperty("intention", day.isValid() ? QStringLiteral("showByDate")
                                                  : QStringLiteral("showAll"));
    diary->setProperty("dateForEntries", day);
    navigationController()->pushViewController(diary);
}

void TabOverviewVC::showNewEntry(const QString& intention, const QDateTime& date)
{
    ViewController* entry = habitScreen(QStringLiteral("DiaryEntryVC"));
    if (!entry)
        return;
    entry->setProperty("intention", intention);
    entry->setProperty("entryDate", date);
    // Entries open modally over the tab, unlike the pushed diary, goals and affirmations.
    Haptics::shared().play(Haptics::light);
    present(entry);
}
