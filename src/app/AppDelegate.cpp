#include "AppDelegate.h"

#include "AppDataArchive.h"
#include "AppLanguage.h"
#include "ApplicationState.h"
#include "Clock.h"
#include "Console.h"
#include "CoreDataStack.h"
#include "GoalNotifications.h"
#include "IcuSupport.h"
#include "NotificationCenter.h"
#include "PreferenceStore.h"
#include "Preferences.h"
#include "TimeZoneWatcher.h"
#include "UserNotificationCenter.h"
#include "WidgetCenter.h"

#include <QApplication>
#include <QTimer>

bool AppDelegate::didFinishLaunching()
{
    // 0. A restore a crash cut short is completed before anything reads the data.
    AppDataArchive::completeInterruptedRestore();

    // 1. Every user-visible text comes from the string tables, in the language chosen in the
    //    settings (the system's until one is chosen).
    AppLanguage::shared().apply(Preferences::appLanguage());

    // 2. Older versions kept the settings in the standard store.
    Preferences::migrateToSharedSuite();
    // 3. The crash reporter needs no start: it writes on use.

    // 5-6. Launch counters for the rate prompt; a damaged file is not replaced by them.
    if (PreferenceStore::standard().isUsable()) {
        Preferences::setAppOpenCount(Preferences::appOpenCount() + 1);
        if (!Preferences::firstLaunchDate())
            Preferences::setFirstLaunchDate(Clock::now());
    }

    // 7. Also the first use of the store, which moves an old one into the shared container
    //    before any screen shows.
    GoalNotifications::scheduleNotificationsForAllHabits();

    // 8. Notifications that come due while the app is open are shown in the app.
    connect(&UserNotificationCenter::current(), &UserNotificationCenter::willPresentNotification,
            this, &AppDelegate::willPresentNotification);
    connect(&UserNotificationCenter::current(), &UserNotificationCenter::notificationActivated,
            this, &AppDelegate::didReceiveNotificationResponse);

    // Dates, day boundaries and the day's figures follow a change of the system's time zone
    // at once, not at the next start. The system bus is joined after the first frame.
    QTimer::singleShot(2000, this, [this] {
        connect(new TimeZoneWatcher(this), &TimeZoneWatcher::timeZoneChanged, this,
                &AppDelegate::timeZoneDidChange);
    });
    return true;
}

void AppDelegate::timeZoneDidChange()
{
    IcuSupport::systemTimeZoneChanged();
    NotificationCenter::defaultCenter().post("habitUpdated");
}

void AppDelegate::applicationWillResignActive()
{
    Console::print(QStringLiteral("applicationWillResignActive"));
    ApplicationState::shared().postWillResignActive();
}

void AppDelegate::willPresentNotification(const NotificationRequest& request)
{
    // A banner with a sound, as a phone shows a notification of the app in front.
    QApplication::beep();
    emit bannerRequested(request.title, request.body);
}

void AppDelegate::didReceiveNotificationResponse(const QUrl& link, const QString& activationToken)
{
    emit notificationOpened(link, activationToken);
}

void AppDelegate::applicationDidBecomeActive()
{
    WidgetCenter::shared().reloadAllTimelines();
}
