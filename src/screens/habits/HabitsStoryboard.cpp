/*
 * Registers the habits module's screens and the segues between them with a StoryboardRegistry,
 * each screen under a storyboard name ("Main" or "StandAloneControllers"). Most screens are
 * registered by type alone. Two are registered with an explicit identifier and a factory: the main
 * navigation controller, and the creation wizard's navigation controller. Segues tie a source
 * screen type to a destination type, using identifier constants declared on the source class, and
 * every one here uses the show kind.
 */
#include "HabitsStoryboard.h"

#include "ColorSelectionVC.h"
#include "HabitCreationStep1VC.h"
#include "HabitCreationStep2VC.h"
#include "HabitCreationStep3VC.h"
#include "HabitSelectionVC.h"
#include "HabitSettingsVC.h"
#include "HabitTabsBarController.h"
#include "IconSelectionVC.h"
#include "MainVC.h"
#include "NavControllerHabitCreation.h"
#include "NavigationController.h"
#include "NotificationPermissionVC.h"
#include "OrganizeItemsVC.h"
#include "SettingsVC.h"
#include "StoryboardTable.h"
#include "TabOverviewVC.h"

// Called with the registry that the screens and segues are added to, and must run before anything
// instantiates them.
void HabitsStoryboard::registerScreens(StoryboardRegistry& registry)
{
    using Kind = StoryboardRegistry::SegueKind;
    // Every registration in the chain below goes through this table into `registry`, under the
    // given module string.
    StoryboardTable table(registry, QStringLiteral("Brevant.Habits"));
    // The explicit identifier "toNavControllerHabitCreation" is the same string as
    // MainVC::habitCreationIdentifier, which MainVC instantiates for its + button, and
    // MainVC::habitTabsSegue names the segue from MainVC to HabitTabsBarController.
    table.screen<MainVC>(QStringLiteral("Main"))
        .screen(QStringLiteral("Main"), QStringLiteral("MainNavController"),
                [] {
                    // The root MainVC is fetched through the shared registry each time the factory
                    // runs, not from `registry`, so a navigation controller made this way always
                    // wraps a fresh MainVC.
                    return new NavigationController(StoryboardRegistry::shared().instantiate(
                        QStringLiteral("Main"), QStringLiteral("MainVC")));
                },
                true)
        .screen<HabitTabsBarController>(QStringLiteral("Main"))
        .screen<TabOverviewVC>(QStringLiteral("Main"))
        .screen<NotificationPermissionVC>(QStringLiteral("StandAloneControllers"))
        .segue<MainVC, HabitTabsBarController>(QLatin1String(MainVC::habitTabsSegue), Kind::show)
        .screen(QStringLiteral("Main"), QStringLiteral("toNavControllerHabitCreation"),
                [] { return new NavControllerHabitCreation; })
        .screen<HabitSelectionVC>(QStringLiteral("Main"))
        .screen<HabitCreationStep1VC>(QStringLiteral("Main"))
        .screen<HabitCreationStep2VC>(QStringLiteral("Main"))
        .screen<HabitCreationStep3VC>(QStringLiteral("Main"))
        .segue<HabitSelectionVC, HabitCreationStep1VC>(QLatin1String(HabitSelectionVC::step1Segue), Kind::show)
        .segue<HabitSelectionVC, HabitCreationStep2VC>(QLatin1String(HabitSelectionVC::step2Segue), Kind::show)
        .segue<HabitCreationStep1VC, HabitCreationStep2VC>(QLatin1String(HabitCreationStep1VC::nextSegue), Kind::show)
        .segue<HabitCreationStep2VC, HabitCreationStep3VC>(QLatin1String(HabitCreationStep2VC::nextSegue), Kind::show)
        .screen<IconSelectionVC>(QStringLiteral("StandAloneControllers"))
        .screen<HabitSettingsVC>(QStringLiteral("Main"))
        .screen<SettingsVC>(QStringLiteral("Main"))
        .screen<ColorSelectionVC>(QStringLiteral("StandAloneControllers"))
        .screen<OrganizeItemsVC>(QStringLiteral("StandAloneControllers"));
}
