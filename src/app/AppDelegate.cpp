#include "AppDelegate.h"

#include "Clock.h"
#include "Console.h"
#include "CoreDataStack.h"
#include "Localization.h"
#include "PersistentContainer.h"
#include "PreferenceStore.h"
#include "WidgetCenter.h"

bool AppDelegate::didFinishLaunching()
{
    // 1. Every user-visible text comes from the string tables.
    Localization::configure();

    // 2. The one-time move of the preferences into the shared suite belongs here; it comes
    //    with the full preference set. 3. The crash reporter needs no start: it writes on use.

    // 5-6. Launch counters for the rate prompt.
    PreferenceStore& standard = PreferenceStore::standard();
    standard.setValue(QLatin1String(appOpenCountKey),
                      standard.intValue(QLatin1String(appOpenCountKey)) + 1);
    if (!standard.dateValue(QLatin1String(firstLaunchDateKey)))
        standard.setValue(QLatin1String(firstLaunchDateKey), Clock::now());
    standard.sync();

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
