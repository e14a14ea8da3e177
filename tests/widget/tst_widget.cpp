// The widget's habit query and configuration, its read-only view of the store and of the
// shared preferences, its autostart entry, and the widget program following the app's saves
// from another process and leaving the app's files as they are.
#include "ChangeHabitIntent.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "HabitCell.h"
#include "HabitQuery.h"
#include "Localization.h"
#include "NamedColors.h"
#include "ObjectContext.h"
#include "PreferenceStore.h"
#include "Preferences.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"
#include "WidgetAutostart.h"
#include "WidgetController.h"
#include "WidgetSettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>
#include <sys/stat.h>

namespace {
// Inserts one habit per name through the shared stack and saves them all in one save; with three
// names the positions are 3, 2 and 1, and the habits come back in the order of the names.
QList<Habit*> makeHabits(const QStringList& names)
{
    ObjectContext& context = CoreDataStack::shared().context();
    QList<Habit*> habits;
    // The list shows the highest position first: the first name ends at the top.
    qint16 position = qint16(names.size());
    for (const QString& name : names)
        habits << StoreFixture::habit(context, name, position--);
    CoreDataStack::shared().saveContext();
    return habits;
}

QStringList names(const QList<HabitEntity>& entities)
{
    QStringList result;
    for (const HabitEntity& entity : entities)
        result << entity.name;
    return result;
}

// SHA-256 of the whole file, or an empty array when the file cannot be opened, so a missing file
// and an unreadable one compare alike.
QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Opens the store the way the widget program does.
void readAsWidget()
{
    CoreDataStack::setReadOnly(true);
}

// Every file in `dir` with its bytes' hash and its permissions.
QMap<QString, QByteArray> snapshot(const QString& dir)
{
    QMap<QString, QByteArray> files;
    // Hidden and system entries count too, so a new -wal, -shm or lock file would show; each value
    // joins the content hash and the permission bits in hex with '|', so a change of bytes or of
    // mode makes the maps differ.
    const QFileInfoList entries = QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                          QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries)
        files.insert(entry.fileName(), fileHash(entry.filePath()) + '|' +
                                           QByteArray::number(int(entry.permissions()), 16));
    return files;
}

// Runs the widget program until it has shown the widget and its habit chooser.
bool runWidget(const QString& picture)
{
    // Success needs the program to exit normally with code 0 within 60 seconds; the offscreen
    // platform lets it run without a display, and its output goes straight into the test's own.
    QProcess widget;
    widget.setProgram(QStringLiteral(BREVANT_WIDGET_EXECUTABLE));
    widget.setArguments({QStringLiteral("--widget-id"), QUuid::createUuid().toString(QUuid::WithoutBraces),
                         QStringLiteral("--grab-configuration"), picture, QStringLiteral("-platform"),
                         QStringLiteral("offscreen")});
    widget.setProcessChannelMode(QProcess::ForwardedChannels);
    widget.start();
    return widget.waitForFinished(60000) && widget.exitStatus() == QProcess::NormalExit &&
           widget.exitCode() == 0;
}

// Reads the "title" entry of each choice map, in the order the controller gives them.
QStringList choiceTitles(const WidgetController& controller)
{
    QStringList titles;
    for (const QVariant& choice : controller.habitChoices())
        titles << choice.toMap().value(QStringLiteral("title")).toString();
    return titles;
}
} // namespace

class WidgetTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function, so a test that switched to the widget's read-only mode
    // cannot leave the store or the preferences read-only for the next one.
    void cleanup()
    {
        CoreDataStack::setReadOnly(false);
        PreferenceStore::setReadOnly(false);
    }

    // On an empty store every query answer is empty or null, and the intent resolves to no habit.
    void queryWithoutHabits()
    {
        TestEnvironment environment;
        const HabitQuery query;
        QVERIFY(query.suggestedEntities().isEmpty());
        QVERIFY(query.results().isEmpty());
        QVERIFY(!query.defaultResult());
        QVERIFY(!ChangeHabitIntent().resolvedHabit());
    }

    void queryFollowsListOrder_data()
    {
        QTest::addColumn<QList<int>>("asked");
        QTest::addColumn<QStringList>("expected");
        // Indices 2 and 0 are Sugar (position 1) and Smoking (position 3); the answer comes back
        // Smoking first, by position, not in the order asked.
        QTest::newRow("reverse order answered in list order") << QList<int>{2, 0} << QStringList{"Smoking", "Sugar"};
        QTest::newRow("one") << QList<int>{1} << QStringList{"Coffee"};
        // -1 becomes a fresh random id that matches no habit.
        QTest::newRow("unknown id") << QList<int>{-1} << QStringList{};
        QTest::newRow("nothing asked") << QList<int>{} << QStringList{};
    }

    void queryFollowsListOrder()
    {
        QFETCH(QList<int>, asked);
        QFETCH(QStringList, expected);
        TestEnvironment environment;
        const QList<Habit*> habits = makeHabits({"Smoking", "Coffee", "Sugar"});
        QList<QUuid> ids;
        for (int index : asked)
            ids << (index < 0 ? QUuid::createUuid() : habits.at(index)->id());

        const HabitQuery query;
        QCOMPARE(names(query.entities(ids)), expected);
        QCOMPARE(names(query.suggestedEntities()), (QStringList{"Smoking", "Coffee", "Sugar"}));
        // The default is the habit at the top of the list, the one with the highest position.
        QCOMPARE(query.defaultResult()->name, QStringLiteral("Smoking"));
        QCOMPARE(query.defaultResult()->id, habits.first()->id());
    }

    void intentFallsBackToDefault()
    {
        TestEnvironment environment;
        const QList<Habit*> habits = makeHabits({"Smoking", "Coffee"});
        ChangeHabitIntent intent;
        // The intent holds only the id; the second call below gives another answer once Coffee is
        // deleted, so the lookup is made again on each call.
        intent.habit = HabitEntity{habits.at(1)->id(), {}};
        QCOMPARE(intent.resolvedHabit()->name, QStringLiteral("Coffee"));

        CoreDataStack::shared().context().deleteObject(habits.at(1));
        CoreDataStack::shared().saveContext();
        // With the chosen habit deleted, the intent falls back to the default habit.
        QCOMPARE(intent.resolvedHabit()->name, QStringLiteral("Smoking"));
    }

    void readOnlyStoreIsNeverWritten()
    {
        TestEnvironment environment;
        makeHabits({"Smoking"});
        // Reopened so the stack starts from the store on disk; the plain SQLite connection opened
        // next plays the app writing alongside the widget.
        CoreDataStack::reopen();
        const QString store = environment.storePath();
        // Everything checkpointed, so the file itself holds the state.
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(store).constData(), &db), SQLITE_OK);
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        const QByteArray before = fileHash(store);

        readAsWidget();
        ObjectContext& context = CoreDataStack::shared().context();
        QString name;
        context.readConsistently([&] {
            name = HabitQuery().defaultResult()->name;
            // The app saves while the widget is in the middle of its read: nothing waits.
            QCOMPARE(sqlite3_exec(db, "UPDATE Habit SET name = 'Renamed'", nullptr, nullptr, nullptr),
                     SQLITE_OK);
        });
        // The read still sees the name from before the app's rename, the state it started with.
        QCOMPARE(name, QStringLiteral("Smoking"));
        Error error;
        // In read-only mode a save must fail and report it.
        context.insert<Reason>();
        QVERIFY(!context.save(&error));
        // The rename is checkpointed, undone and checkpointed again, so the main file is expected
        // back at its earlier bytes; the hash comparison then shows that the failed save wrote
        // nothing.
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "UPDATE Habit SET name = 'Smoking'", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        QCOMPARE(fileHash(store), before);
        // After reopening, the store reads the restored name.
        CoreDataStack::reopen();
        QCOMPARE(HabitQuery().defaultResult()->name, QStringLiteral("Smoking"));
        sqlite3_close(db);
    }

    void readOnlyWaitsForTheApp_data()
    {
        QTest::addColumn<bool>("storeExists");
        QTest::newRow("not created yet") << false;
        QTest::newRow("older version, not migrated yet") << true;
    }

    void readOnlyWaitsForTheApp()
    {
        QFETCH(bool, storeExists);
        TestEnvironment environment;
        const QString store = environment.storePath();
        // The existing store is marked with user_version 1, which the widget takes as a store the
        // app has yet to migrate.
        if (storeExists) {
            makeHabits({"Smoking"});
            CoreDataStack::reopen();
            sqlite3* db = nullptr;
            sqlite3_open(QFile::encodeName(store).constData(), &db);
            sqlite3_exec(db, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }
        readAsWidget();
        // Either way the widget shows no habits and leaves the store as it found it, so no file
        // appears where there was none.
        QVERIFY(HabitQuery().suggestedEntities().isEmpty());
        QCOMPARE(QFile::exists(store), storeExists);
    }

    // While the privacy lock is on, the chooser names only the habit the widget shows (and the
    // widget still shows it); with the lock off it lists every habit in list order. The lock
    // is read again each time the chooser opens, as the app may have switched it since.
    void chooserWhileLocked_data()
    {
        QTest::addColumn<bool>("lockedAtStart");
        QTest::addColumn<bool>("lockedWhenOpened");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("shown");
        const QStringList all{"Smoking", "Coffee", "Sugar"};
        QTest::newRow("lock off") << false << false << 1 << all << "Coffee";
        QTest::newRow("lock off, nothing chosen") << false << false << -1 << all << "Smoking";
        QTest::newRow("lock on") << true << true << 1 << QStringList{"Coffee"} << "Coffee";
        QTest::newRow("lock on, nothing chosen: the habit shown")
            << true << true << -1 << QStringList{"Smoking"} << "Smoking";
        QTest::newRow("lock switched on in the app since")
            << false << true << 2 << QStringList{"Sugar"} << "Sugar";
        QTest::newRow("lock switched off in the app since") << true << false << 2 << all << "Sugar";
    }

    void chooserWhileLocked()
    {
        QFETCH(bool, lockedAtStart);
        QFETCH(bool, lockedWhenOpened);
        QFETCH(int, chosen);
        QFETCH(QStringList, choices);
        QFETCH(QString, shown);
        TestEnvironment environment;
        Localization::configure(QLocale(QStringLiteral("en_US")));
        QList<QUuid> ids;
        for (const Habit* habit : makeHabits({"Smoking", "Coffee", "Sugar"}))
            ids << habit->id();
        Preferences::setPassCodeEnabled(lockedAtStart);
        // The suite file's path is taken before read-only mode, for the separate store that plays
        // the app below.
        const QString suitePath = PreferenceStore::suite().filePath();
        const QUuid widgetId = QUuid::createUuid();
        WidgetSettings settings(widgetId);
        // With -1 no habit is stored for this widget, so it shows the top habit.
        if (chosen >= 0)
            settings.setHabitId(ids.at(chosen));

        readAsWidget();
        PreferenceStore::setReadOnly(true);
        WidgetController controller(widgetId, settings);
        controller.reload();
        // The app, another program, changes the lock while the widget runs.
        PreferenceStore app(suitePath);
        app.setValue(QStringLiteral("isPassCodeEnabled"), lockedWhenOpened);
        // Synced to the file, so the widget's store, reading the same file, can see the new lock
        // when the chooser opens.
        QVERIFY(app.sync());

        // Loaded only after the lock changed, so the rows check the lock as read when the chooser
        // opens, not the one read at reload.
        controller.loadChoices();
        QCOMPARE(choiceTitles(controller), choices);
        QCOMPARE(controller.cell()->title(), shown);
        // The shown habit is the chosen one, or the first (Smoking) when none was chosen, whatever
        // the lock.
        QCOMPARE(controller.shownHabitId(), ids.at(chosen >= 0 ? chosen : 0).toString(QUuid::WithoutBraces));
    }

    // The desktop turning dark or light restyles the widget while it runs.
    void widgetFollowsTheLook()
    {
        TestEnvironment environment;
        Localization::configure(QLocale(QStringLiteral("en_US")));
        makeHabits({"Smoking"});
        const QUuid widgetId = QUuid::createUuid();
        WidgetSettings settings(widgetId);
        readAsWidget();
        PreferenceStore::setReadOnly(true);
        WidgetController controller(widgetId, settings);
        controller.reload();
        // Starts light so that the switch to dark is a real change; each switch must emit
        // paletteChanged exactly once.
        NamedColors::shared().setDark(false);
        const QVariantMap light = controller.palette();
        QSignalSpy restyled(&controller, &WidgetController::paletteChanged);
        NamedColors::shared().setDark(true);
        QCOMPARE(restyled.count(), 1);
        // Only the surface colour is compared for the dark look; switching back must give the
        // whole light palette again.
        QVERIFY(controller.palette().value(QStringLiteral("surface")) != light.value(QStringLiteral("surface")));
        NamedColors::shared().setDark(false);
        QCOMPARE(restyled.count(), 2);
        QCOMPARE(controller.palette(), light);
    }

    // The widget program only reads: on a container the app left (the store closed, so no -wal
    // or -shm), or one whose store it refuses, it creates, changes and removes no file: the
    // shared preferences, the store and the log stay byte for byte as they were.
    void widgetLeavesContainerAsItIs_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<bool>("preferences");
        QTest::newRow("store written by the app") << "app" << true;
        QTest::newRow("store, no shared preferences yet") << "app" << false;
        QTest::newRow("store of a newer app") << "newer" << true;
        QTest::newRow("damaged store") << "damaged" << true;
        QTest::newRow("no store yet") << "none" << true;
    }

    void widgetLeavesContainerAsItIs()
    {
        QFETCH(QString, store);
        QFETCH(bool, preferences);
        TestEnvironment environment;
        // The preferences are set and synced so the shared ini file exists with content before the
        // widget runs.
        Preferences::setAppLanguage(QStringLiteral("de"));
        Preferences::setSummaryTitle(QStringLiteral("Meine Gewohnheiten"));
        QVERIFY(PreferenceStore::suite().sync());
        if (store != QLatin1String("none")) {
            makeHabits({"Smoking", "Coffee"});
            // A log line is written so the log file is part of the container's snapshot.
            CrashReporter::log(QStringLiteral("The app's own line."));
        }
        // The app quits: its last connection takes the -wal and -shm with it.
        TestEnvironment::relaunch();
        const QString storePath = environment.storePath();
        if (store == QLatin1String("newer")) {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(storePath).constData(), &db), SQLITE_OK);
            // A user_version of 999 marks the store as made by a newer app than the widget knows.
            QCOMPARE(sqlite3_exec(db, "PRAGMA user_version = 999", nullptr, nullptr, nullptr), SQLITE_OK);
            QCOMPARE(sqlite3_close(db), SQLITE_OK);
        } else if (store == QLatin1String("damaged")) {
            QFile file(storePath);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // SQLite's 100-byte header is left as it was and the 4096 bytes after it are
            // overwritten with 0x5a.
            file.seek(100);
            file.write(QByteArray(4096, '\x5a'));
        }
        const QString container = environment.containerPath();
        if (!preferences)
            QVERIFY(QFile::remove(container + QStringLiteral("/group.app.brevant.ini")));
        const QMap<QString, QByteArray> before = snapshot(container);
        // These checks pin down the starting state, so the final comparison shows the widget
        // created none of these files.
        QCOMPARE(before.contains(QStringLiteral("group.app.brevant.ini")), preferences);
        QCOMPARE(before.contains(QStringLiteral("Brevant.sqlite")), store != QLatin1String("none"));
        QVERIFY(!before.contains(QStringLiteral("Brevant.sqlite-wal")));
        QVERIFY(!before.contains(QStringLiteral("Brevant.sqlite-shm")));

        // The grabbed picture goes to a temporary directory outside the container, so writing it
        // does not change the snapshot.
        QTemporaryDir elsewhere;
        QVERIFY(runWidget(elsewhere.filePath(QStringLiteral("widget.png"))));
        QCOMPARE(snapshot(container), before);
    }

    void autostartEntry_data()
    {
        // Each expected value wraps the path in double quotes; in the reserved row a quote becomes
        // \" for the Exec line and then \\" in the string value, and a backslash ends as four.
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain") << "/usr/bin/brevant-widget" << "\"/usr/bin/brevant-widget\"";
        QTest::newRow("space") << "/opt/my apps/brevant-widget" << "\"/opt/my apps/brevant-widget\"";
        // Escaped for the Exec line, then once more for the entry's string value.
        QTest::newRow("reserved") << "/tmp/a\"b$c`d\\e" << "\"/tmp/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e\"";
        // A lone % would start a field code the launcher expands.
        QTest::newRow("percent") << "/opt/100%/brevant-widget" << "\"/opt/100%%/brevant-widget\"";
    }

    void autostartEntry()
    {
        QFETCH(QString, executable);
        QFETCH(QString, quoted);
        TestEnvironment environment;
        const QUuid id = QUuid::createUuid();
        // With nothing masked: the folder made here and the entry are the user's alone.
        const mode_t oldMask = ::umask(0);
        const bool installed = WidgetAutostart::install(id, executable);
        ::umask(oldMask);
        // Checked only after the mask is restored, since a failing QVERIFY returns at once and
        // would leave the mask at 0.
        QVERIFY(installed);
        const QString path = WidgetAutostart::entryPath(id);
        struct stat info = {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
        // As the mask cleared no bits, 0600 for the entry and 0700 for its folder must come from
        // install itself.
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
        QVERIFY(::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &info) == 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
        QVERIFY(path.startsWith(environment.configHome() + QStringLiteral("/autostart/")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString entry = QString::fromUtf8(file.readAll());
        // The Exec line holds the quoted path, then --widget-id and the id, and must end the line.
        QVERIFY2(entry.contains(QStringLiteral("\nExec=") + quoted + QStringLiteral(" --widget-id ") +
                                id.toString(QUuid::WithoutBraces) + QLatin1Char('\n')),
                 qPrintable(entry));
        // Removing deletes the entry file.
        WidgetAutostart::remove(id);
        QVERIFY(!QFile::exists(path));
    }

    // The widget program beside an app that keeps saving: every state it shows is one the app
    // saved whole (the name and the reset written together), and each shows within a second.
    void widgetFollowsSavesOfTheApp()
    {
        TestEnvironment environment;
        Habit* habit = makeHabits({"v0"}).constFirst();
        // A fixed start, so the expected time of each save is base plus n seconds; n = 3 expects
        // "v3|" followed by base + 3 s in epoch seconds.
        const QDateTime base(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);

        QProcess widget;
        widget.setProgram(QStringLiteral(BREVANT_WIDGET_EXECUTABLE));
        widget.setArguments({QStringLiteral("--widget-id"), QUuid::createUuid().toString(QUuid::WithoutBraces),
                             QStringLiteral("--dump-state"), QStringLiteral("-platform"),
                             QStringLiteral("offscreen")});
        // Standard output carries the state lines the test reads; standard error still goes to the
        // test's log.
        widget.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        widget.start();
        QVERIFY(widget.waitForStarted());
        QString last;
        const auto readStates = [&] {
            while (widget.canReadLine()) {
                const QString line = QString::fromUtf8(widget.readLine()).trimmed();
                if (!line.startsWith(QStringLiteral("state ")))
                    continue;
                // A line reads "state vN|S": mid(6) drops "state ", the part before '|' gives N
                // after its 'v', and S must be the start time of that same save.
                last = line.mid(6);
                const QStringList parts = last.split(QLatin1Char('|'));
                QCOMPARE(parts.size(), 2);
                const int n = parts.at(0).mid(1).toInt();
                // State 0 is the habit as made, so its start is lastUseDateOnCreation; state n is
                // base + n seconds.
                const qint64 expectedStart = n == 0 ? habit->lastUseDateOnCreation().toSecsSinceEpoch()
                                                    : base.addSecs(n).toSecsSinceEpoch();
                // Every line is checked as it arrives, so a state that mixes one save's name with
                // another's start time fails even if a later line is right.
                QCOMPARE(parts.at(1).toLongLong(), expectedStart);
            }
        };
        connect(&widget, &QProcess::readyReadStandardOutput, this, readStates);
        // Up to ten seconds for the program to start and show the first state.
        QTRY_COMPARE_WITH_TIMEOUT(last, QStringLiteral("v0|%1").arg(habit->lastUseDateOnCreation().toSecsSinceEpoch()), 10000);

        ObjectContext& context = CoreDataStack::shared().context();
        for (int n = 1; n <= 8; ++n) {
            habit->setName(QStringLiteral("v%1").arg(n));
            // The name and the diary entry change together and go out in one save.
            StoreFixture::diaryEntry(context, habit, base.addSecs(n), true);
            CoreDataStack::shared().saveContext();
            const QString expected = QStringLiteral("v%1|%2").arg(n).arg(base.addSecs(n).toSecsSinceEpoch());
            // Each save must show within one second.
            QTRY_COMPARE_WITH_TIMEOUT(last, expected, 1000);
        }
        // The program keeps running, so it is killed rather than waited for.
        widget.kill();
        widget.waitForFinished();
    }
};

QTEST_MAIN(WidgetTest)
#include "tst_widget.moc"
