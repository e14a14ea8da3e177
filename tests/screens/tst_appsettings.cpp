/*
 * Drives the settings screen through a ScreenHarness. Each test opens the habit list, presses its
 * settings button, and then reads or acts on the SettingsVC table rows by their keys. init resets
 * the locale, the app language, the clock and the haptics. It also installs a URL handler that
 * records every link and answers with openerWorks, so rows that open links can be checked or made
 * to fail. cleanup removes that handler and both SettingsVC hooks before dropping the harness. The
 * checks cover stored Preferences, row details, alerts answered by button title, and side effects
 * such as localized formats, pending notifications and the clipboard.
 */
#include "AlertController.h"
#include "AppLanguage.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "CurrencyPickerModel.h"
#include "DateFormats.h"
#include "FeedbackMail.h"
#include "GoalNotifications.h"
#include "Habit.h"
#include "HabitCell.h"
#include "HabitListModel.h"
#include "Haptics.h"
#include "HabitCreation.h"
#include "HabitTemplate.h"
#include "Localization.h"
#include "MainVC.h"
#include "MoneyManager.h"
#include "NamedColors.h"
#include "NavigationController.h"
#include "Preferences.h"
#include "ScreenHarness.h"
#include "SettingsVC.h"
#include "TableContents.h"
#include "TextInputDialog.h"
#include "UrlOpener.h"
#include "UserNotificationCenter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QUrlQuery>

namespace {
// A fixed local time, handed to Clock in init, so every value measured from now is the same on
// each run.
const QDateTime now(QDate(2026, 12, 13), QTime(14, 37), Qt::LocalTime);
using Status = UserNotificationCenter::AuthorizationStatus;
}

// The app's settings from the list's toolbar: each row stores its value and shows it again;
// the language speaks at once; the lock is turned on only when it can be opened again; the
// feedback goes out as a mail link.
class TestAppSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenHarness> harness;
    // The URLs given to UrlOpener during the current test, in order, as collected by the handler
    // installed in init.
    QList<QUrl> opened;
    // The answer the test handler gives back to UrlOpener. Setting it to false makes opening a
    // link fail, which sends the feedback row to its fallback alert.
    bool openerWorks = true;

    // Opens the root list and presses its settings button. settle lets the push finish, so that
    // top<SettingsVC>() returns the new screen and not null.
    SettingsVC* openSettings()
    {
        harness->openRoot();
        auto* list = harness->top<MainVC>();
        list->onSettingsButtonPressed();
        ScreenHarness::settle();
        return harness->top<SettingsVC>();
    }
    // Returns the row's detail text, or a marker when no row has that key. A missing row then
    // fails the comparison with a readable value instead of a null dereference.
    static QString detail(SettingsVC* screen, const char* key)
    {
        const TableRow* row = screen->contents()->row(QLatin1String(key));
        return row ? row->detail : QStringLiteral("<no row>");
    }
    // Returns true only for an existing switch row that is on. A missing row or a non-switch row
    // reads as off.
    static bool switchValue(SettingsVC* screen, const char* key)
    {
        const TableRow* row = screen->contents()->row(QLatin1String(key));
        return row && row->isSwitch && row->value;
    }
    // Calls sync first, so that requests added or removed by the switch are counted.
    static int pendingCount()
    {
        UserNotificationCenter::current().sync();
        return int(UserNotificationCenter::current().pendingNotificationRequests().size());
    }

private slots:
    // A fresh harness for every test. Applying an empty language code selects the system language,
    // which here resolves to English.
    void init()
    {
        harness = std::make_unique<ScreenHarness>();
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        AppLanguage::shared().apply(QString());
        Clock::setNow(now);
        Haptics::shared().clear();
        opened.clear();
        openerWorks = true;
        // Every link the screen tries to open is recorded here, and the outcome follows
        // openerWorks at the moment of the call.
        UrlOpener::setHandlerForTesting([this](const QUrl& url) {
            opened << url;
            return openerWorks;
        });
    }
    // Empty functions put the default behaviour back, so hooks from one test never leak into the
    // next.
    void cleanup()
    {
        UrlOpener::setHandlerForTesting({});
        SettingsVC::setCanEvaluatePolicy({});
        SettingsVC::setShareApp({});
        harness.reset();
    }

    void openedFromTheToolbar()
    {
        SettingsVC* settings = openSettings();
        QVERIFY(settings);
        QCOMPARE(settings->title(), QStringLiteral("Settings"));
        QCOMPARE(settings->tintColor(), NamedColors::shared().color(QStringLiteral("habitColor1")));
        QStringList keys;
        // Keys are collected across all sections in display order, so the comparison fixes the
        // order of the rows as well as their set.
        for (const TableSection& section : settings->contents()->tableSections())
            for (const TableRow& row : section.rows)
                keys << row.key;
        QCOMPARE(keys, (QStringList{"weekday", "currency", "summaryTitle", "language", "notifications",
                                    "privacyLock", "export", "restore", "instagram", "share", "feedback"}));
        QCOMPARE(detail(settings, "summaryTitle"), QStringLiteral("Summary"));
        QCOMPARE(detail(settings, "language"), QStringLiteral("System language (English)"));
    }

    // A stored 0 means never set and reads as Sunday. Picking Monday stores 2 and picking Sunday
    // stores 1, so the stored values match the numbering that firstWeekday returns.
    void sundayByDefaultMondayOnChoice()
    {
        SettingsVC* settings = openSettings();
        QCOMPARE(Preferences::firstDayOfTheWeek(), 0);
        QCOMPARE(detail(settings, "weekday"), QStringLiteral("Sunday"));
        QCOMPARE(DateFormats::firstWeekday(), 1);
        settings->contents()->activate(QStringLiteral("weekday"));
        QVERIFY(harness->alert() && harness->alert()->isActionSheet());
        QVERIFY(harness->answerAlert(QStringLiteral("Monday")));
        QCOMPARE(Preferences::firstDayOfTheWeek(), 2);
        QCOMPARE(detail(settings, "weekday"), QStringLiteral("Monday"));
        // The overview's calendars start their weeks on it.
        QCOMPARE(DateFormats::firstWeekday(), 2);
        // weekdaySymbols(2) starts the list at Monday, so its first short symbol is "Mon".
        QCOMPARE(DateFormats::weekdaySymbols(2).constFirst(), QStringLiteral("Mon"));
        settings->contents()->activate(QStringLiteral("weekday"));
        QVERIFY(harness->answerAlert(QStringLiteral("Sunday")));
        QCOMPARE(Preferences::firstDayOfTheWeek(), 1);
        QCOMPARE(DateFormats::firstWeekday(), 1);
    }

    // Only 0, 1 and 2 are expected values. Every other stored number, including 3, must be logged
    // and then read as Sunday.
    void damagedWeekdayReadsAsSunday_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("logged");
        QTest::newRow("never set") << 0 << false;
        QTest::newRow("sunday") << 1 << false;
        QTest::newRow("three") << 3 << true;
        QTest::newRow("large") << 99 << true;
        QTest::newRow("negative") << -1 << true;
    }

    void damagedWeekdayReadsAsSunday()
    {
        QFETCH(int, stored);
        QFETCH(bool, logged);
        Preferences::setFirstDayOfTheWeek(stored);
        // The recent log is cleared so that only the lines written while this screen opens are
        // searched.
        CrashReporter::clearRecent();
        SettingsVC* settings = openSettings();
        QCOMPARE(detail(settings, "weekday"), QStringLiteral("Sunday"));
        // The log line must carry the stored number itself. For example, a stored 99 must produce
        // "firstDayOfTheWeek is 99".
        const bool found = CrashReporter::recentLines().join(QLatin1Char('\n')).contains(
            QStringLiteral("firstDayOfTheWeek is %1").arg(stored));
        QCOMPARE(found, logged);
        QCOMPARE(DateFormats::firstWeekday(), 1);
    }

    void currencyAndTitle()
    {
        SettingsVC* settings = openSettings();
        settings->contents()->activate(QStringLiteral("currency"));
        auto* codes = qobject_cast<CurrencyPickerModel*>(harness->alert()->contentObject());
        QVERIFY(codes);
        // The picker row is chosen by the index of "EUR" in the model's own code list, so the test
        // does not depend on the list's order.
        codes->setSelectedRow(int(codes->codes().indexOf(QStringLiteral("EUR"))));
        QVERIFY(harness->answerAlert(QStringLiteral("Save")));
        QCOMPARE(Preferences::userCurrency(), QStringLiteral("EUR"));
        QCOMPARE(detail(settings, "currency"), QStringLiteral("EUR"));

        settings->contents()->activate(QStringLiteral("summaryTitle"));
        auto* dialog = qobject_cast<TextInputDialog*>(harness->alert()->contentObject());
        QVERIFY(dialog);
        QCOMPARE(dialog->text(), QStringLiteral("Summary"));
        QVERIFY(dialog->selectsAllOnShow());
        // An empty title disables OK, so a blank summary title can never be saved.
        dialog->setText(QString());
        QVERIFY(!dialog->isOkEnabled());
        dialog->setText(QStringLiteral("Quitting"));
        QVERIFY(harness->answerAlert(QStringLiteral("Save")));
        QCOMPARE(Preferences::summaryTitle(), QStringLiteral("Quitting"));
        QCOMPARE(detail(settings, "summaryTitle"), QStringLiteral("Quitting"));
    }

    void listTitleFollowsOnTheWayBack()
    {
        HabitTemplate sugar(Predefined::sugar);
        sugar.lastUsedDate = now.addDays(-1);
        HabitCreation::create(&sugar);
        CoreDataStack::shared().saveContext();
        SettingsVC* settings = openSettings();
        // The title is changed in Preferences, not through the screen. The list can only show it
        // if it rereads the value when it reappears after the pop.
        Preferences::setSummaryTitle(QStringLiteral("Quitting"));
        settings->navigationController()->popViewController();
        ScreenHarness::settle();
        QCOMPARE(harness->top<MainVC>()->title(), QStringLiteral("Quitting"));
    }

    // Each row gives a language code, its name as listed on the sheet, and the expected
    // translations of the settings title, of Sunday and of the list's Edit button.
    void languageSpeaksAtOnce_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("sunday");
        QTest::addColumn<QString>("edit");
        QTest::newRow("German") << "de" << "Deutsch" << "Einstellungen" << "Sonntag" << "Bearbeiten";
        QTest::newRow("French") << "fr" << "Français" << "Réglages" << "Dimanche" << "Modifier";
        QTest::newRow("Spanish") << "es" << "Español" << "Ajustes" << "Domingo" << "Editar";
        QTest::newRow("Italian") << "it" << "Italiano" << "Opzioni" << "Domenica" << "Modifica";
        QTest::newRow("Brazilian Portuguese") << "pt_BR" << "Português (Brasil)" << "Ajustes" << "Domingo"
                                              << "Editar";
    }

    void languageSpeaksAtOnce()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, sunday);
        QFETCH(QString, edit);
        HabitTemplate sugar(Predefined::sugar);
        sugar.lastUsedDate = now.addDays(-1);
        // The habit's card label is read in English before the switch, to prove that the same cell
        // is retranslated in place.
        HabitCreation::create(&sugar)->setCounterType(300);
        CoreDataStack::shared().saveContext();
        SettingsVC* settings = openSettings();
        auto* list = qobject_cast<MainVC*>(settings->navigationController()->viewControllers().constFirst());
        auto* card = qobject_cast<HabitCell*>(list->habits()->cellAt(0));
        QVERIFY(card);
        const QString englishLabel = card->counterTypeText();
        settings->contents()->activate(QStringLiteral("language"));
        AlertController* sheet = harness->alert();
        QVERIFY(sheet);
        // The sheet holds eight actions: the system entry, six languages and Cancel.
        QCOMPARE(sheet->actions().size(), 8);
        QVERIFY(harness->answerAlert(name));
        QCOMPARE(Preferences::appLanguage(), code);
        QCOMPARE(Localization::language(), code);
        QCOMPARE(QLocale().language(), QLocale(code).language());
        // Texts and formats alike, without a restart.
        QCOMPARE(settings->title(), title);
        QCOMPARE(detail(settings, "weekday"), sunday);
        QCOMPARE(detail(settings, "language"), name);
        const QString money = MoneyManager::currencyString(1234.5);
        // Formatting 1234.5 must contain the new locale's decimal separator followed by 5. In
        // German, for example, this means ",5".
        QVERIFY2(money.contains(QLocale().decimalPoint() + QLatin1Char('5')), qPrintable(money));
        QStringList toolbar;
        // Toolbar items are read through their "title" property, which is what must follow the
        // language.
        for (QObject* item : list->toolbarItems())
            toolbar << item->property("title").toString();
        QVERIFY2(toolbar.contains(edit), qPrintable(toolbar.join(u',')));
        QCOMPARE(card->counterTypeText(), Localization::text("label.timertype.abstinence"));
        QVERIFY(card->counterTypeText() != englishLabel);

        settings->contents()->activate(QStringLiteral("language"));
        // The system entry is found by its text in the language just chosen. Picking it stores an
        // empty code and brings the English texts back.
        QVERIFY(harness->answerAlert(Localization::text("settings.language.system").arg(QStringLiteral("English"))));
        QCOMPARE(Preferences::appLanguage(), QString());
        QCOMPARE(settings->title(), QStringLiteral("Settings"));
        QCOMPARE(QLocale().language(), QLocale::English);
    }

    // The sheet lists each language by its own name, whatever the app speaks now; the row
    // names the chosen one in the current language.
    void languageSheetNamesEachLanguageInItself_data()
    {
        QTest::addColumn<QString>("speaking");
        for (const char* code : {"en", "de", "fr", "es", "it", "pt_BR"})
            QTest::newRow(code) << code;
    }
    // The language is both stored and applied before the screen opens, as it would be at startup.
    void languageSheetNamesEachLanguageInItself()
    {
        QFETCH(QString, speaking);
        Preferences::setAppLanguage(speaking);
        AppLanguage::shared().apply(speaking);
        SettingsVC* settings = openSettings();
        settings->contents()->activate(QStringLiteral("language"));
        AlertController* sheet = harness->alert();
        QVERIFY(sheet);
        QStringList titles;
        for (const AlertAction* action : sheet->actions())
            titles << action->title();
        QCOMPARE(titles, (QStringList{Localization::text("settings.language.system").arg(QStringLiteral("English")),
                                      QStringLiteral("Deutsch"), QStringLiteral("English"),
                                      QStringLiteral("Español"), QStringLiteral("Français"),
                                      QStringLiteral("Italiano"), QStringLiteral("Português (Brasil)"),
                                      Localization::text("button.cancel")}));
        // The detail is the sheet title at the code's index in AppLanguage::choices(). This holds
        // only if choices() follows the sheet's order, with the system entry first: "en" sits at
        // index 2 in both.
        QCOMPARE(detail(settings, "language"), titles.at(AppLanguage::choices().indexOf(speaking)));
        AppLanguage::shared().apply(QString());
    }

    // The rows expect the following. An empty code keeps the system locale. The same language
    // keeps the system region (de in de_AT gives de_AT). Some languages take the system country
    // (en_DE, es_US, it_CH), while French in Germany falls back to fr_FR. pt_BR gives way to a
    // system pt_PT. An unknown code keeps the system locale.
    void languageChoiceLocales_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("system") << "de_AT" << "" << "de_AT";
        QTest::newRow("same language") << "de_AT" << "de" << "de_AT";
        QTest::newRow("English in Germany") << "de_DE" << "en" << "en_DE";
        QTest::newRow("German where there is none") << "en_US" << "de" << "de_DE";
        QTest::newRow("unknown code") << "en_US" << "xx" << "en_US";
        QTest::newRow("Spanish in the US") << "en_US" << "es" << "es_US";
        QTest::newRow("French in Germany") << "de_DE" << "fr" << "fr_FR";
        QTest::newRow("Brazilian in Germany") << "de_DE" << "pt_BR" << "pt_BR";
        QTest::newRow("Brazilian in Portugal") << "pt_PT" << "pt_BR" << "pt_PT";
        QTest::newRow("Italian in Switzerland") << "de_CH" << "it" << "it_CH";
    }

    void languageChoiceLocales()
    {
        QFETCH(QString, system);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QCOMPARE(AppLanguage::localeFor(code, QLocale(system)).name(), expected);
    }

    void notificationSwitch()
    {
        HabitTemplate smoking(Predefined::smoking);
        smoking.lastUsedDate = now.addDays(-5);
        HabitCreation::create(&smoking);
        CoreDataStack::shared().saveContext();
        SettingsVC* settings = openSettings();
        QVERIFY(!switchValue(settings, "notifications"));
        QVERIFY(settings->contents()->flip(QStringLiteral("notifications"), true));
        QCOMPARE(UserNotificationCenter::current().authorizationStatus(), Status::authorized);
        QVERIFY(switchValue(settings, "notifications"));
        // QTRY polls because the requests may arrive after flip returns. With a single habit, the
        // count must reach GoalNotifications::maxPerHabit.
        QTRY_COMPARE(pendingCount(), GoalNotifications::maxPerHabit);
        // Turning the switch off must set the status to denied and remove every pending request.
        settings->contents()->flip(QStringLiteral("notifications"), false);
        QCOMPARE(UserNotificationCenter::current().authorizationStatus(), Status::denied);
        QVERIFY(!switchValue(settings, "notifications"));
        QCOMPARE(pendingCount(), 0);
    }

    void privacyLock_data()
    {
        QTest::addColumn<bool>("checkable");
        QTest::newRow("the password can be checked") << true;
        QTest::newRow("it cannot") << false;
    }

    // The hook decides whether the password can be checked. When it can, the lock turns on and
    // nothing is presented. When it cannot, the preference stays off, an alert explains why and
    // the error haptic plays.
    void privacyLock()
    {
        QFETCH(bool, checkable);
        SettingsVC::setCanEvaluatePolicy([checkable] { return checkable; });
        SettingsVC* settings = openSettings();
        // The count is taken before the flip, to show that turning the lock on presents no screen.
        const int presentedBefore = int(harness->shell().presentedViewControllers().size());
        QVERIFY(!switchValue(settings, "privacyLock"));
        settings->contents()->flip(QStringLiteral("privacyLock"), true);
        QCOMPARE(Preferences::isPassCodeEnabled(), checkable);
        QCOMPARE(switchValue(settings, "privacyLock"), checkable);
        if (checkable) {
            // Nothing covers the window now: the lock engages on leaving the front or the next start.
            QCOMPARE(int(harness->shell().presentedViewControllers().size()), presentedBefore);
            QCOMPARE(harness->top<SettingsVC>(), settings);
            settings->contents()->flip(QStringLiteral("privacyLock"), false);
            QVERIFY(!Preferences::isPassCodeEnabled());
        } else {
            QVERIFY(harness->alert());
            QCOMPARE(harness->alert()->title(), QStringLiteral("Privacy lock unavailable"));
            QVERIFY(Haptics::shared().played().contains(Haptics::error));
        }
    }

    void socialPageAndSharing()
    {
        int shared = 0;
        SettingsVC* settings = openSettings();
        // The hook is set after the screen opens, so it can capture the screen and check that
        // sharing is presented from it.
        SettingsVC::setShareApp([&shared, settings](ViewController* from) {
            QCOMPARE(from, settings);
            ++shared;
        });
        // The social row goes through UrlOpener, so exactly one https link must be recorded.
        settings->contents()->activate(QStringLiteral("instagram"));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.constFirst().scheme(), QStringLiteral("https"));
        settings->contents()->activate(QStringLiteral("share"));
        QCOMPARE(shared, 1);
    }

    void feedbackMailLink()
    {
        SettingsVC* settings = openSettings();
        settings->contents()->activate(QStringLiteral("feedback"));
        QCOMPARE(opened.size(), 1);
        const QUrl link = opened.constFirst();
        QCOMPARE(link.scheme(), QStringLiteral("mailto"));
        QCOMPARE(link.path(), QStringLiteral("feedback@brevant.app"));
        // The subject and body are read fully decoded and must equal what FeedbackMail builds. The
        // body must keep its device and version framing.
        const QUrlQuery query(link);
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), FeedbackMail::subject());
        const QString body = query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
        QCOMPARE(body, FeedbackMail::body());
        QVERIFY(body.startsWith(QStringLiteral("Device Info: \n ")));
        QVERIFY(body.contains(QStringLiteral(" \n App Version: ")));
        QVERIFY(!harness->alert());
    }

    void mailLinkKeepsEveryCharacter()
    {
        const QString body = QStringLiteral("Device Info: \n AT&T a=b?c #1 100% \n App Version: 1.0");
        const QUrl link = FeedbackMail::mailtoLink(QStringLiteral("a@b.c"), QStringLiteral("Brevant & Co"), body);
        QVERIFY(link.isValid());
        const QUrlQuery query(link);
        QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), body);
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Brevant & Co"));
        // The body holds &, =, ?, # and %, which would split or end the query if left unencoded.
        // Exactly two items proves that nothing leaked into extra items.
        QCOMPARE(query.queryItems().size(), 2);
    }

    // When the opener reports failure, a generic error alert names the address and offers a button
    // that copies it to the clipboard.
    void noMailProgramOffersTheAddress()
    {
        openerWorks = false;
        SettingsVC* settings = openSettings();
        settings->contents()->activate(QStringLiteral("feedback"));
        AlertController* alert = harness->alert();
        QVERIFY(alert);
        QCOMPARE(alert->title(), Localization::text("error.generic.title"));
        QVERIFY(alert->message().contains(QStringLiteral("feedback@brevant.app")));
        QVERIFY(harness->answerAlert(QStringLiteral("Copy address")));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("feedback@brevant.app"));
    }
};

// QTEST_MAIN builds a main that runs every private slot. The moc include supplies the meta-object
// for a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
