#include "AppDelegate.h"

#include "Clock.h"
#include "Console.h"
#include "CoreDataStack.h"
#include "Localization.h"
#include "PersistentContainer.h"
#include "PreferenceStore.h"
#include "Preferences.h"
#include "WidgetCenter.h"

bool AppDelegate::didFinishLaunching()
{
    // 1. Every user-visible text comes from the string tables.
    Localization::configure();

    // 2. Older versions kept the settings in the standard store.
    Preferences::migrateToSharedSuite();
    // 3. The crash reporter needs no start: it writes on use.

    // 5-6. Launch counters for the rate prompt; a damaged file is not replaced by them.
    if (PreferenceStore::standard().isUsable()) {
        Preferences::setAppOpenCount(Preferences::appOpenCount() + 1);
        if (!Preferences::firstLaunchDate())
            Preferences::setFirstLaunchDate(Clock::now());
    }

    // 7. Opening the store here moves an old one into the shared container before any screen
    //    shows. Scheduling the goal notifications of every habit joins this step when
    //    notifications arrive.
    CoreDataStack::shared().persistentContainer();
    return true;
}

void AppDelegate::applicationWillResignActive()
{
    Console::print(QStringLiteral("applicationWillResignActive"));
}

void AppDelegate::applicationDidBecomeActive()
{
    WidgetCenter::shared().reloadAllTimelines();
}
