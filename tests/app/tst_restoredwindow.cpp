/*
 * Qt Test cases that drive a SceneDelegate's window in four situations: a restore from an exported
 * archive, a launch whose views were prepared before the app delegate finished, a start that
 * repaired its store, and a store with one flipped byte. Each case builds its own TestEnvironment,
 * seeds habits through StoreFixture and the shared CoreDataStack, opens the window with
 * willConnect, and polls the outcome with QTRY macros. Three static helpers read the state: the
 * goal ids of a named habit, the identifiers of pending notifications, and the habit names shown
 * by the first controller of the root navigation stack. Every case ends by requiring that no QML
 * warning was collected; collection is switched on once in initTestCase.
 */
#include "AppDataArchive.h"
#include "AlertController.h"
#include "AppDelegate.h"
#include "ArchiveReader.h"
#include "CoreDataStack.h"
#include "DataTransfer.h"
#include "GoalNotifications.h"
#include "Goal.h"
#include "Habit.h"
#include "Localization.h"
#include "LockState.h"
#include "MainNavController.h"
#include "MainVC.h"
#include "NavigationController.h"
#include "PreferenceStore.h"
#include "Preferences.h"
#include "QmlModules.h"
#include "QuickTestSupport.h"
#include "SqliteDatabase.h"
#include "SceneDelegate.h"
#include "StoreFixture.h"
#include "StoreProbe.h"
#include "TestEnvironment.h"
#include "UserNotificationCenter.h"
#include "WidgetCenter.h"
#include "WindowShell.h"

#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// After a restore the running app shows the restored data: the list is built again on the
// store read afresh, the goal notifications are those of the restored habits, the widget is
// asked to reload, and the restored language speaks.
class TestRestoredWindow : public QObject {
    Q_OBJECT

    static QStringList goalIds(const QString& habitName)
    {
        // Every fetched habit with a matching name contributes its goals, so two habits sharing a
        // name give one combined list; each UUID is written without braces and upper-cased, the
        // form the pending notification identifiers are compared against.
        QStringList ids;
        for (Habit* habit : Habit::fetchHabits())
            if (habit->name() == habitName)
                for (const Goal* goal : habit->goals())
                    ids << goal->id().toString(QUuid::WithoutBraces).toUpper();
        return ids;
    }
    static QStringList pending()
    {
        // Read afresh on every call, so each retry of a QTRY macro sees the current pending
        // requests.
        UserNotificationCenter::current().sync();
        QStringList ids;
        for (const NotificationRequest& request : UserNotificationCenter::current().pendingNotificationRequests())
            ids << request.identifier;
        return ids;
    }
    static QStringList listNames(SceneDelegate& scene)
    {
        // Either cast yields null when the root or its first controller has another type, and
        // value(0) yields null on an empty stack; the result is then an empty list, which
        // QTRY_COMPARE keeps retrying instead of failing on a null pointer.
        auto* nav = qobject_cast<NavigationController*>(scene.shell()->rootViewController());
        auto* list = nav ? qobject_cast<MainVC*>(nav->viewControllers().value(0)) : nullptr;
        QStringList names;
        if (list)
            for (Habit* habit : list->habitsInOrder())
                names << habit->name();
        return names;
    }

private slots:
    void initTestCase()
    {
        // Runs once before every case, so the modules, the Material style and warning collection
        // are in place before any window is made.
        QmlModules::import();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QuickTestSupport::collectWarnings();
    }

    void everythingFollowsTheRestoredData()
    {
        TestEnvironment env;
        Localization::configure(QLocale(QStringLiteral("en_US")));
        Preferences::setOnboardingShown(true);
        UserNotificationCenter::current().setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::authorized);
        QTemporaryDir files;
        // The export file lives in the temporary directory and is removed with it when the test
        // ends.
        const QString file = files.filePath(QStringLiteral("new.brevant"));

        // The file holds "Coffee" and speaks German; the app has "Smoking" in English.
        ObjectContext& context = CoreDataStack::shared().context();
        // Their one goal (a day) lies ahead, so each has a pending notification.
        StoreFixture::habit(context, QStringLiteral("Coffee"), 0)->setLastUseDateOnCreation(QDateTime::currentDateTimeUtc());
        CoreDataStack::shared().saveContext();
        Preferences::setAppLanguage(QStringLiteral("de"));
        Error error;
        // The archive now holds "Coffee" and the language "de".
        QVERIFY(AppDataArchive::exportTo(file, &error));
        // The app's state is then made to differ from the archive in habit and language, so each
        // check after the restore can tell the two apart.
        for (Habit* habit : Habit::fetchHabits())
            context.deleteObject(habit);
        StoreFixture::habit(context, QStringLiteral("Smoking"), 0)->setLastUseDateOnCreation(QDateTime::currentDateTimeUtc());
        CoreDataStack::shared().saveContext();
        Preferences::setAppLanguage(QStringLiteral("en"));

        SceneDelegate scene;
        scene.willConnect();
        QVERIFY(scene.window());
        // Baseline before the restore: the list shows only the app's own habit.
        QCOMPARE(listNames(scene), QStringList{QStringLiteral("Smoking")});
        GoalNotifications::scheduleNotificationsForAllHabits();
        // Goal ids taken before the restore show that the first pending notification belongs to
        // "Smoking".
        const QStringList oldGoals = goalIds(QStringLiteral("Smoking"));
        QTRY_VERIFY(!pending().isEmpty() && oldGoals.contains(pending().first()));
        // Removing the request file means its presence at the end can only come from the reload
        // asked for after the restore.
        QFile::remove(WidgetCenter::requestFilePath());

        // The restore runs in steps: prepare reads the archive into the restorer's working copy
        // and returns a summary, decide and restoreRecords replace the records, finish writes the
        // summary's preferences into the preference suite, and followRestoredData makes the open
        // scene pick everything up.
        const DataRestorer restorer = AppDataArchive::restorer();
        const ArchiveReader::Result checked = ArchiveReader::prepare(file, restorer.workingCopyPath());
        QVERIFY(checked.summary);
        // The && stops at a failing decide, so restoreRecords is not reached and error holds
        // decide's failure.
        QVERIFY(restorer.decide(&error) && restorer.restoreRecords(&error));
        QVERIFY(restorer.finish(PreferenceStore::suite(), checked.summary->preferences, &error));
        scene.followRestoredData();

        // Polled, since the list is rebuilt after followRestoredData returns rather than within
        // it.
        QTRY_COMPARE(listNames(scene), QStringList{QStringLiteral("Coffee")});
        const QStringList newGoals = goalIds(QStringLiteral("Coffee"));
        QVERIFY(!newGoals.isEmpty());
        QTRY_VERIFY(!pending().isEmpty());
        // Any pending identifier left over from "Smoking" fails here, with that identifier
        // printed.
        for (const QString& id : pending())
            QVERIFY2(newGoals.contains(id), qPrintable(id));
        QVERIFY(QFile::exists(WidgetCenter::requestFilePath()));
        // The German word shows the restored language "de" replaced the "en" set before the
        // restore.
        QCOMPARE(Localization::text("backup.restore.none"), QStringLiteral("keine"));
        QVERIFY2(QuickTestSupport::warnings().isEmpty(), qPrintable(QuickTestSupport::warnings().join(u'\n')));
    }

    // A launch compiles the first views while it opens the store and applies the language:
    // the window made from them shows the store's habits, in that language.
    void aWindowFromPreparedViewsShowsTheList()
    {
        TestEnvironment env;
        Localization::configure(QLocale(QStringLiteral("en_US")));
        Preferences::setOnboardingShown(true);
        Preferences::setAppLanguage(QStringLiteral("de"));
        // The habit and the language "de" are stored before anything of the scene exists.
        StoreFixture::habit(CoreDataStack::shared().context(), QStringLiteral("Coffee"), 0)
            ->setLastUseDateOnCreation(QDateTime::currentDateTimeUtc());
        CoreDataStack::shared().saveContext();

        SceneDelegate scene;
        // The order under test: views are prepared first, then the app delegate finishes
        // launching, then the scene connects and builds its window from the prepared views.
        scene.prepareViews();
        AppDelegate appDelegate;
        QVERIFY(appDelegate.didFinishLaunching());
        scene.willConnect();
        QVERIFY(scene.window());
        QQuickItem* content = scene.window()->contentItem();
        QTRY_VERIFY(QuickTestSupport::findItemShowing(content, QStringLiteral("Coffee")));
        // The string table is checked on its own first, so a failure on the next line points at
        // the window and not at the language.
        QCOMPARE(Localization::text("button.edit"), QStringLiteral("Bearbeiten"));
        QVERIFY(QuickTestSupport::findItemShowing(content, QStringLiteral("Bearbeiten")));
        QVERIFY2(QuickTestSupport::warnings().isEmpty(), qPrintable(QuickTestSupport::warnings().join(u'\n')));
    }

    // A start that found parts of an export file in the store (a failed restore of an older
    // version) removes them and offers the latest backup over the window; a start that found
    // nothing to remove offers nothing.
    void aRepairedStoreOffersTheLatestBackup_data()
    {
        // damaged adds an export-file leftover to the store before the start; locked puts the
        // privacy cover on before the queued offer can run.
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<bool>("locked");
        QTest::newRow("repaired") << true << false;
        QTest::newRow("repaired, behind the lock") << true << true;
        QTest::newRow("ordinary start") << false << false;
    }
    void aRepairedStoreOffersTheLatestBackup()
    {
        QFETCH(bool, damaged);
        QFETCH(bool, locked);
        TestEnvironment env;
        Localization::configure(QLocale(QStringLiteral("en_US")));
        Preferences::setOnboardingShown(true);
        StoreFixture::habit(CoreDataStack::shared().context(), QStringLiteral("Before"), 0);
        CoreDataStack::shared().saveContext();
        Error error;
        // A backup is made while the store is whole; its file name must later appear in the
        // offer's message.
        const QString backup = AppDataArchive::restorer().backUpCurrentData(AppDataArchive::userPreferences(), &error);
        QVERIFY(!backup.isEmpty());
        if (damaged) {
            const QString store = env.storePath();
            // The shared stack is reset before the store file is opened directly, and relaunch
            // then starts from the altered file.
            CoreDataStack::resetSharedForTesting();
            auto db = SqliteDatabase::open(store, SqliteDatabase::OpenMode::ExistingOnly, &error);
            // A view named BrevantPreferences in the store is the kind of export-file leftover the
            // start removes and reports.
            QVERIFY(db && db->exec("CREATE VIEW BrevantPreferences AS SELECT 'a' AS key"));
            // The handle is closed before the relaunch reopens the store.
            db.reset();
            TestEnvironment::relaunch();
        }

        SceneDelegate scene;
        scene.willConnect();
        QVERIFY(scene.window());
        // Covered before the queued offer runs: it waits for the unlock.
        QObject cover;
        if (locked)
            LockState::shared().setLocked(true, &cover);
        // Matches the alert by its English title, which holds because the locale is en_US; returns
        // null while no such alert is presented.
        const auto offer = [&scene]() -> AlertController* {
            for (ViewController* presented : scene.shell()->presentedViewControllers())
                if (auto* alert = qobject_cast<AlertController*>(presented))
                    if (alert->title() == QLatin1String("Your data was repaired"))
                        return alert;
            return nullptr;
        };
        if (locked) {
            // One pass of the event queue lets the queued offer run; while the cover is on it must
            // still be absent.
            QCoreApplication::processEvents();
            QVERIFY(!offer());
            LockState::shared().setLocked(false, &cover);
        }
        if (damaged) {
            // Polled, since the offer is queued behind the window's creation.
            QTRY_VERIFY(offer());
            QVERIFY(offer()->message().contains(QFileInfo(backup).fileName()));
        } else {
            // The offer is queued behind the window: once the queue is through, there is none.
            QCoreApplication::processEvents();
            QVERIFY(!offer());
        }
        QVERIFY2(QuickTestSupport::warnings().isEmpty(), qPrintable(QuickTestSupport::warnings().join(u'\n')));
    }

    // A store found damaged (as it opens, or on a read later) shows the store dialog, takes no
    // more saves, and offers the latest backup; restoring it brings the list back.
    void aDamagedStoreOffersTheLatestBackup_data()
    {
        // header selects where the byte is flipped: offset 0, the file header, or offset 4096,
        // which the row names as a table page read later.
        QTest::addColumn<bool>("header");
        QTest::newRow("a table page, found on the first read") << false;
        QTest::newRow("the header, found as it opens") << true;
    }
    void aDamagedStoreOffersTheLatestBackup()
    {
        QFETCH(bool, header);
        TestEnvironment env;
        Localization::configure(QLocale(QStringLiteral("en_US")));
        Preferences::setOnboardingShown(true);
        ObjectContext& context = CoreDataStack::shared().context();
        // Forty habits give the file content past offset 4096 and give a count the list must show
        // again once the backup is restored.
        for (int n = 0; n < 40; ++n)
            StoreFixture::habit(context, QStringLiteral("Before %1").arg(n), n);
        CoreDataStack::shared().saveContext();
        Error error;
        QVERIFY(!AppDataArchive::restorer().backUpCurrentData(AppDataArchive::userPreferences(), &error).isEmpty());
        // Saved after the backup, so its absence after the restore shows the data came from the
        // backup.
        StoreFixture::habit(context, QStringLiteral("After the backup"), 50);
        CoreDataStack::shared().saveContext();
        // The file is edited between two relaunches; the second one opens the damaged file.
        TestEnvironment::relaunch();
        {
            QFile store(env.storePath());
            QVERIFY(store.open(QIODevice::ReadWrite));
            const qint64 at = header ? 0 : 4096;
            QVERIFY(store.seek(at));
            const QByteArray byte = store.read(1);
            QVERIFY(store.seek(at));
            // XOR with 0x55 always changes the byte, e.g. 0x53 becomes 0x06.
            store.write(QByteArray(1, char(byte.at(0) ^ 0x55)));
        }
        // The damaged file's hash is kept to show later that no save touched it.
        const QByteArray damaged = StoreProbe::fileHash(env.storePath());
        TestEnvironment::relaunch();
        // Warnings raised by the damaged relaunch are dropped; only those from the window onward
        // count at the end.
        QuickTestSupport::clearWarnings();

        SceneDelegate scene;
        // The restored handler rebuilds this scene when the restore started from the dialog
        // completes.
        DataTransfer::setRestoredHandler([&scene] { scene.followRestoredData(); });
        scene.willConnect();
        QVERIFY(scene.window());
        auto* dialog = scene.window()->findChild<QObject*>(QStringLiteral("storeErrorDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        // A non-empty backupDate shows the window knows the backup made earlier.
        QVERIFY(!scene.window()->property("backupDate").toString().isEmpty());

        // Nothing more is written into the damaged file.
        StoreFixture::habit(CoreDataStack::shared().context(), QStringLiteral("Typed into it"), 60);
        std::optional<bool> saved;
        // saved stays empty unless the callback runs before the next line, so the comparison
        // requires a callback that has already reported false.
        CoreDataStack::shared().saveContext([&](bool ok) { saved = ok; });
        QCOMPARE(saved, std::optional<bool>(false));
        QCOMPARE(StoreProbe::fileHash(env.storePath()), damaged);

        // Calls the window's restoreBackupRequested by name; invokeMethod returns false if the
        // window has no such invokable member.
        QVERIFY(QMetaObject::invokeMethod(scene.window(), "restoreBackupRequested"));
        AlertController* confirmation = nullptr;
        // The lambda is called at once on every retry and assigns the matching alert to
        // confirmation, or null until it is presented.
        QTRY_VERIFY((confirmation = [&scene]() -> AlertController* {
            for (ViewController* presented : scene.shell()->presentedViewControllers())
                if (auto* alert = qobject_cast<AlertController*>(presented))
                    if (alert->title() == Localization::text("backup.restore.confirm.title"))
                        return alert;
            return nullptr;
        }()));
        // Every action styled destructive is triggered, which is how the confirmation is accepted.
        for (int index = 0; index < confirmation->actions().size(); ++index)
            if (confirmation->actions().at(index)->style() == AlertAction::destructive)
                confirmation->trigger(index);
        QTRY_COMPARE(listNames(scene).size(), 40);
        QVERIFY(!listNames(scene).contains(QStringLiteral("After the backup")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        const QDir backups(AppDataArchive::restorer().backupDirectory());
        // Exactly one copy of the damaged store is kept under the backup directory, matching the
        // file pattern.
        QCOMPARE(backups.entryList({QStringLiteral("Brevant-damaged-*.sqlite")}, QDir::Files).size(), 1);
        saved.reset();
        StoreFixture::habit(CoreDataStack::shared().context(), QStringLiteral("Saved again"), 70);
        CoreDataStack::shared().saveContext([&](bool ok) { saved = ok; });
        // After the restore, saves are accepted again and the callback reports true.
        QCOMPARE(saved, std::optional<bool>(true));
        QVERIFY2(QuickTestSupport::warnings().isEmpty(), qPrintable(QuickTestSupport::warnings().join(u'\n')));
    }
};

QTEST_MAIN(TestRestoredWindow)
#include "tst_restoredwindow.moc"
