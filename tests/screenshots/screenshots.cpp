// Renders the kit gallery's pages in light and dark to PNG files (argument: the output
// folder), or with --check only loads every page and fails on any QML warning.
#include "ActionSheet.h"
#include "AffirmationsVC.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "DiaryEntry.h"
#include "Goal.h"
#include "ObjectContext.h"
#include "Habit.h"
#include "HabitCreation.h"
#include "HabitTemplate.h"
#include "HabitCreationStep1VC.h"
#include "HabitCreationStep2VC.h"
#include "HabitCreationStep3VC.h"
#include "HabitSelectionVC.h"
#include "HabitsStoryboard.h"
#include "IconSelectionVC.h"
#include "IncentivesStoryboard.h"
#include "Investment.h"
#include "Reward.h"
#include "ResultsListModel.h"
#include "RewardCreationVC.h"
#include "RewardsTabHeader.h"
#include "TabIncentivesVC.h"
#include "HabitTabsBarController.h"
#include "StatsProgressCell.h"
#include "TabStatisticVC.h"
#include "MainVC.h"
#include "SettingsVC.h"
#include "OrganizeItemsVC.h"
#include "OrganizeItems.h"
#include "HabitSettingsVC.h"
#include "MotivationStoryboard.h"
#include "GoalsVC.h"
#include "DiaryEntryVC.h"
#include "HabitViewController.h"
#include "MotivationTabHeader.h"
#include "NotificationPermissionVC.h"
#include "AppDataArchive.h"
#include "DataTransfer.h"
#include "DateFormats.h"
#include "FileDialogs.h"
#include "OnboardingView.h"
#include "ShareManager.h"
#include "QuickTestSupport.h"
#include "RaterCard.h"
#include "Reward.h"
#include "PreferenceStore.h"
#include "Reason.h"
#include "Preferences.h"
#include "StoryboardRegistry.h"
#include "AlertController.h"
#include "AlertDialog.h"
#include "BarButtonItem.h"
#include "IconProvider.h"
#include "KTTextSwitcher.h"
#include "Localization.h"
#include "NamedColors.h"
#include "NavigationController.h"
#include "TabBarController.h"
#include "TabMotivationVC.h"
#include "TabOverviewVC.h"
#include "OverviewCardCurrentGoalCell.h"
#include "HabitTabsBarController.h"
#include "TextInputDialog.h"
#include "WindowShell.h"
#include "AuthenticationDialog.h"
#include "LAContext.h"
#include "MainNavController.h"
#include "ApplicationState.h"
#include "PamAuthenticator.h"
#include "Storyboards.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Static QML plugins have to be imported by name so the engine can load their modules from the
// binary; the gallery page and every scenario's screens come from these five modules.
Q_IMPORT_QML_PLUGIN(Brevant_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Brevant_KitPlugin)
Q_IMPORT_QML_PLUGIN(Brevant_HabitsPlugin)
Q_IMPORT_QML_PLUGIN(Brevant_MotivationPlugin)
Q_IMPORT_QML_PLUGIN(Brevant_IncentivesPlugin)

namespace {
// Each warning or worse seen while running, plus each failed widget picture; any entry makes the
// program exit with 1, which is what fails a --check run.
QStringList warnings;
// Where pictures go; empty when only checking.
QString outputFolder;

// Installed in main as the message handler, so QML loading and binding warnings land here. Debug
// and info messages are echoed but not counted.
void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
    fprintf(stderr, "%s\n", qPrintable(message));
}

// Names of the gallery's own pages 0 to 2, used in their picture names; scenarios draw with the
// page property set to 3.
constexpr int pageCount = 3;
const char* const pageNames[pageCount] = {"kit-controls", "kit-icons", "kit-time-picker"};

// A plain screen from the gallery's sample QML with the given title; each caller hands it to a
// shell or a navigation controller straight away.
ViewController* sample(const QString& title)
{
    auto* screen = new ViewController(QUrl(QStringLiteral("qrc:/screenshots/SampleScreen.qml")));
    screen->setTitle(title);
    return screen;
}

// Each scenario puts a few screens on a fresh shell. List scenarios are taken at every
// width; `act` then does what a user would (open a menu, move focus, answer a card) and
// says how long to wait before the picture.
struct Scenario {
    // Prefix of the picture's file name, and the text the scenario filter in main matches by
    // prefix.
    const char* name;
    // Puts the screens on the fresh shell; it runs once for each width drawn.
    std::function<void(WindowShell&)> build;
    // When true the scene is drawn at 280, 390 and 1024 wide, and its file names carry the width.
    bool everyWidth = false;
    // Optional; runs after the shell's first wait and returns how many milliseconds to wait before
    // the grab.
    std::function<int(QQuickWindow*, WindowShell&)> act = {};
};

// A fresh data directory with `count` habits of both counter types, started at different
// times, and the habit list over them.
ViewController* habitList(int count, const QString& dataRoot, bool askForRating = false,
                          double firstDaysAgo = 2.04)
{
    // Counts calls so each one gets its own subdirectory, e.g. the third call uses dataRoot/3.
    // Pointing the data and config homes there and then resetting the shared stack and the
    // preference store makes the next store and preferences start empty.
    static int run = 0;
    const QByteArray home = QFile::encodeName(QStringLiteral("%1/%2").arg(dataRoot).arg(++run));
    qputenv("XDG_DATA_HOME", home + "/data");
    qputenv("XDG_CONFIG_HOME", home + "/config");
    CoreDataStack::resetSharedForTesting();
    PreferenceStore::resetForTesting();
    Preferences::setDidUserDiscoverHabitOverviewScreen(true);
    // askForRating changes only the app open count, 9 instead of 1, and skips moving the
    // quote-of-the-day hide time to a day ago.
    Preferences::setAppOpenCount(askForRating ? 9 : 1);
    if (!askForRating)
        Preferences::setTimeOfDayWhenHideQuoteOfTheDay(Clock::now().addDays(-1));
    // count has to stay within 0 to 5, the size of these three tables, since each habit takes its
    // kind, colour and age by index.
    const Predefined kinds[] = {Predefined::smoking, Predefined::alcohol, Predefined::sugar,
                                Predefined::instagram, Predefined::coffee};
    const int colors[] = {1, 10, 2, 12, 20};
    const double daysAgo[] = {firstDaysAgo, 17.5, 0.3, 64.2, 400.7};
    for (int i = 0; i < count; ++i) {
        HabitTemplate t(kinds[i]);
        // Age in days becomes seconds before now: the default 2.04 days is 176256 s.
        t.lastUsedDate = Clock::now().addSecs(qint64(-daysAgo[i] * 86400));
        // Daily money grows by one per habit, 4.5 for the first and 8.5 for the fifth; every habit
        // wastes 1800 s a day.
        t.dailySpentMoney = 4.5 + i;
        t.dailySpentTime = 1800;
        Habit* habit = HabitCreation::create(&t);
        habit->setNamedColor(QStringLiteral("habitColor%1").arg(colors[i]));
        // Odd rows get counter type 200, so a list of two or more shows both counter kinds.
        if (i % 2 == 1)
            habit->setCounterType(200);
    }
    // Saved before the storyboard builds the list, so the list's fetch finds the habits in the
    // store.
    CoreDataStack::shared().saveContext();
    HabitsStoryboard::registerScreens(StoryboardRegistry::shared());
    // The app's own "Main": the list's navigation with the privacy lock.
    Storyboards::registerAll(StoryboardRegistry::shared());
    // The caller owns the returned controller: scenarios hand it to the shell, and widgetPictures
    // deletes it.
    return StoryboardRegistry::shared().instantiateInitial(QStringLiteral("Main"));
}

QQuickItem* habitListPage(QQuickWindow* window)
{
    return QuickTestSupport::findItem(window->contentItem(), QStringLiteral("habitListPage"));
}

QQuickItem* firstCard(QQuickWindow* window)
{
    auto* list = QuickTestSupport::findItem(window->contentItem(), QStringLiteral("habitList"));
    QQuickItem* card = nullptr;
    // itemAtIndex only knows delegates that exist, so this is null until the list has laid out its
    // first card; the acts that call it run after the shell's first wait.
    if (list)
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, card), Q_ARG(int, 0));
    return card;
}

MainVC* listController(WindowShell& shell)
{
    // Valid only while the list is the top of the root navigation; once a habit is opened its tabs
    // are on top and this returns null.
    auto* navigation = qobject_cast<NavigationController*>(shell.rootViewController());
    return navigation ? qobject_cast<MainVC*>(navigation->topViewController()) : nullptr;
}

// The list with one habit opened on it; `diary` fills two months of notes and relapses and
// makes a personal goal with a long name the current one.
void openHabit(WindowShell& shell, const QString& dataRoot, bool diary)
{
    // A habit with a diary is started 9.3 days back instead of 2.04.
    shell.setRootViewController(habitList(1, dataRoot, false, diary ? 9.3 : 2.04));
    // Marked as already requested; the notification-permission scene presents that screen itself.
    Preferences::setNotificationPermissionRequested(true);
    MainVC* list = listController(shell);
    Habit* habit = list ? list->habitsInOrder().value(0) : nullptr;
    // value(0) gives null on an empty list, and nothing is opened then.
    if (!habit)
        return;
    if (diary) {
        ObjectContext& context = CoreDataStack::shared().context();
        // A creation date 48 days back puts every entry below after it.
        habit->setLastUseDateOnCreation(Clock::now().addDays(-48));
        // Days back for the notes; 33 appears twice, so that day holds two notes.
        const int notes[] = {46, 40, 33, 33, 27, 20, 14, 6, 2};
        for (int daysAgo : notes) {
            DiaryEntry* entry = context.insert<DiaryEntry>();
            entry->setHabit(habit);
            entry->setHabitId(habit->id());
            // Each note also moves back daysAgo % 5 hours: the note 46 days back is one hour
            // earlier, the one 40 days back stays on the hour.
            entry->setDate(Clock::now().addDays(-daysAgo).addSecs(-3600 * (daysAgo % 5)));
            entry->setNote(QStringLiteral("…"));
        }
        // Two relapses, 36 and 9 days back, each two hours earlier than the time of day of now.
        for (int daysAgo : {36, 9}) {
            DiaryEntry* reset = context.insert<DiaryEntry>();
            reset->setHabit(habit);
            reset->setHabitId(habit->id());
            reset->setDate(Clock::now().addDays(-daysAgo).addSecs(-7200));
            reset->setReset(true);
        }
        // A personal goal, forced to be the current one, lasting 12 days, i.e. 1036800 s.
        Goal* goal = context.insert<Goal>();
        goal->setHabit(habit);
        goal->setHabitId(habit->id());
        goal->setName(QStringLiteral("Lisbon ✈"));
        goal->setPersonal(true);
        goal->setForceCurrent(true);
        goal->setDuration(12 * 86400);
        goal->setHexColor(QStringLiteral("FC5C65"));
        habit->setCounterType(200);
        CoreDataStack::shared().saveContext();
    }
    // Selecting row 0 pushes the habit's tabs over the list.
    list->selectRow(0);
}

// A screen of the overview's storyboard for the habit opened with a diary: pushed on the
// habit's stack, or presented over it; `setup` runs before it shows.
ViewController* overviewScreen(WindowShell& shell, const QString& dataRoot, const char* identifier,
                               bool presented, const std::function<void(ViewController*)>& setup = {})
{
    openHabit(shell, dataRoot, true);
    MotivationStoryboard::registerScreens(StoryboardRegistry::shared());
    // A fixed half-second wait gives the push to the habit's tabs time to complete.
    QTest::qWait(500); // the habit's tabs are on top before the screen comes
    auto* navigation = qobject_cast<NavigationController*>(shell.rootViewController());
    // The list is below the habit's tabs now.
    Habit* habit = Habit::fetchHabits().value(0);
    if (!navigation || !habit)
        return nullptr;
    // The first three non-reset entries in fetch order get readable notes in place of the
    // ellipsis; the first reset in fetch order gets 12.5 money and 5400 s.
    const QStringList notes = {Localization::text("placeholder.diary.note"), QStringLiteral("Craving after dinner, went for a walk instead."),
                               QStringLiteral("Slept well. Feeling proud today!")};
    int i = 0;
    for (DiaryEntry* entry : DiaryEntry::fetchDiaryEntries(habit))
        if (!entry->isReset() && i < notes.size())
            entry->setNote(notes[i++]);
    for (DiaryEntry* entry : DiaryEntry::fetchDiaryEntries(habit))
        if (entry->isReset()) {
            entry->setSpentMoney(12.5);
            entry->setSpentTime(5400);
            break;
        }
    CoreDataStack::shared().saveContext();
    ViewController* screen = StoryboardRegistry::shared().instantiate(QStringLiteral("TabOverview"),
                                                                      QLatin1String(identifier));
    // The habit id is passed before setup runs and before the screen is shown.
    HabitViewController::passHabitId(screen, habit->id());
    if (setup)
        setup(screen);
    // Presented screens go over the habit's tabs; the others are pushed on the root navigation.
    if (presented)
        navigation->topViewController()->present(screen);
    else
        navigation->pushViewController(screen);
    return screen;
}

// A habit opened on its incentives tab: `money` shows rewards (one bought, one affordable,
// two to save for), else investments; `empty` leaves the list empty.
TabBarController* habitTabs(WindowShell& shell)
{
    // Null when the top of the root navigation is not a tab bar, as is the case before a habit is
    // opened.
    auto* navigation = qobject_cast<NavigationController*>(shell.rootViewController());
    return navigation ? qobject_cast<TabBarController*>(navigation->topViewController()) : nullptr;
}

// The incentives tab of a habit with rewards and investments; with `selectTab` false the
// habit stays on its overview, for a later first visit of the tab.
TabIncentivesVC* openIncentives(WindowShell& shell, const QString& dataRoot, bool money, bool empty,
                                bool selectTab = true)
{
    // Registers the incentive screens before the habit is built and opened.
    IncentivesStoryboard::registerScreens(StoryboardRegistry::shared());
    shell.setRootViewController(habitList(1, dataRoot, false, 12.4));
    Preferences::setNotificationPermissionRequested(true);
    MainVC* list = listController(shell);
    Habit* habit = list ? list->habitsInOrder().value(0) : nullptr;
    if (!habit)
        return nullptr;
    ObjectContext& context = CoreDataStack::shared().context();
    // Spending type 0 shows money, 1 shows time; the daily cost is 8 money or 5400 s, i.e. 90
    // minutes.
    habit->setPreferredSpendingType(money ? 0 : 1);
    habit->setDailySpentMoney(8);
    habit->setDailySpentTime(5400);
    // One relapse four days back that cost 14 money and 2700 s.
    DiaryEntry* reset = context.insert<DiaryEntry>();
    reset->setHabit(habit);
    reset->setHabitId(habit->id());
    reset->setDate(Clock::now().addDays(-4));
    reset->setReset(true);
    reset->setSpentMoney(14);
    reset->setSpentTime(2700);
    if (!empty) {
        // Four rewards at positions 1 to 4; only the first, priced 25, is bought, two days back.
        const char* names[] = {"Cinema night", "Running shoes", "Weekend in Lisbon", "Concert tickets"};
        const double prices[] = {25, 40, 260, 95};
        const char* pursuits[] = {"Guitar lessons", "Reading", "Spanish"};
        for (int i = 0; i < 4; ++i) {
            auto* reward = context.insert<Reward>();
            reward->setHabit(habit);
            reward->setHabitId(habit->id());
            reward->setName(QString::fromUtf8(names[i]));
            reward->setPrice(prices[i]);
            reward->setPosition(qint16(i + 1));
            reward->setPurchased(i == 0);
            if (i == 0)
                reward->setPurchaseDate(Clock::now().addDays(-2));
        }
        for (int i = 0; i < 3; ++i) {
            auto* investment = context.insert<Investment>();
            investment->setHabit(habit);
            investment->setHabitId(habit->id());
            investment->setName(QString::fromUtf8(pursuits[i]));
            // Time invested falls by 2700 s per pursuit: 8100, 5400 and 2700 s.
            investment->setTimeInvested(2700.0 * (3 - i));
            investment->setPosition(qint16(i + 1));
        }
    }
    CoreDataStack::shared().saveContext();
    list->selectRow(0);
    TabBarController* tabs = habitTabs(shell);
    // With selectTab false the habit stays on its first tab and null is returned; the scene's act
    // selects the tab later.
    if (!tabs || !selectTab)
        return nullptr;
    // Index 2 is the incentives tab, the same index the first-visit acts select.
    tabs->setSelectedIndex(2);
    return qobject_cast<TabIncentivesVC*>(tabs->selectedViewController());
}

// The list with one habit of `resets` relapses (most cost money, some time) at varied
// distances, opened on it; the records limit of both charts is `limit` (0: never chosen).
void openHabitWithResets(WindowShell& shell, const QString& dataRoot, int resets, int limit)
{
    shell.setRootViewController(habitList(1, dataRoot, false, 2.04));
    IncentivesStoryboard::registerScreens(StoryboardRegistry::shared());
    Preferences::setNotificationPermissionRequested(true);
    // Both charts get the same records limit; charts-all passes 10000, more than its 150 relapses.
    Preferences::setChartPeriodsMaxRecordsCount(limit);
    Preferences::setChartSpendingsMaxRecordsCount(limit);
    MainVC* list = listController(shell);
    Habit* habit = list ? list->habitsInOrder().value(0) : nullptr;
    if (!habit)
        return;
    ObjectContext& context = CoreDataStack::shared().context();
    // Gaps between relapses in hours, repeated every 12; one cycle sums to 1521 h.
    const int gapHours[] = {50, 130, 26, 220, 90, 170, 40, 300, 75, 140, 20, 260};
    qint64 hours = 30;
    // Starts far enough back that the relapses end before now. With 25 resets hours is 30 + 2·1521
    // + 50 = 3122, so the first relapse is 3122 h back and the last, 3042 h after it, is 80 h
    // back.
    for (int i = 0; i < resets; ++i)
        hours += gapHours[i % 12];
    QDateTime date = Clock::now().addSecs(-3600 * hours);
    // Creation is 30 h before the first relapse; with no resets that is 60 h back.
    habit->setLastUseDateOnCreation(date.addSecs(-3600 * 30));
    for (int i = 0; i < resets; ++i) {
        DiaryEntry* reset = context.insert<DiaryEntry>();
        reset->setHabit(habit);
        reset->setHabitId(habit->id());
        reset->setDate(date);
        reset->setReset(true);
        // Every fourth relapse cost no money, the others 2.5 + (7i mod 19): 2.5, 9.5 and 16.5 for
        // i = 0 to 2, then 0 for i = 3.
        reset->setSpentMoney(i % 4 == 3 ? 0 : 2.5 + (i * 7) % 19);
        // Every third relapse also cost time, 900 + 600·(i mod 7): 900 s for i = 0, 2700 s for i =
        // 3, none for the others.
        reset->setSpentTime(i % 3 == 0 ? 900 + 600 * (i % 7) : 0);
        date = date.addSecs(3600 * gapHours[i % 12]);
    }
    CoreDataStack::shared().saveContext();
    list->selectRow(0);
}

// Shows the statistics tab of the habit on top, and with `charts` goes on to the charts.
int showStatistics(WindowShell& shell, bool charts)
{
    // Returns the wait before the grab: 0 when no habit tabs are on top, else 700 ms for the tab
    // switch and the charts opening.
    auto* navigation = qobject_cast<NavigationController*>(shell.rootViewController());
    auto* tabs = navigation ? qobject_cast<HabitTabsBarController*>(navigation->topViewController()) : nullptr;
    if (!tabs)
        return 0;
    // Index 1 is the statistics tab.
    tabs->setSelectedIndex(1);
    if (auto* statistics = qobject_cast<TabStatisticVC*>(tabs->selectedViewController()); statistics && charts)
        statistics->progressCell()->onActionButtonPressed();
    return 700;
}

// The habit opened on its motivation tab: with the habit's template reasons or none, and
// with a birth date (34 years and a few weeks back) or none.
TabMotivationVC* openMotivation(WindowShell& shell, const QString& dataRoot, bool withReasons,
                                bool withBirthDate)
{
    MotivationStoryboard::registerScreens(StoryboardRegistry::shared());
    openHabit(shell, dataRoot, false);
    auto* navigation = qobject_cast<NavigationController*>(shell.rootViewController());
    auto* tabs = navigation ? qobject_cast<HabitTabsBarController*>(navigation->topViewController()) : nullptr;
    if (!tabs)
        return nullptr;
    // Deleting the template's reasons leaves the motivation tab with none.
    if (Habit* habit = tabs->habit(); habit && !withReasons) {
        for (Reason* reason : Reason::fetchReasons(habit))
            CoreDataStack::shared().context().deleteObject(reason);
        CoreDataStack::shared().saveContext();
    }
    if (withBirthDate)
        Preferences::setUserBirthDate(
            Clock::now().toLocalTime().addYears(-34).addDays(-41).date().startOfDay());
    // The motivation tab is found by type rather than by a fixed index, then selected; null if the
    // tabs hold none.
    for (int i = 0; i < tabs->viewControllers().size(); ++i)
        if (auto* tab = qobject_cast<TabMotivationVC*>(tabs->viewControllers()[i])) {
            tabs->setSelectedIndex(i);
            return tab;
        }
    return nullptr;
}

// The habit's affirmations, opened from the overview's progress ring.
AffirmationsVC* openAffirmations(WindowShell& shell, const QString& dataRoot)
{
    MotivationStoryboard::registerScreens(StoryboardRegistry::shared());
    openHabit(shell, dataRoot, false);
    auto* navigation = qobject_cast<NavigationController*>(shell.rootViewController());
    auto* tabs = navigation ? qobject_cast<HabitTabsBarController*>(navigation->topViewController()) : nullptr;
    // The overview is the first tab; its current-goal cell's progress ring opens the affirmations,
    // read from the top of the same navigation.
    auto* overview = tabs ? qobject_cast<TabOverviewVC*>(tabs->viewControllers().value(0)) : nullptr;
    if (!overview)
        return nullptr;
    overview->currentGoalCell()->onProgressRingPressed();
    return qobject_cast<AffirmationsVC*>(navigation->topViewController());
}

// A habit opened from the list on its last tab, its settings.
HabitSettingsVC* habitSettings(WindowShell& shell, const QString& dataRoot)
{
    openHabit(shell, dataRoot, false);
    auto* navigation = qobject_cast<NavigationController*>(shell.rootViewController());
    auto* tabs = navigation ? qobject_cast<HabitTabsBarController*>(navigation->topViewController()) : nullptr;
    if (!tabs)
        return nullptr;
    // The last tab is taken as the settings; the cast gives null if it is another screen.
    tabs->setSelectedIndex(int(tabs->viewControllers().size()) - 1);
    return qobject_cast<HabitSettingsVC*>(tabs->selectedViewController());
}

// The app's settings over a list of habits.
SettingsVC* appSettings(WindowShell& shell, const QString& dataRoot)
{
    shell.setRootViewController(habitList(2, dataRoot));
    MainVC* list = listController(shell);
    list->onSettingsButtonPressed();
    // App settings are pushed on the list's own navigation, so its top is returned.
    return qobject_cast<SettingsVC*>(list->navigationController()->topViewController());
}

// The reorder screen over a list of `habits` habits, for the habits or the first one's rewards.
OrganizeItemsVC* organise(WindowShell& shell, const QString& dataRoot, int habits, bool rewards)
{
    shell.setRootViewController(habitList(habits, dataRoot));
    MainVC* list = listController(shell);
    if (!rewards) {
        // The edit button presents the reorder screen, which is then taken as the shell's first
        // presented controller.
        list->onEditHabitsButtonPressed();
        return qobject_cast<OrganizeItemsVC*>(shell.presentedViewControllers().value(0));
    }
    Habit* habit = list->habitsInOrder().value(0);
    ObjectContext& context = CoreDataStack::shared().context();
    // Four rewards priced 20, 40, 60 and 80, with only the second marked bought; the third has the
    // long name.
    const char* names[] = {"Concert tickets", "Running shoes", "A weekend by the sea with a very long name", "Books"};
    for (int i = 0; i < 4; ++i) {
        Reward* reward = context.insert<Reward>();
        reward->setHabit(habit);
        reward->setHabitId(habit->id());
        reward->setName(QString::fromUtf8(names[i]));
        reward->setPrice(20.0 * (i + 1));
        reward->setPosition(qint16(i + 1));
        reward->setPurchased(i == 1);
    }
    CoreDataStack::shared().saveContext();
    // The rewards reorder screen is opened for the first habit's id through OrganizeItems rather
    // than from a screen.
    return qobject_cast<OrganizeItemsVC*>(
        OrganizeItems::openOrganizeItems(list, OrganizeDataType::reward, habit->id()));
}

int scrollOverview(QQuickWindow* window, qreal by)
{
    // Asks the overview page's QML to scroll by `by` pixels, e.g. 5000 to reach the bottom, and
    // returns 600 ms for the scroll to settle.
    if (QQuickItem* page = QuickTestSupport::findItem(window->contentItem(), QStringLiteral("overviewPage")))
        QMetaObject::invokeMethod(page, "scrollBy", Q_ARG(QVariant, by));
    return 600;
}

// The wizard over an empty list, moved on to the step of `kind` that `steps` counts (0: the
// template list); returns the screen on top.
ViewController* wizard(WindowShell& shell, const QString& dataRoot, Predefined kind, int steps,
                       const std::function<void(HabitTemplate&)>& edit = {})
{
    shell.setRootViewController(habitList(0, dataRoot));
    MainVC* list = listController(shell);
    list->onCreateHabitButtonPressed();
    // The wizard's navigation is the last controller the shell presented.
    auto* navigation = qobject_cast<NavigationController*>(shell.presentedViewControllers().constLast());
    auto* templates = qobject_cast<HabitSelectionVC*>(navigation->topViewController());
    if (steps == 0)
        return templates;
    // Edits the template held by the list before its row is chosen, so the step that opens shows
    // the edited value, e.g. 12.5 money for wizard-step2-custom-money.
    if (edit)
        edit(*templates->templates()[size_t(kind)]);
    templates->selectRow(int(kind));
    // A custom row opens step 1 and a predefined row opens what is counted here as step 2, so Next
    // is pressed from there up to `steps`: alcohol with 3 presses once, custom with 3 presses
    // twice. invokeMethod reaches onNextButtonPressed by name on whichever step is on top.
    for (int i = kind == Predefined::custom ? 1 : 2; i < steps; ++i) {
        QMetaObject::invokeMethod(navigation->topViewController(), "onNextButtonPressed");
    }
    return navigation->topViewController();
}

// The lock's authentication for pictures: never PAM; it waits, opens the password dialog
// (with a refusal shown, if asked), or cannot evaluate.
class PictureContext : public LAContextProtocol {
public:
    // waits never answers, so the lock stays on its cover; asks opens the password dialog; refused
    // opens it with the wrong-password notice; cannot reports that the policy cannot be evaluated.
    enum Mode { waits, asks, refused, cannot };
    explicit PictureContext(Mode mode) : m_mode(mode) {}
    bool canEvaluatePolicy(Policy, LAError*) override { return m_mode != cannot; }
    // The Reply is never called, so no mode unlocks; the dialog's callbacks only wipe the typed
    // secret or do nothing.
    void evaluatePolicy(Policy, const QString& reason, Reply) override
    {
        if (m_mode == waits)
            return;
        AuthenticationDialog& dialog = AuthenticationDialog::shared();
        dialog.open(&owner(), reason, Localization::text("passlock.dialog.password").arg(QStringLiteral("sam")),
                    [](QByteArray& secret) { PamAuthenticator::wipe(secret); }, [] {});
        if (m_mode == refused)
            dialog.setNotice(Localization::text("passlock.dialog.wrong"), true);
    }
    static QObject& owner()
    {
        // One owner object for every dialog opened here, so a later scene can close a dialog that
        // an earlier one left open.
        static QObject instance;
        return instance;
    }

private:
    Mode m_mode;
};

// The habit list behind the lock, switched on at start.
void lockedList(WindowShell& shell, const QString& dataRoot, PictureContext::Mode mode)
{
    // Closes any dialog left by an earlier lock scene before a new context factory is installed.
    AuthenticationDialog::shared().close(&PictureContext::owner());
    LAContext::setFactory([mode] { return std::make_unique<PictureContext>(mode); });
    ViewController* root = habitList(3, dataRoot);
    // The pass code is switched on before the list becomes the shell's root, so it is locked from
    // the start.
    Preferences::setPassCodeEnabled(true);
    shell.setRootViewController(root);
}

// The languages drawn, as locales: every language the app speaks, or those named in
// BREVANT_SCREENSHOTS_LANGUAGES ("fr_FR,pt_BR") for a quick look at a few.
QStringList galleryLocales()
{
    const QString chosen = qEnvironmentVariable("BREVANT_SCREENSHOTS_LANGUAGES");
    // SkipEmptyParts drops empty names, so "fr_FR,,pt_BR" gives two locales.
    if (!chosen.isEmpty())
        return chosen.split(QLatin1Char(','), Qt::SkipEmptyParts);
    return {QStringLiteral("en_US"), QStringLiteral("de_DE"), QStringLiteral("fr_FR"),
            QStringLiteral("es_ES"), QStringLiteral("it_IT"), QStringLiteral("pt_BR")};
}

// A picture's name ends in its language ("-fr", "-pt_BR"); English pictures carry none.
QString languageSuffix(const QLocale& locale = QLocale())
{
    const QString language = Localization::tableLanguage(locale);
    // The locale defaults to the current default, which main sets for each language in turn.
    return language == QLatin1String("en") ? QString() : QLatin1Char('-') + language;
}

// The share sheet over a list of two habits, for the habit of `counterType`; the shared
// picture itself is saved beside the screenshots as share-picture-<kind>[-dark][-de].png.
void shareProgressScene(WindowShell& shell, const QString& dataRoot, int counterType, const char* kind)
{
    shell.setRootViewController(habitList(2, dataRoot));
    MainVC* list = listController(shell);
    const QList<Habit*> habits = list ? list->habitsInOrder() : QList<Habit*>();
    for (int row = 0; row < habits.size(); ++row) {
        // The first habit whose counter type matches is shared; with habitList(2) the second habit
        // has type 200. If none matches, nothing is shared.
        if (habits[row]->counterType() != counterType)
            continue;
        // Only when writing pictures: in check mode the folder is empty and no share picture is
        // saved.
        if (!outputFolder.isEmpty()) {
            // e.g. share-picture-remaining-dark-fr.png; light pictures carry -light.
            const QString name = QStringLiteral("%1/share-picture-%2%3%4.png")
                                     .arg(outputFolder, QLatin1String(kind),
                                          NamedColors::shared().isDark() ? QStringLiteral("-dark") : QStringLiteral("-light"),
                                          languageSuffix());
            // progressPicture may give no image, and then no file is written.
            if (const std::optional<QImage> picture = ShareManager::progressPicture(*habits[row]))
                picture->save(name);
        }
        list->shareHabit(row);
        return;
    }
}

QList<Scenario> scenarios(const QString& dataRoot)
{
    // Builds a navigation controller with two sample screens as the root and returns the top one,
    // for the shell scenes that decorate it or present over it.
    const auto navigation = [](WindowShell& shell) {
        auto* nav = new NavigationController(sample(Localization::text("title.summary")));
        shell.setRootViewController(nav);
        nav->pushViewController(sample(Localization::text("habit.name.smoking")));
        return nav->topViewController();
    };
    return {
        {"habits-empty", [=](WindowShell& shell) { shell.setRootViewController(habitList(0, dataRoot)); }, true},
        {"habits-one", [=](WindowShell& shell) { shell.setRootViewController(habitList(1, dataRoot)); }, true},
        {"habits-five", [=](WindowShell& shell) { shell.setRootViewController(habitList(5, dataRoot)); }, true},
        {"habits-three-years",
         [=](WindowShell& shell) { shell.setRootViewController(habitList(2, dataRoot, false, 3 * 365.25 + 4.3)); },
         true},
        {"habits-rate-card", [=](WindowShell& shell) {
             shell.setRootViewController(habitList(1, dataRoot, true));
         }, true},
        {"habits-rate-card-leaving",
         [=](WindowShell& shell) { shell.setRootViewController(habitList(1, dataRoot, true)); }, true,
         [](QQuickWindow*, WindowShell& shell) {
             // Later on the rater card starts its exit.
             if (MainVC* list = listController(shell))
                 list->raterCard()->onLater();
             return 150; // mid-way through the card's 0.3 s exit
         }},
        {"habits-menu", [=](WindowShell& shell) { shell.setRootViewController(habitList(3, dataRoot)); }, true,
         [](QQuickWindow* window, WindowShell&) {
             // Opens the first card's menu through the page's QML function, passing false as the
             // second argument.
             if (QQuickItem* card = firstCard(window))
                 QMetaObject::invokeMethod(habitListPage(window), "openMenu",
                                           Q_ARG(QVariant, QVariant::fromValue<QObject*>(card)),
                                           Q_ARG(QVariant, false));
             return 400;
         }},
        {"habits-toast", [=](WindowShell& shell) { shell.setRootViewController(habitList(1, dataRoot)); }, false,
         [](QQuickWindow*, WindowShell& shell) {
             // A toast with the export-done text, over a one-habit list.
             shell.showToast(Localization::text("backup.export.done"));
             return 600;
         }},
        {"habits-focus", [=](WindowShell& shell) { shell.setRootViewController(habitList(3, dataRoot)); }, true,
         [](QQuickWindow* window, WindowShell&) {
             // Focuses the first card as tabbing with the keyboard would.
             if (QQuickItem* card = firstCard(window))
                 card->forceActiveFocus(Qt::TabFocusReason);
             return 300;
         }},
        {"overview-fresh", [=](WindowShell& shell) { openHabit(shell, dataRoot, false); }, true},
        {"overview-diary", [=](WindowShell& shell) { openHabit(shell, dataRoot, true); }, true},
        {"overview-calendar", [=](WindowShell& shell) { openHabit(shell, dataRoot, true); }, true,
         [](QQuickWindow* window, WindowShell&) { return scrollOverview(window, 560); }},
        {"overview-bottom", [=](WindowShell& shell) { openHabit(shell, dataRoot, false); }, false,
         [](QQuickWindow* window, WindowShell&) { return scrollOverview(window, 5000); }},
        {"incentives-rewards", [=](WindowShell& shell) { openIncentives(shell, dataRoot, true, false); }, true},
        {"incentives-investments", [=](WindowShell& shell) { openIncentives(shell, dataRoot, false, false); }, true},
        {"incentives-empty-rewards", [=](WindowShell& shell) { openIncentives(shell, dataRoot, true, true); }, true},
        {"incentives-empty-investments", [=](WindowShell& shell) { openIncentives(shell, dataRoot, false, true); }},
        // The tab opened for the first time once the habit's overview is on screen, as a user
        // gets there: the header's figures lay out on the tab's first width.
        {"incentives-first-visit", [=](WindowShell& shell) { openIncentives(shell, dataRoot, true, false, false); },
         true, [](QQuickWindow*, WindowShell& shell) {
             // Selected in the act, after the shell's first wait with the overview already drawn,
             // rather than in build.
             if (TabBarController* tabs = habitTabs(shell))
                 tabs->setSelectedIndex(2);
             return 700;
         }},
        {"incentives-first-visit-time", [=](WindowShell& shell) { openIncentives(shell, dataRoot, false, false, false); },
         true, [](QQuickWindow*, WindowShell& shell) {
             if (TabBarController* tabs = habitTabs(shell))
                 tabs->setSelectedIndex(2);
             return 700;
         }},
        {"incentives-balance", [=](WindowShell& shell) {
             if (TabIncentivesVC* tab = openIncentives(shell, dataRoot, true, false))
                 tab->header()->onViewBalancePressed();
         }, true},
        {"incentives-balance-time", [=](WindowShell& shell) {
             if (TabIncentivesVC* tab = openIncentives(shell, dataRoot, false, false))
                 tab->header()->onViewBalancePressed();
         }},
        {"incentives-savings", [=](WindowShell& shell) {
             if (TabIncentivesVC* tab = openIncentives(shell, dataRoot, true, false))
                 tab->header()->onViewFutureSavingsPressed();
         }, true},
        {"incentives-savings-time", [=](WindowShell& shell) {
             if (TabIncentivesVC* tab = openIncentives(shell, dataRoot, false, false))
                 tab->header()->onViewFutureSavingsPressed();
         }},
        {"incentives-reward-editor", [=](WindowShell& shell) {
             if (TabIncentivesVC* tab = openIncentives(shell, dataRoot, true, false))
                 tab->didSelectRow(1);
         }},
        // Saved without a price: the refusal is said above the editor's sheet.
        {"incentives-reward-refused", [=](WindowShell& shell) {
             if (TabIncentivesVC* tab = openIncentives(shell, dataRoot, true, false))
                 tab->header()->onAddButtonPressed();
         }, false,
         [](QQuickWindow*, WindowShell& shell) {
             // Finds the reward editor the add button presented and presses Save on it while its
             // price is still empty.
             for (ViewController* presented : shell.presentedViewControllers())
                 if (auto* editor = qobject_cast<RewardCreationVC*>(presented))
                     editor->onSavePressed();
             return 900;
         }},
        {"incentives-invest-sheet", [=](WindowShell& shell) {
             // Opens the invest sheet for the first investment in the tab's fetched results, if
             // there is one.
             if (TabIncentivesVC* tab = openIncentives(shell, dataRoot, false, false))
                 if (auto* investment = tab->resultControllerInvestments()->at<Investment>(0))
                     tab->invest(investment, nullptr);
         }},
        {"stats-fresh", [=](WindowShell& shell) { openHabitWithResets(shell, dataRoot, 0, 0); }, true,
         [](QQuickWindow*, WindowShell& shell) { return showStatistics(shell, false); }},
        {"stats-resets", [=](WindowShell& shell) { openHabitWithResets(shell, dataRoot, 25, 10); }, true,
         [](QQuickWindow*, WindowShell& shell) { return showStatistics(shell, false); }},
        {"charts-fresh", [=](WindowShell& shell) { openHabitWithResets(shell, dataRoot, 0, 0); }, true,
         [](QQuickWindow*, WindowShell& shell) { return showStatistics(shell, true); }},
        {"charts-limit-10", [=](WindowShell& shell) { openHabitWithResets(shell, dataRoot, 25, 10); }, true,
         [](QQuickWindow*, WindowShell& shell) { return showStatistics(shell, true); }},
        {"charts-all", [=](WindowShell& shell) { openHabitWithResets(shell, dataRoot, 150, 10000); }, false,
         [](QQuickWindow*, WindowShell& shell) { return showStatistics(shell, true); }},
        {"notification-permission", [=](WindowShell& shell) {
             openHabit(shell, dataRoot, false);
             if (auto* navigation = qobject_cast<NavigationController*>(shell.rootViewController()))
                 NotificationPermissionVC::present(navigation->topViewController());
         }, true},
        {"settings-habit", [=](WindowShell& shell) { habitSettings(shell, dataRoot); }, true},
        {"settings-habit-colors", [=](WindowShell& shell) {
             if (HabitSettingsVC* settings = habitSettings(shell, dataRoot))
                 settings->openColorPicker();
         }, true},
        {"settings-habit-icons", [=](WindowShell& shell) {
             if (HabitSettingsVC* settings = habitSettings(shell, dataRoot))
                 settings->openIconPicker();
         }},
        {"settings-habit-counter", [=](WindowShell& shell) {
             if (HabitSettingsVC* settings = habitSettings(shell, dataRoot))
                 settings->openCounterTypeSheet();
         }},
        {"settings-habit-pushed", [=](WindowShell& shell) {
             shell.setRootViewController(habitList(2, dataRoot));
             listController(shell)->openHabitSettings(1);
         }},
        {"settings-app", [=](WindowShell& shell) { appSettings(shell, dataRoot); }, true},
        {"settings-app-bottom", [=](WindowShell& shell) { appSettings(shell, dataRoot); }, false,
         [](QQuickWindow* window, WindowShell&) {
             // Scrolls to the end: contentY = max(0, contentHeight − height), e.g. 1800 of content
             // in 844 gives 956.
             if (auto* table = QuickTestSupport::findItem(window->contentItem(), QStringLiteral("settingsTable")))
                 table->setProperty("contentY", qMax(0.0, table->property("contentHeight").toDouble() -
                                                              table->height()));
             return 400;
         }},
        {"settings-app-language", [=](WindowShell& shell) {
             if (SettingsVC* settings = appSettings(shell, dataRoot))
                 settings->openLanguageSheet();
         }},
        {"backup-confirm", [=](WindowShell& shell) {
             SettingsVC* settings = appSettings(shell, dataRoot);
             const QString file = dataRoot + QStringLiteral("/gallery.brevant");
             Error error;
             // A real export is written first so that the restore has an archive to offer.
             AppDataArchive::exportTo(file, &error);
             // The chooser answers with that file at once and is reset right after, so later
             // scenes see the default chooser.
             FileDialogs::setChooser([file](const FileDialogs::Request&, FileDialogs::Answer answer) { answer(file); });
             DataTransfer::restoreData(settings);
             FileDialogs::setChooser({});
         }, true, [](QQuickWindow*, WindowShell&) { return 1200; }},
        {"backup-progress", [=](WindowShell& shell) {
             SettingsVC* settings = appSettings(shell, dataRoot);
             // A chooser that never answers leaves the export waiting; its progress is then shown
             // by hand at 42%.
             FileDialogs::setChooser([](const FileDialogs::Request&, FileDialogs::Answer) {});
             DataTransfer* transfer = DataTransfer::exportData(settings);
             FileDialogs::setChooser({});
             // Parented to the settings screen, which then owns it.
             transfer->setParent(settings);
             transfer->showProgress();
             transfer->reportProgress(0.42);
         }, true, [](QQuickWindow*, WindowShell&) { return 600; }},
        // The store dialog as a damaged store shows it, with the latest backup offered.
        {"store-damaged", [=](WindowShell& shell) { shell.setRootViewController(habitList(0, dataRoot)); }, true,
         [](QQuickWindow* window, WindowShell& shell) {
             // Created from the window's own engine so it resolves the same imports as the
             // gallery.
             QQmlComponent component(qmlEngine(window->contentItem()),
                                     QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Shell/StoreErrorDialog.qml")));
             // The backup offered is dated three days back.
             const QString date = DateFormats::string(Clock::now().addDays(-3), DateFormats::Template::LongWithTime);
             QObject* dialog = component.createWithInitialProperties(
                 {{QStringLiteral("backupDate"), date},
                  {QStringLiteral("parent"), QVariant::fromValue<QObject*>(window->contentItem())}});
             // A load failure is logged as a warning, which counts against the run, and no extra
             // wait follows.
             if (!dialog) {
                 qWarning() << component.errorString();
                 return 0;
             }
             // Gone with the scene's shell: the scenes after this one show no dialog.
             dialog->setParent(&shell);
             dialog->setProperty("visible", true);
             return 600;
         }},
        {"organise-habits", [=](WindowShell& shell) { organise(shell, dataRoot, 5, false); }, true},
        {"organise-rewards", [=](WindowShell& shell) { organise(shell, dataRoot, 1, true); }, true},
        {"organise-empty", [=](WindowShell& shell) { organise(shell, dataRoot, 0, false); }, true},
        {"organise-reward-delete-shown", [=](WindowShell& shell) {
             if (OrganizeItemsVC* screen = organise(shell, dataRoot, 1, true))
                 screen->onDeleteControlPressed(0);
         }, true},
        {"organise-delete-habit", [=](WindowShell& shell) {
             if (OrganizeItemsVC* screen = organise(shell, dataRoot, 3, false))
                 screen->deleteItem(0);
         }},
        {"wizard-templates", [=](WindowShell& shell) { wizard(shell, dataRoot, Predefined::custom, 0); }, true},
        {"wizard-step1-custom", [=](WindowShell& shell) { wizard(shell, dataRoot, Predefined::custom, 1); }, true},
        {"wizard-step1-name", [=](WindowShell& shell) {
             // wizard returns the screen on top, which for custom at step 1 is the name and icon
             // step.
             static_cast<HabitCreationStep1VC*>(wizard(shell, dataRoot, Predefined::custom, 1))->onNameButtonPressed();
         }},
        {"wizard-icons", [=](WindowShell& shell) {
             static_cast<HabitCreationStep1VC*>(wizard(shell, dataRoot, Predefined::custom, 1))->onTargetImageTapped();
         }, true},
        {"wizard-step2-custom-money", [=](WindowShell& shell) {
             wizard(shell, dataRoot, Predefined::custom, 2, [](HabitTemplate& t) { t.dailySpentMoney = 12.5; });
         }, true},
        {"wizard-step2-predefined-time", [=](WindowShell& shell) {
             wizard(shell, dataRoot, Predefined::procrastination, 2, [](HabitTemplate& t) { t.dailySpentTime = 9000; });
         }, true},
        {"wizard-step2-money-dialog", [=](WindowShell& shell) {
             static_cast<HabitCreationStep2VC*>(wizard(shell, dataRoot, Predefined::smoking, 2))->onButtonSpendingsPressed();
         }},
        {"wizard-step2-time-sheet", [=](WindowShell& shell) {
             static_cast<HabitCreationStep2VC*>(wizard(shell, dataRoot, Predefined::youtube, 2))->onButtonSpendingsPressed();
         }},
        {"wizard-step3-custom", [=](WindowShell& shell) { wizard(shell, dataRoot, Predefined::custom, 3); }, true},
        {"wizard-step3-predefined", [=](WindowShell& shell) { wizard(shell, dataRoot, Predefined::alcohol, 3); }, true},
        {"wizard-step3-date-sheet", [=](WindowShell& shell) {
             static_cast<HabitCreationStep3VC*>(wizard(shell, dataRoot, Predefined::alcohol, 3))->onTimestampButtonPressed();
         }},
        {"diary-reset", [=](WindowShell& shell) {
             // The diary editor is presented over the habit with a reset intention dated now.
             auto* editor = qobject_cast<DiaryEntryVC*>(overviewScreen(shell, dataRoot, "DiaryEntryVC", true, [](ViewController* s) {
                 s->setProperty("intention", QStringLiteral("reset"));
                 s->setProperty("entryDate", Clock::now());
             }));
             if (!editor)
                 return;
             // A note is typed, then the spent dialog is answered with 12.50 and OK.
             editor->textViewDidChange(QStringLiteral("Stressful day at work. Bought a pack on the way home."));
             editor->onSpentButtonPressed();
             if (auto* alert = qobject_cast<AlertController*>(shell.presentedViewControllers().constLast()))
                 if (auto* dialog = qobject_cast<TextInputDialog*>(alert->contentObject())) {
                     dialog->setText(QStringLiteral("12.50"));
                     dialog->ok();
                 }
         }, true},
        {"diary-note", [=](WindowShell& shell) {
             auto* editor = qobject_cast<DiaryEntryVC*>(overviewScreen(shell, dataRoot, "DiaryEntryVC", true, [](ViewController* s) {
                 s->setProperty("intention", QStringLiteral("create"));
                 s->setProperty("entryDate", Clock::now());
             }));
             if (editor)
                 editor->textViewDidChange(QStringLiteral("Ten days without a cigarette. Breathing feels easier."));
         }, true},
        {"diary-all", [=](WindowShell& shell) {
             // The diary scenes push the diary screen instead of presenting it.
             overviewScreen(shell, dataRoot, "DiaryVC", false, [](ViewController* s) {
                 s->setProperty("intention", QStringLiteral("showAll"));
             });
         }, true},
        {"diary-day", [=](WindowShell& shell) {
             overviewScreen(shell, dataRoot, "DiaryVC", false, [](ViewController* s) {
                 s->setProperty("intention", QStringLiteral("showByDate"));
                 s->setProperty("dateForEntries", QDateTime(Clock::now().addDays(-33).date(), QTime(0, 0)));
             });
         }, true},
        {"diary-empty", [=](WindowShell& shell) {
             overviewScreen(shell, dataRoot, "DiaryVC", false, [](ViewController* s) {
                 s->setProperty("intention", QStringLiteral("showByDate"));
                 // Yesterday: the diary fill writes nothing later than two days back, so this day
                 // has no entries.
                 s->setProperty("dateForEntries", QDateTime(Clock::now().addDays(-1).date(), QTime(0, 0)));
             });
         }},
        {"goals-upcoming", [=](WindowShell& shell) { overviewScreen(shell, dataRoot, "GoalsVC", false); }, true},
        {"goals-completed", [=](WindowShell& shell) {
             if (auto* goals = qobject_cast<GoalsVC*>(overviewScreen(shell, dataRoot, "GoalsVC", false)))
                 goals->onSegmentChanged(GoalsVC::completed);
         }, true},
        {"goals-creation", [=](WindowShell& shell) { overviewScreen(shell, dataRoot, "GoalCreationVC", true); }, true},
        {"motivation-empty", [=](WindowShell& shell) { openMotivation(shell, dataRoot, false, false); }, true},
        {"motivation-reasons", [=](WindowShell& shell) { openMotivation(shell, dataRoot, true, true); }, true},
        {"motivation-birthdate-sheet", [=](WindowShell& shell) {
             if (TabMotivationVC* tab = openMotivation(shell, dataRoot, true, false))
                 tab->header()->onAgeCounterCardTapped();
         }},
        {"motivation-reason-editor", [=](WindowShell& shell) {
             if (TabMotivationVC* tab = openMotivation(shell, dataRoot, true, true))
                 tab->selectRow(0);
         }},
        {"affirmations-list", [=](WindowShell& shell) { openAffirmations(shell, dataRoot); }, true},
        {"affirmations-editing", [=](WindowShell& shell) {
             if (AffirmationsVC* screen = openAffirmations(shell, dataRoot))
                 screen->onEditButtonPressed();
         }},
        {"affirmations-dialog", [=](WindowShell& shell) {
             if (AffirmationsVC* screen = openAffirmations(shell, dataRoot))
                 screen->selectRow(0);
         }},
        {"affirmations-refused", [=](WindowShell& shell) {
             if (AffirmationsVC* screen = openAffirmations(shell, dataRoot)) {
                 // Deletes the first row three times in a row from the affirmations the habit was
                 // created with.
                 screen->deleteRow(0);
                 screen->deleteRow(0);
                 screen->deleteRow(0);
             }
         }},
        {"lock-list", [=](WindowShell& shell) { lockedList(shell, dataRoot, PictureContext::waits); }, true},
        {"lock-habit", [=](WindowShell& shell) {
             AuthenticationDialog::shared().close(&PictureContext::owner());
             openHabit(shell, dataRoot, true);
             Preferences::setPassCodeEnabled(true);
             // The pass code is enabled after the habit is open; posting will-resign-active then
             // locks over it, as when the app leaves the front.
             ApplicationState::shared().postWillResignActive();
         }, true},
        // A sheet that was open when the app left the front: the cover hides it whole.
        {"lock-over-sheet", [=](WindowShell& shell) {
             AuthenticationDialog::shared().close(&PictureContext::owner());
             LAContext::setFactory([] { return std::make_unique<PictureContext>(PictureContext::waits); });
             shell.setRootViewController(habitList(1, dataRoot));
             // The share sheet is presented before the lock, so the cover has to hide it.
             ShareManager::shareApp(listController(shell));
             Preferences::setPassCodeEnabled(true);
             ApplicationState::shared().postWillResignActive();
         }, false, [](QQuickWindow*, WindowShell&) { return 500; }},
        {"lock-password", [=](WindowShell& shell) { lockedList(shell, dataRoot, PictureContext::asks); }, true},
        {"lock-password-refused", [=](WindowShell& shell) { lockedList(shell, dataRoot, PictureContext::refused); }},
        {"lock-cannot-evaluate", [=](WindowShell& shell) { lockedList(shell, dataRoot, PictureContext::cannot); }, true},
        // Sheets slide up; the first one shown also decodes its preview.
        {"share-sheet-abstinence", [=](WindowShell& shell) { shareProgressScene(shell, dataRoot, 300, "abstinence"); },
         false, [](QQuickWindow*, WindowShell&) { return 1000; }},
        {"share-sheet-remaining", [=](WindowShell& shell) { shareProgressScene(shell, dataRoot, 200, "remaining"); },
         false, [](QQuickWindow*, WindowShell&) { return 500; }},
        {"share-sheet-app", [=](WindowShell& shell) {
             shell.setRootViewController(habitList(1, dataRoot));
             ShareManager::shareApp(listController(shell));
         }, false, [](QQuickWindow*, WindowShell&) { return 500; }},
        {"onboarding-1", [=](WindowShell& shell) { shell.setRootViewController(new OnboardingView); }, true},
        {"onboarding-2", [=](WindowShell& shell) {
             auto* onboarding = new OnboardingView;
             // Page index 1 is the second onboarding page; the next scenes use 2 and 3.
             onboarding->setCurrentPage(1);
             shell.setRootViewController(onboarding);
         }},
        {"onboarding-3", [=](WindowShell& shell) {
             auto* onboarding = new OnboardingView;
             onboarding->setCurrentPage(2);
             shell.setRootViewController(onboarding);
         }},
        {"onboarding-4", [=](WindowShell& shell) {
             auto* onboarding = new OnboardingView;
             onboarding->setCurrentPage(3);
             shell.setRootViewController(onboarding);
         }, true},
        {"shell-navigation", [=](WindowShell& shell) {
             ViewController* top = navigation(shell);
             // Bar buttons built from icon names alone.
             top->setRightBarButtonItems({new BarButtonItem({}, QStringLiteral("action-share"), {})});
             top->setToolbarItems({new BarButtonItem({}, QStringLiteral("action-settings"), {}),
                                   BarButtonItem::flexibleSpaceItem(nullptr),
                                   new BarButtonItem({}, QStringLiteral("action-diary-add"), {}),
                                   BarButtonItem::flexibleSpaceItem(nullptr),
                                   new BarButtonItem({}, QStringLiteral("action-add"), {})});
         }},
        {"shell-text-input", [=](WindowShell& shell) {
             // A text dialog built by hand, with a non-empty rule and a name field capitalising
             // words.
             auto* dialog = new TextInputDialog(Localization::text("title.alert.habit.name"), QString(),
                                                Localization::text("button.cancel"), Localization::text("button.save"),
                                                TextValidationRule::nonEmpty(),
                                                [](TextInputDialog& d) {
                                                    AlertDialog::configureNameField(
                                                        d, Localization::text("habit.name.smoking"),
                                                        TextInputDialog::words);
                                                },
                                                {});
             navigation(shell)->present(AlertDialog::alert(dialog));
         }},
        {"shell-time-sheet", [=](WindowShell& shell) {
             // 5400 s, 90 minutes, preselected.
             ActionSheet::showTimeIntervalPicker(navigation(shell), Localization::text("title.alert.timewasted"),
                                                 Localization::text("button.save"), 5400, {});
         }},
        {"shell-date-time-sheet", [=](WindowShell& shell) {
             ActionSheet::showDatePicker(navigation(shell), Localization::text("title.alert.lasttime.picker"),
                                         Localization::text("button.save"),
                                         QDateTime(QDate(2026, 3, 5), QTime(16, 7)), true, {}, {});
         }},
        {"shell-currency-sheet", [=](WindowShell& shell) {
             ActionSheet::showCurrencyPicker(navigation(shell), Localization::text("title.alert.currency.picker"),
                                             QStringLiteral("EUR"), {});
         }},
        {"shell-generic-error", [=](WindowShell& shell) {
             AlertDialog::showGenericErrorIfFailed(navigation(shell), false);
         }},
        {"shell-sheet", [=](WindowShell& shell) {
             navigation(shell)->present(sample(Localization::text("title.diary")));
         }},
        {"shell-tabs", [=](WindowShell& shell) {
             auto* tabs = new TabBarController;
             QList<ViewController*> screens;
             // Pairs of a localisation key and an icon name, one per tab.
             const char* names[][2] = {{"tab.title.overview", "goal-default"}, {"tab.title.statistic", "settings-counter-type"},
                                       {"tab.title.incentives", "screen-title-potential-savings-money"},
                                       {"tab.title.motivation", "settings-affirmation"}, {"tab.title.settings", "action-settings"}};
             for (const auto& name : names) {
                 ViewController* screen = sample(Localization::text(name[0]));
                 screen->setTabTitle(Localization::text(name[0]));
                 screen->setTabIcon(QLatin1String(name[1]));
                 screens << screen;
             }
             tabs->setViewControllers(screens);
             tabs->setSelectedTintColor(NamedColors::shared().color(QStringLiteral("habitColor8")));
             shell.setRootViewController(tabs);
         }},
    };
}
} // namespace

// The desktop widget, drawn by its own program on stores made here, light and dark, in English
// and German.
void widgetPictures(const QString& dataRoot, const QString& out, const QString& only)
{
    // chosen is the index of the habit written into the widget settings, -1 for none;
    // configuration grabs the widget's settings view instead of the widget.
    struct Case {
        const char* name;
        int habits;
        int chosen;
        bool configuration;
    };
    const Case cases[] = {{"widget-abstinence", 1, -1, false},
                          {"widget-remaining", 2, 0, false},
                          {"widget-empty", 0, -1, false},
                          {"widget-configuration", 3, 1, true}};
    // One fixed widget id, used both as the settings group and on the command line, so the widget
    // program finds the chosen habit.
    const QString widgetId = QStringLiteral("5b0c3c1e-6d55-4a53-9d8e-0d2b7c6a9f10");
    for (const Case& c : cases) {
        // An empty filter matches every case.
        if (!QLatin1String(c.name).startsWith(only))
            continue;
        // Only the store is needed, so the list controller is deleted at once.
        delete habitList(c.habits, dataRoot);
        if (c.chosen >= 0) {
            // Writes into the config home that habitList just set, e.g. under dataRoot/4/config.
            QSettings settings(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/brevant/widgets.ini"),
                               QSettings::IniFormat);
            // Stored without braces under the widget id's group.
            const QUuid chosen = Habit::fetchHabits().at(c.chosen)->id();
            settings.setValue(widgetId + QStringLiteral("/habit"), chosen.toString(QUuid::WithoutBraces));
        }
        // Drops the shared stack before the widget program opens the same store.
        CoreDataStack::resetSharedForTesting();
        for (const QString& localeName : galleryLocales()) {
            // e.g. de_DE.UTF-8.
            const QString language = localeName + QStringLiteral(".UTF-8");
            for (const char* look : {"light", "dark"}) {
                QProcess widget;
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                environment.insert(QStringLiteral("LC_ALL"), language);
                // Emptied so that an inherited value cannot override the language LC_ALL sets.
                environment.insert(QStringLiteral("LANGUAGE"), QString());
                environment.insert(QStringLiteral("BREVANT_APPEARANCE"), QLatin1String(look));
                widget.setProcessEnvironment(environment);
                // e.g. widget-empty-dark-fr.png.
                const QString file = QStringLiteral("%1/%2-%3%4.png")
                                         .arg(out, QLatin1String(c.name), QLatin1String(look),
                                              languageSuffix(QLocale(localeName)));
                widget.start(QStringLiteral(BREVANT_WIDGET_EXECUTABLE),
                             {QStringLiteral("--widget-id"), widgetId,
                              c.configuration ? QStringLiteral("--grab-configuration") : QStringLiteral("--grab"),
                              file});
                // Each run gets 20 s; a timeout or a non-zero exit is counted as a warning.
                if (!widget.waitForFinished(20000) || widget.exitCode() != 0)
                    warnings << QStringLiteral("The widget picture %1 failed").arg(file);
            }
        }
    }
}

int main(int argc, char* argv[])
{
    // Sample habits live in a throw-away data directory.
    QTemporaryDir dataRoot;
    // Set before the application exists so that nothing reads the real data directory; the
    // directory is removed when dataRoot goes out of scope.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataRoot.path()));
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brevant-gallery"));
    const bool check = app.arguments().contains(QStringLiteral("--check"));
    // --shard=K/N loads only every N-th page and scenario starting at K, so ctest can run the
    // check in pieces that each finish well inside its time limit.
    int shard = 0;
    int shardCount = 1;
    for (const QString& argument : app.arguments()) {
        if (!argument.startsWith(QStringLiteral("--shard=")))
            continue;
        // e.g. --shard=2/4: mid(8) gives "2/4", so shard is 2 and shardCount 4, and indices 2, 6,
        // 10 and so on run. A count of 0 or none becomes 1.
        const QStringList parts = argument.mid(8).split(QLatin1Char('/'));
        shard = parts.value(0).toInt();
        shardCount = qMax(1, parts.value(1).toInt());
    }
    const auto inShard = [&](int index) { return index % shardCount == shard; };
    // BREVANT_SCREENSHOTS_ONLY=overview renders only the scenarios named so, for quick looks.
    const QString only = qEnvironmentVariable("BREVANT_SCREENSHOTS_ONLY");
    // The first argument is the output folder, "screenshots" by default; it is empty in check
    // mode.
    const QString out = check ? QString() : app.arguments().value(1, QStringLiteral("screenshots"));
    // Copied to the global so that shareProgressScene knows whether, and where, to write.
    outputFolder = out;
    qInstallMessageHandler(collect);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // The app draws its texts with the desktop's glyphs; the pictures show them so.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    // Creates the output folder, or "." in check mode, where nothing is written.
    QDir().mkpath(out.isEmpty() ? QStringLiteral(".") : out);
    const auto save = [&](QQuickWindow* window, const QString& name) {
        if (!check)
            window->grabWindow().save(QStringLiteral("%1/%2.png").arg(out, name));
    };

    // Everything below is rebuilt for each language: the default locale, the texts, the switcher
    // and the engine.
    for (const QString& localeName : galleryLocales()) {
        const QLocale locale{localeName};
        const QString suffix = languageSuffix(locale);
        QLocale::setDefault(locale);
        Localization::configure(locale);
        // Declared before the engine, so it outlives the views that show it.
        KTTextSwitcher switcher({Localization::text("affirmations.default.2"),
                                 Localization::text("affirmations.default.3")},
                                KTTextSwitcher::ScrollDirection::horizontal);
        // Held on its first text without scrolling, so every picture shows the same affirmation.
        switcher.setAutoScroll(false);
        switcher.restart();
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // galleryShell starts null; each scenario sets it to its shell and clears it again before
        // that shell is destroyed.
        engine.rootContext()->setContextProperty(QStringLiteral("galleryShell"), nullptr);
        engine.rootContext()->setContextProperty(QStringLiteral("gallerySwitcher"), &switcher);
        engine.addImageProvider(QStringLiteral("icons"), new IconProvider);
        engine.load(QUrl(QStringLiteral("qrc:/screenshots/KitGallery.qml")));
        auto* window = engine.rootObjects().isEmpty()
                           ? nullptr
                           : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        // No window means the gallery QML failed to load, and the run ends with 1.
        if (!window)
            return 1;
        // BREVANT_SCREENSHOTS_LOOKS=light (or dark) draws one look only, for quicker reviews.
        const QString looks = qEnvironmentVariable("BREVANT_SCREENSHOTS_LOOKS", QStringLiteral("light,dark"));
        for (const bool dark : {false, true}) {
            // A contains check, so "light,dark" draws both looks and "dark" draws only the dark
            // one.
            if (!looks.contains(dark ? QLatin1String("dark") : QLatin1String("light")))
                continue;
            const QString look = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
            NamedColors::shared().setDark(dark);
            window->setProperty("dark", dark);
            // Pages are drawn at 390 by 844.
            window->resize(390, 844);
            // Pages are skipped whenever a scenario filter is set.
            for (int page = 0; page < pageCount && only.isEmpty(); ++page) {
                if (!inShard(page))
                    continue;
                window->setProperty("page", page);
                // Check mode waits 100 ms, only long enough to load; pictures wait 700.
                QTest::qWait(check ? 100 : 700);
                save(window, QLatin1String(pageNames[page]) + look + suffix);
            }
            int scenarioIndex = 0;
            for (const Scenario& scenario : scenarios(dataRoot.path())) {
                // The index advances only for scenarios that pass the filter, so shards split the
                // filtered list: with the filter set to "wizard", the shards count wizard scenes
                // alone.
                if (!QLatin1String(scenario.name).startsWith(only) || !inShard(scenarioIndex++))
                    continue;
                const QList<int> widths = scenario.everyWidth ? QList<int>{280, 390, 1024} : QList<int>{390};
                for (const int width : widths) {
                    // At 1024 wide the height is 768; the narrower widths use 844.
                    window->resize(width, width > 390 ? 768 : 844);
                    // A new shell for each width, so build runs again and habitList makes a fresh
                    // data directory each time.
                    auto shell = std::make_unique<WindowShell>();
                    scenario.build(*shell);
                    engine.rootContext()->setContextProperty(QStringLiteral("galleryShell"), shell.get());
                    window->setProperty("page", 3);
                    QTest::qWait(check ? 150 : 700);
                    if (scenario.act)
                        QTest::qWait(scenario.act(window, *shell));
                    // e.g. habits-one-390-dark-fr.
                    const QString size = scenario.everyWidth ? QStringLiteral("-%1").arg(width) : QString();
                    save(window, QLatin1String(scenario.name) + size + look + suffix);
                    window->setProperty("page", 0);
                    // Cleared before the shell is destroyed at the end of this iteration, so QML
                    // no longer refers to it; the short wait lets the bindings update first.
                    engine.rootContext()->setContextProperty(QStringLiteral("galleryShell"), nullptr);
                    QTest::qWait(20);
                }
            }
        }
    }
    // Widget pictures are drawn after every language, and only when pictures are written.
    if (!check)
        widgetPictures(dataRoot.path(), out, only);
    if (!warnings.isEmpty())
        fprintf(stderr, "%lld warnings\n", qsizetype(warnings.size()));
    // The exit code is 1 when any warning was collected, which is what fails a check run.
    return warnings.isEmpty() ? 0 : 1;
}
