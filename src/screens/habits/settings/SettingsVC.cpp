/*
 * Builds the settings screen as one TableContents of four sections and carries out what each row
 * does. Every tap or switch reaches a member function through a closure that holds the screen
 * weakly, so a sheet or dialog answered after the screen is gone does not touch it. Each change is
 * written first, to Preferences, AppLanguage or the notification centre, and buildRows then
 * replaces every section, so the rows always show the stored state. Two process-wide hooks, the
 * policy check and the share action, live in function-local statics that the static setters fill.
 */
#include "SettingsVC.h"

#include "ActionSheet.h"
#include "AlertController.h"
#include "AlertDialog.h"
#include "AppLanguage.h"
#include "AppLinks.h"
#include "CrashReporter.h"
#include "DataTransfer.h"
#include "FeedbackMail.h"
#include "GoalNotifications.h"
#include "Habit.h"
#include "Haptics.h"
#include "Localization.h"
#include "NamedColors.h"
#include "Preferences.h"
#include "TableContents.h"
#include "UrlOpener.h"
#include "UserNotificationCenter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace {
// A function-local static exists from its first use, whatever order static setup runs in.
// setCanEvaluatePolicy assigns into it and setPrivacyLockEnabled reads it; it starts out empty.
SettingsVC::PolicyCheck& policyCheck()
{
    static SettingsVC::PolicyCheck check;
    return check;
}

// The share hook, held the same way: setShareApp fills it and shareApp calls it only when it is
// set.
SettingsVC::ShareApp& appSharing()
{
    static SettingsVC::ShareApp share;
    return share;
}
} // namespace

// Every SettingsVC, existing or later, reads this one static, so the new check applies to all of
// them.
void SettingsVC::setCanEvaluatePolicy(PolicyCheck check)
{
    policyCheck() = std::move(check);
}

void SettingsVC::setShareApp(ShareApp share)
{
    appSharing() = std::move(share);
}

// m_contents has this screen as its parent, so it is deleted along with the screen. The rows are
// first built in viewDidLoad, not here.
SettingsVC::SettingsVC(QObject* parent) : ViewController({}, parent), m_contents(new TableContents(this))
{
    setTitle(Localization::text("tab.title.settings"));
    setTintColor(tint());
}

// The same tint colours the screen and every sheet, dialog and alert it presents.
QColor SettingsVC::tint() const
{
    return NamedColors::shared().color(QStringLiteral("habitColor1"));
}

// The rows are built on load, then again on every language change. Passing this as the
// connection's context drops the connection when the screen is destroyed.
void SettingsVC::viewDidLoad()
{
    buildRows();
    // Another screen (or a second settings page) may change the language too.
    connect(&AppLanguage::shared(), &AppLanguage::languageChanged, this, &SettingsVC::buildRows);
}

// Only 2 reads as Monday, and every other value reads as Sunday. For example, 2 gives Monday, 1
// gives Sunday, and 5 is logged and then shown as Sunday.
QString SettingsVC::weekdayText(int storedValue)
{
    if (storedValue < 0 || storedValue > 2)
        CrashReporter::log(QStringLiteral("SettingsVC: firstDayOfTheWeek is %1, can't be other than monday or "
                                          "sunday; read as sunday")
                               .arg(storedValue));
    return Localization::text(storedValue == 2 ? "settings.weekday.monday" : "settings.weekday.sunday");
}

// A non-empty code is shown by its own native name. An empty code is the system choice: the
// "settings.language.system" text, filled with nativeName of that empty code.
QString SettingsVC::languageChoiceName(const QString& code)
{
    if (!code.isEmpty())
        return AppLanguage::nativeName(code);
    return Localization::text("settings.language.system").arg(AppLanguage::nativeName(code));
}

// The title is set again so that a rebuild after a language change also shows the title in the new
// language.
void SettingsVC::buildRows()
{
    setTitle(Localization::text("tab.title.settings"));
    // run and flip turn a member-function pointer into a closure that checks the weak pointer
    // before calling, so a row action that fires after the screen is destroyed does nothing.
    QPointer<SettingsVC> self(this);
    const auto run = [self](void (SettingsVC::*action)()) {
        return [self, action] {
            if (self)
                (self.data()->*action)();
        };
    };
    const auto flip = [self](void (SettingsVC::*action)(bool)) {
        return [self, action](bool value) {
            if (self)
                (self.data()->*action)(value);
        };
    };
    // Only the authorized status shows the switch as on; every other status shows it as off.
    const bool notificationsOn =
        UserNotificationCenter::current().authorizationStatus() == UserNotificationCenter::AuthorizationStatus::authorized;

    QList<TableSection> sections;
    // Each row's fields go in TableRow order: key, title, detail, icon, iconColor, isSwitch,
    // value, action, onChange, with spokenDetail left at its default. Navigation rows carry an
    // action and no onChange, and the two switch rows carry the reverse.
    sections.append(TableSection{{}, {}, {
        {QStringLiteral("weekday"), Localization::text("settings.weekday"), weekdayText(Preferences::firstDayOfTheWeek()),
         QStringLiteral("settings-week-day"), {}, false, false, run(&SettingsVC::openWeekdaySheet), {}},
        {QStringLiteral("currency"), Localization::text("settings.currency"), Preferences::userCurrency(),
         QStringLiteral("settings-currency"), {}, false, false, run(&SettingsVC::openCurrencySheet), {}},
        {QStringLiteral("summaryTitle"), Localization::text("settings.summary.title"), Preferences::summaryTitle(),
         QStringLiteral("settings-title"), {}, false, false, run(&SettingsVC::openTitleDialog), {}},
        {QStringLiteral("language"), Localization::text("settings.language"), languageChoiceName(Preferences::appLanguage()),
         QStringLiteral("settings-language"), {}, false, false, run(&SettingsVC::openLanguageSheet), {}},
        {QStringLiteral("notifications"), Localization::text("settings.notifications"), {},
         QStringLiteral("notification-permission"), {}, true, notificationsOn, {}, flip(&SettingsVC::setNotificationsEnabled)},
        {QStringLiteral("privacyLock"), Localization::text("settings.privacy.lock"), {},
         QStringLiteral("settings-privacy-lock"), {}, true, Preferences::isPassCodeEnabled(), {},
         flip(&SettingsVC::setPrivacyLockEnabled)},
    }});
    sections.append(TableSection{{}, {}, {
        {QStringLiteral("export"), Localization::text("settings.export"), {}, QStringLiteral("settings-export"), {},
         false, false, run(&SettingsVC::exportData), {}},
        {QStringLiteral("restore"), Localization::text("settings.restore"), {}, QStringLiteral("settings-restore"), {},
         false, false, run(&SettingsVC::restoreData), {}},
    }});
    sections.append(TableSection{{}, {}, {
        {QStringLiteral("instagram"), Localization::text("settings.instagram"), {}, QStringLiteral("settings-instagram"),
         {}, false, false, run(&SettingsVC::openSocialMediaPage), {}},
    }});
    sections.append(TableSection{{}, {}, {
        {QStringLiteral("share"), Localization::text("settings.share"), {}, QStringLiteral("settings-share"), {}, false,
         false, run(&SettingsVC::shareApp), {}},
        {QStringLiteral("feedback"), Localization::text("settings.feedback"), {}, QStringLiteral("settings-feedback"), {},
         false, false, run(&SettingsVC::sendFeedback), {}},
    }});
    // Replaces all four sections at once; setSections emits contentsChanged, so the view redraws
    // them whole.
    m_contents->setSections(sections);
}

// Sunday stores 1 and Monday stores 2, which matches weekdayText, where only 2 reads as Monday.
void SettingsVC::openWeekdaySheet()
{
    QPointer<SettingsVC> self(this);
    auto* sheet = new AlertController(Localization::text("settings.weekday"), QString(),
                                      AlertController::actionSheetStyle);
    const auto choose = [self](int value) {
        return [self, value] {
            // The choice is stored even when the screen has gone; only the rebuild needs the
            // screen.
            Preferences::setFirstDayOfTheWeek(value);
            if (self)
                self->buildRows();
        };
    };
    sheet->addAction(Localization::text("settings.weekday.sunday"), AlertAction::defaultStyle, choose(1));
    sheet->addAction(Localization::text("settings.weekday.monday"), AlertAction::defaultStyle, choose(2));
    // Cancel has no handler, so it closes the sheet and changes nothing.
    sheet->addAction(Localization::text("button.cancel"), AlertAction::cancel);
    sheet->setTintColor(tint());
    Haptics::shared().play(Haptics::light);
    present(sheet);
}

void SettingsVC::openCurrencySheet()
{
    QPointer<SettingsVC> self(this);
    // The picker opens on the stored currency. The chosen code is stored even if the screen has
    // gone, and the row then shows it after the rebuild.
    ActionSheet::showCurrencyPicker(this, Localization::text("title.alert.currency.picker"),
                                    Preferences::userCurrency(), [self](const QString& code) {
                                        Preferences::setUserCurrency(code);
                                        if (self)
                                            self->buildRows();
                                    });
}

void SettingsVC::openTitleDialog()
{
    QPointer<SettingsVC> self(this);
    // The dialog opens with the stored title filled in and fully selected, so typing replaces it.
    auto* dialog = new TextInputDialog(
        Localization::text("settings.summary.title"), QString(), Localization::text("button.cancel"),
        Localization::text("button.save"), TextValidationRule::nonEmpty(),
        [title = Preferences::summaryTitle(), tint = tint().name()](TextInputDialog& field) {
            AlertDialog::configureNameField(field, title, TextInputDialog::words);
            field.setTintColor(tint);
            AlertDialog::selectAllText(field);
        },
        [self](const TextInputResult& result) {
            // The rule refuses an empty text, but a text of spaces alone trims to empty and is
            // dropped here. A cancel, or any kind other than ok, also keeps the old title.
            const QString title = result.text.trimmed();
            if (result.kind != TextInputResult::Kind::ok || title.isEmpty())
                return;
            Preferences::setSummaryTitle(title);
            if (self)
                self->buildRows();
        });
    Haptics::shared().play(Haptics::light);
    present(AlertDialog::alert(dialog));
}

void SettingsVC::openLanguageSheet()
{
    QPointer<SettingsVC> self(this);
    auto* sheet = new AlertController(Localization::text("settings.language"), QString(),
                                      AlertController::actionSheetStyle);
    // One action per entry of AppLanguage::choices, each capturing its own code. An empty code in
    // that list is named through languageChoiceName as the system choice.
    for (const QString& code : AppLanguage::choices())
        sheet->addAction(languageChoiceName(code), AlertAction::defaultStyle, [self, code] {
            Preferences::setAppLanguage(code);
            // Texts and formats switch now; this screen rebuilds on the change.
            AppLanguage::shared().apply(code);
            if (self)
                self->buildRows();
        });
    sheet->addAction(Localization::text("button.cancel"), AlertAction::cancel);
    sheet->setTintColor(tint());
    Haptics::shared().play(Haptics::light);
    present(sheet);
}

// Switching on marks the centre authorized and schedules goal notifications for every habit.
// Switching off marks it denied and removes each fetched habit's goal notifications.
void SettingsVC::setNotificationsEnabled(bool enabled)
{
    UserNotificationCenter& center = UserNotificationCenter::current();
    Haptics::shared().play(Haptics::light);
    if (enabled) {
        center.setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::authorized);
        GoalNotifications::scheduleNotificationsForAllHabits();
    } else {
        center.setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::denied);
        for (Habit* habit : Habit::fetchHabits())
            GoalNotifications::removeGoalNotifications(habit);
    }
    // The rebuild reads the status back, so the switch shows what the centre now holds.
    buildRows();
}

void SettingsVC::setPrivacyLockEnabled(bool enabled)
{
    // Turned on only when the password can be checked, or the next start would lock the
    // user out for good.
    if (enabled && policyCheck() && !policyCheck()()) {
        auto* alert = new AlertController(Localization::text("settings.privacy.lock.unavailable.title"),
                                          Localization::text("settings.privacy.lock.unavailable"),
                                          AlertController::alertStyle);
        alert->addAction(Localization::text("button.ok"), AlertAction::defaultStyle);
        alert->setTintColor(tint());
        Haptics::shared().play(Haptics::error);
        present(alert);
        // Preferences is untouched, so the rebuild puts the switch back to off.
        buildRows();
        return;
    }
    Haptics::shared().play(Haptics::light);
    // The lock covers the window from the next start or when the app leaves the front.
    Preferences::setPassCodeEnabled(enabled);
    buildRows();
}

void SettingsVC::openSocialMediaPage()
{
    Haptics::shared().play(Haptics::light);
    // AppLinks holds the address as Latin-1 text, which becomes a QUrl for the system opener.
    UrlOpener::open(QUrl(QString::fromLatin1(AppLinks::socialMediaPage)));
}

void SettingsVC::exportData()
{
    // This screen is passed as the screen that DataTransfer works over.
    DataTransfer::exportData(this);
}

void SettingsVC::restoreData()
{
    DataTransfer::restoreData(this);
}

void SettingsVC::shareApp()
{
    Haptics::shared().play(Haptics::light);
    // With no share hook set, only the haptic plays.
    if (appSharing())
        appSharing()(this);
}

void SettingsVC::sendFeedback()
{
    const QString address = QString::fromLatin1(AppLinks::feedbackEmail);
    const QUrl link = FeedbackMail::mailtoLink(address, FeedbackMail::subject(), FeedbackMail::body());
    // A desktop has no mail composer of its own: the desktop's mail program takes the link.
    if (!link.isValid() || UrlOpener::open(link))
        return;
    auto* alert = new AlertController(Localization::text("error.generic.title"),
                                      Localization::text("error.generic.description") + QStringLiteral("\n\n")
                                          + Localization::text("message.alert.mail.unavailable").arg(address),
                                      AlertController::alertStyle);
    // Lets the user copy the address and write from any mail program. No clipboard means nothing
    // is copied.
    alert->addAction(Localization::text("button.copy.address"), AlertAction::defaultStyle, [address] {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(address);
    });
    // OK is the preferred action, so it is the alert's default choice.
    alert->setPreferredAction(alert->addAction(Localization::text("button.ok"), AlertAction::defaultStyle));
    alert->setTintColor(tint());
    Haptics::shared().play(Haptics::light);
    present(alert);
}
