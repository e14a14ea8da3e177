#include "HabitsStoryboard.h"

#include "MainVC.h"
#include "NavigationController.h"
#include "StoryboardTable.h"

void HabitsStoryboard::registerScreens(StoryboardRegistry& registry)
{
    StoryboardTable table(registry, QStringLiteral("Brevant.Habits"));
    table.screen<MainVC>(QStringLiteral("Main"))
        .screen(QStringLiteral("Main"), QStringLiteral("MainNavController"),
                [] {
                    return new NavigationController(StoryboardRegistry::shared().instantiate(
                        QStringLiteral("Main"), QStringLiteral("MainVC")));
                },
                true);
}
