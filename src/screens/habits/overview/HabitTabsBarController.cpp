/*
 * Shows one habit as a tab bar. Each tab is built in the order of the tabs table, instantiated
 * from the "Main" storyboard or replaced by an EmptyTabVC, and given the habit's id. The bars take
 * the habit's named colour, and so does the navigation bar, whose earlier tint is saved in
 * viewDidLoad and restored in viewWillDisappear when leaving. A habit-settings notification
 * restyles everything. The habit must be set before viewDidLoad, because styleFromHabit aborts
 * without one. The first appearance ever asks for notification permission.
 */
#include "HabitTabsBarController.h"

#include "EmptyTabVC.h"
#include "Habit.h"
#include "HabitViewController.h"
#include "Haptics.h"
#include "Localization.h"
#include "NamedColors.h"
#include "NavigationController.h"
#include "NotificationCenter.h"
#include "NotificationPermissionVC.h"
#include "Preferences.h"
#include "StoryboardRegistry.h"

namespace {
// One tab: the storyboard identifier of its screen, its localization key and its icon name.
struct Tab {
    const char* identifier;
    const char* titleKey;
    const char* icon;
};

// The order here is the tab order; the first entry also gives the initial back-button title.
constexpr Tab tabs[] = {
    {"TabOverviewVC", "tab.title.overview", "tab-overview"},
    {"TabStatisticVC", "tab.title.statistic", "tab-statistic"},
    {"TabIncentivesVC", "tab.title.incentives", "tab-incentives"},
    {"TabMotivationVC", "tab.title.motivation", "tab-motivation"},
    {"HabitSettingsVC", "tab.title.settings", "tab-settings"},
};

const QString tabsStoryboard = QStringLiteral("Main");
} // namespace

HabitTabsBarController::HabitTabsBarController(QObject* parent) : TabBarController({}, parent)
{
    // Screens pushed from a tab go back to it by its name.
    connect(this, &TabBarController::selectedIndexChanged, this, [this] {
        // The back title always follows the tab that is now selected.
        if (ViewController* tab = selectedViewController())
            setBackButtonTitle(tab->tabTitle());
    });
}

const QStringList& HabitTabsBarController::tabIdentifiers()
{
    // Built once on the first call and shared afterwards.
    static const QStringList identifiers = [] {
        QStringList list;
        for (const Tab& tab : tabs)
            list.append(QString::fromLatin1(tab.identifier));
        return list;
    }();
    return identifiers;
}

void HabitTabsBarController::setHabitId(const QUuid& id)
{
    m_habitId = id;
    // The current habit is kept when the id matches; a null id clears it, and any other id fetches
    // it.
    if (!m_habit || m_habit->id() != id)
        m_habit = id.isNull() ? nullptr : Habit::getHabit(id);
}

void HabitTabsBarController::makeTabs()
{
    StoryboardRegistry& registry = StoryboardRegistry::shared();
    QList<ViewController*> screens;
    for (const Tab& tab : tabs) {
        const QString identifier = QString::fromLatin1(tab.identifier);
        // A tab whose screen is not part of this build shows an empty page under its title.
        ViewController* screen = registry.contains(tabsStoryboard, identifier)
                                     ? registry.instantiate(tabsStoryboard, identifier)
                                     : new EmptyTabVC;
        // The title and icon come from the table, including on empty pages.
        screen->setTabTitle(Localization::text(tab.titleKey));
        screen->setTabIcon(QString::fromLatin1(tab.icon));
        screens.append(screen);
    }
    setViewControllers(screens);
    // The table is never empty, so constFirst is always the overview tab.
    setBackButtonTitle(screens.constFirst()->tabTitle());
}

void HabitTabsBarController::viewDidLoad()
{
    if (NavigationController* navigation = navigationController())
        m_barTintBefore = navigation->barTintColor();
    makeTabs();
    styleFromHabit();
    // Every tab, empty pages included, receives the habit's id.
    for (ViewController* tab : viewControllers())
        HabitViewController::passHabitId(tab, m_habitId);
    // Having opened a habit once, the user knows cards open: the list's cards stop pulsing.
    Preferences::setDidUserDiscoverHabitOverviewScreen(true);
    // A change to the habit's settings restyles the tabs, for example a new name or colour.
    connect(&NotificationCenter::defaultCenter(), &NotificationCenter::habitSettingsUpdatedPosted,
            this, &HabitTabsBarController::styleFromHabit);
}

void HabitTabsBarController::styleFromHabit()
{
    // Without a habit the process aborts.
    if (!m_habit)
        qFatal("All tebs has to have habit object");
    // A habit deleted meanwhile keeps the last look until the tabs are gone.
    if (!m_habit->isAlive() || m_habit->isDeleted())
        return;
    const QColor color = NamedColors::shared().color(m_habit->namedColor());
    setUnselectedTintColor(NamedColors::shared().color(QStringLiteral("iconColorInactive")));
    setSelectedTintColor(color);
    setTintColor(color);
    setTitle(m_habit->name());
    // No tint is set while leaving, so the colour that viewWillDisappear restores is not
    // overwritten.
    if (NavigationController* navigation = navigationController(); navigation && !isLeaving())
        navigation->setBarTintColor(color);
}

void HabitTabsBarController::viewWillAppear()
{
    NavigationController* navigation = navigationController();
    if (!navigation || !m_habit || !m_habit->isAlive())
        return;
    // Each time the tabs reappear, the bar takes the habit's colour again, provided the habit is
    // still alive.
    navigation->setBarTintColor(NamedColors::shared().color(m_habit->namedColor()));
}

void HabitTabsBarController::viewDidAppear()
{
    // The permission prompt is shown only once across launches, because this preference persists.
    if (Preferences::notificationPermissionRequested())
        return;
    NotificationPermissionVC::present(this);
    // The flag is set right after presenting; MainVC also reads it to end the card pulse.
    Preferences::setNotificationPermissionRequested(true);
}

void HabitTabsBarController::viewWillDisappear()
{
    // Back on the list, the bar takes its own colour again.
    if (NavigationController* navigation = navigationController(); navigation && isLeaving())
        navigation->setBarTintColor(m_barTintBefore);
}
