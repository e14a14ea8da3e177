#include "NotificationPermissionVC.h"

#include "AppLanguage.h"
#include "CrashReporter.h"
#include "GoalNotifications.h"
#include "Haptics.h"
#include "Localization.h"
#include "StoryboardRegistry.h"
#include "UserNotificationCenter.h"

#include <QPointer>

NotificationPermissionVC::NotificationPermissionVC(QObject* parent) : ViewController({}, parent)
{
    // Never shown as a bar, the title names the screen for screen readers, in the language
    // of the moment.
    const auto retitle = [this] { setTitle(Localization::text("notification.permission.title")); };
    retitle();
    connect(&AppLanguage::shared(), &AppLanguage::languageChanged, this, retitle);
}

void NotificationPermissionVC::present(ViewController* presenter)
{
    ViewController* screen = StoryboardRegistry::shared().instantiate(
        QStringLiteral("StandAloneControllers"), QStringLiteral("NotificationPermissionVC"));
    presenter->present(screen, ViewController::fullScreen);
    Haptics::shared().play(Haptics::light);
}

void NotificationPermissionVC::onPositiveButtonPressed()
{
    QPointer<NotificationPermissionVC> self(this);
    UserNotificationCenter::current().requestAuthorization(
        [self](bool granted, std::optional<Error> error) {
            if (error)
                CrashReporter::record(*error);
            // Habits created before the permission get their reminders now, not at the next
            // start.
            if (granted)
                GoalNotifications::scheduleNotificationsForAllHabits();
            if (self)
                self->dismiss();
        });
}

void NotificationPermissionVC::onNegativeButtonPressed()
{
    dismiss();
}
