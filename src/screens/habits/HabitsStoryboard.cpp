#include "HabitsStoryboard.h"

#include "HabitTabsBarController.h"
#include "MainVC.h"
#include "NotificationPermissionVC.h"
#include "NavigationController.h"
#include "StoryboardTable.h"
#include "TabOverviewVC.h"

void HabitsStoryboard::registerScreens(StoryboardRegistry& registry)
{
    StoryboardTable table(registry, QStringLiteral("Brevant.Habits"));
    table.screen<MainVC>(QStringLiteral("Main"))
        .screen(QStringLiteral("Main"), QStringLiteral("MainNavController"),
                [] {
                    return new NavigationController(StoryboardRegistry::shared().instantiate(
                        QStringLiteral("Main"), QStringLiteral("MainVC")));
                },
                true)
        .screen<HabitTabsBarController>(QStringLiteral("Main"))
        .screen<TabOverviewVC>(QStringLiteral("Main"))
        .screen<NotificationPermissionVC>(QStringLiteral("StandAloneControllers"))
        .segue<MainVC, HabitTabsBarController>(QLatin1String(MainVC::habitTabsSegue),
                                               StoryboardRegistry::SegueKind::show);
}
