/*
 * Checks how the shared CoreDataStack finds, moves, saves and loads the store. A store left at the
 * older per-application path is moved into the container once. Saves report through their callback
 * and reload widgets only on success, and a failed save or entity load leaves the rest intact. A
 * first-version store gains its reset index, and a store the stack cannot read stays byte for byte
 * as it was. Every slot starts with a new TestEnvironment from init, and TestEnvironment::relaunch
 * stands for a restart, after which the next use of the shared stack opens the store from disk
 * again; log lines are read back through Console and CrashReporter, and the file is reached with
 * raw SQLite calls.
 */
#include "Console.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "PersistentContainer.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"
#include "WidgetCenter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sqlite3.h>

using namespace StoreFixture;

namespace {
// The exact console lines of a successful move; the tests compare whole lines, so their wording
// must match what the stack prints.
const QString migrated = QStringLiteral("✅ Successfully migrated Core Data store to App Group.");
const QString deleted = QStringLiteral("✅ Successfully deleted old database.");

// True when at least one line begins with prefix; used for log lines that end in an error text the
// test cannot predict.
bool anyStartsWith(const QStringList& lines, const QString& prefix)
{
    return std::any_of(lines.cbegin(), lines.cend(),
                       [&](const QString& line) { return line.startsWith(prefix); });
}

// SHA-256 of the whole file, or an empty array when it cannot be opened, so two missing files
// compare equal.
QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Runs sql on the file through a connection of its own, outside the stack, to damage or reshape
// the store under it; a failed open or statement fails the calling test.
void execSql(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}
} // namespace

class TestCoreDataStack : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    CoreDataStack& stack() { return CoreDataStack::shared(); }

    // A store with one habit, left at the old per-application place as an older app kept it.
    QUuid makeOldStore()
    {
        // Saving first puts a real store, with this habit in it, at the container path.
        const QUuid id = habit(stack().context(), QStringLiteral("Old habit"), 1)->id();
        stack().saveContext();
        // The restart comes before the move so that the next use of the stack opens the store
        // again and finds it only at the old path, which is when the move runs.
        TestEnvironment::relaunch();
        QDir().mkpath(QFileInfo(env->legacyStorePath()).absolutePath());
        // QVERIFY cannot be used in a function that returns a QUuid, so a failed move aborts the
        // whole run instead.
        if (!QFile::rename(env->storePath(), env->legacyStorePath()))
            qFatal("could not move the store");
        // Cleared so the caller sees only the lines the move itself writes.
        Console::clear();
        CrashReporter::clearRecent();
        return id;
    }

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void freshInstallCreatesPrivateStoreInContainer()
    {
        // Asking for the context is enough to create the store and its folder.
        stack().context();
        QVERIFY(QFileInfo::exists(env->storePath()));
        QVERIFY(!QFileInfo::exists(env->legacyStorePath()));
        // 0x0077 covers every group and other bit of QFile::Permissions, so the container must be
        // private to its owner.
        QCOMPARE(QFileInfo(env->containerPath()).permissions() & 0x0077, QFile::Permissions());
        // On Unix Qt reports the owner's bits both as Owner and as User flags, so this is exactly
        // read and write for the owner and nothing else.
        QCOMPARE(QFileInfo(env->storePath()).permissions(),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        QVERIFY(!Console::printedLines().contains(migrated));
        QVERIFY(!stack().storeFailedToLoad());
    }

    void upgradeMovesOldStoreOnce()
    {
        const QUuid id = makeOldStore();
        QVERIFY(Habit::getHabit(id));
        // Exactly these two lines, in this order: the success of the move is printed before the
        // deletion of the old file.
        QCOMPARE(Console::printedLines(), (QStringList{migrated, deleted}));
        QVERIFY(CrashReporter::recentLines().contains(migrated));
        QVERIFY(!QFileInfo::exists(env->legacyStorePath()));
        // The container now serves the store from the new path.
        QCOMPARE(stack().persistentContainer().storePath(), env->storePath());

        // Saving after the move goes to the new place.
        Habit::getHabit(id)->setName(QStringLiteral("Renamed"));
        stack().saveContext();
        TestEnvironment::relaunch();
        Console::clear();
        QCOMPARE(Habit::getHabit(id)->name(), QStringLiteral("Renamed"));
        // The second start prints nothing, so the move ran only once.
        QVERIFY(Console::printedLines().isEmpty());
    }

    void failedMigrationKeepsOldStore()
    {
        const QUuid id = makeOldStore();
        // Something in the way of the copy makes the move fail.
        QVERIFY(QDir().mkpath(env->storePath() + QStringLiteral(".migrating")));
        QVERIFY(Habit::getHabit(id));
        QVERIFY(anyStartsWith(Console::printedLines(),
                              QStringLiteral("❌ Failed to migrate Core Data store: ")));
        QVERIFY(QFileInfo::exists(env->legacyStorePath()));
        QVERIFY(!QFileInfo::exists(env->storePath()));
        // With the move failed, the stack runs on the old file rather than failing to load.
        QCOMPARE(stack().persistentContainer().storePath(), env->legacyStorePath());

        // The old store keeps working, and the next launch moves it with the new change.
        Habit::getHabit(id)->setName(QStringLiteral("Still here"));
        stack().saveContext();
        TestEnvironment::relaunch();
        // The obstacle is removed before the next access, so this launch's move succeeds and
        // carries the rename made on the old file.
        QDir(env->storePath() + QStringLiteral(".migrating")).removeRecursively();
        QCOMPARE(Habit::getHabit(id)->name(), QStringLiteral("Still here"));
        QVERIFY(!QFileInfo::exists(env->legacyStorePath()));
    }

    void storeInContainerWinsOverLeftoverOldFile()
    {
        const QUuid oldId = makeOldStore();
        // A copy of the old file taken before the move, put back after it the way a leftover that
        // could not be deleted would remain.
        const QString stale = env->legacyStorePath() + QStringLiteral(".stale");
        QVERIFY(QFile::copy(env->legacyStorePath(), stale));
        Habit::getHabit(oldId)->setName(QStringLiteral("Changed after the move"));
        stack().saveContext();
        TestEnvironment::relaunch();
        // An old file that could not be deleted before must never replace the live store.
        QVERIFY(QFile::rename(stale, env->legacyStorePath()));
        Console::clear();
        QCOMPARE(Habit::getHabit(oldId)->name(), QStringLiteral("Changed after the move"));
        // The leftover stays on disk, and no move runs while a store exists in the container.
        QVERIFY(QFileInfo::exists(env->legacyStorePath()));
        QVERIFY(!Console::printedLines().contains(migrated));
    }

    void saveWithoutChangesDoesNothing()
    {
        // The first save commits the new habit, so the second has nothing to write.
        habit(stack().context(), QStringLiteral("Sugar"), 1);
        stack().saveContext();
        const int reloads = WidgetCenter::shared().reloadRequestCount();
        bool called = false;
        stack().saveContext([&](bool) { called = true; });
        // With no changes saveContext does not call its callback at all, and asks for no widget
        // reload.
        QVERIFY(!called);
        QCOMPARE(WidgetCenter::shared().reloadRequestCount(), reloads);
    }

    void successfulSaveReloadsWidgets()
    {
        const int reloads = WidgetCenter::shared().reloadRequestCount();
        habit(stack().context(), QStringLiteral("Sugar"), 1);
        bool saved = false;
        // A save that writes reports true and asks WidgetCenter for exactly one reload.
        stack().saveContext([&](bool ok) { saved = ok; });
        QVERIFY(saved);
        QCOMPARE(WidgetCenter::shared().reloadRequestCount(), reloads + 1);
    }

    void failedSaveRollsBack()
    {
        Habit* kept = habit(stack().context(), QStringLiteral("Kept"), 1);
        stack().saveContext();
        // From here on any insert into Goal aborts inside SQLite, so the save below cannot
        // complete.
        execSql(env->storePath(), "CREATE TRIGGER refuse BEFORE INSERT ON Goal "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        const int reloads = WidgetCenter::shared().reloadRequestCount();
        kept->setName(QStringLiteral("Changed"));
        Habit* refused = habit(stack().context(), QStringLiteral("Refused"), 2);
        // Stays empty if the callback is never called, which the comparison below tells apart from
        // false.
        std::optional<bool> result;
        stack().saveContext([&](bool ok) { result = ok; });
        QCOMPARE(result, std::optional<bool>(false));
        // The rollback drops every pending change, the new habit and the rename of the saved one
        // alike.
        QVERIFY(!stack().context().hasChanges());
        QVERIFY(!refused->isAlive());
        QCOMPARE(kept->name(), QStringLiteral("Kept"));
        QVERIFY(Console::printedLines().contains(QStringLiteral("Field to save context!")));
        QVERIFY(anyStartsWith(CrashReporter::recentLines(), QStringLiteral("Error saving context refused, ")));
        QCOMPARE(WidgetCenter::shared().reloadRequestCount(), reloads);
        // Nothing of the failed save reached the file.
        TestEnvironment::relaunch();
        // After a restart only the habit saved before the trigger is on disk, under its old name.
        QCOMPARE(Habit::fetchHabits().size(), 1);
        QCOMPARE(Habit::fetchHabits().constFirst()->name(), QStringLiteral("Kept"));
    }

    // A fetch loads only its own entity, so a failure to load one entity fails the fetches
    // that ask for it, with their report, and leaves what is loaded in place.
    void failedLoadFailsTheFetchThatAskedForIt()
    {
        Habit* h = habit(stack().context(), QStringLiteral("Sugar"), 1);
        reward(stack().context(), h, 1);
        const QUuid id = h->id();
        stack().saveContext();
        TestEnvironment::relaunch();
        // Loads the habits before the damage, so only the Reward table is missing when rewards are
        // fetched.
        QVERIFY(Habit::getHabit(id));
        execSql(env->storePath(), "ALTER TABLE Reward RENAME TO Gone");
        CrashReporter::clearRecent();

        // The fetch returns nothing rather than failing the context, and reports its error.
        QVERIFY(Reward::fetchRewards(Habit::getHabit(id), false).isEmpty());
        QVERIFY(anyStartsWith(CrashReporter::recentLines(),
                              QStringLiteral("Error fetching rewards ")));
        Error error;
        // canFetch tells the failure apart from an empty result and fills in the error's
        // description.
        QVERIFY(!stack().context().canFetch(EntityKind::Reward, &error));
        QVERIFY(!error.description.isEmpty());
    }

    // A store of the first version gains the index of resets when it is opened, its records
    // untouched; the resets are then read from the index without loading the diary.
    void firstVersionStoreGainsTheResetIndex()
    {
        Habit* h = habit(stack().context(), QStringLiteral("Sugar"), 1);
        // A fixed UTC moment with seconds, so the summary below can be compared exactly.
        const QDateTime relapse(QDate(2026, 2, 3), QTime(4, 5, 6), Qt::UTC);
        diaryEntry(stack().context(), h, relapse, true)->setSpentMoney(3);
        const QUuid id = h->id();
        stack().saveContext();
        TestEnvironment::relaunch();
        // Makes the file look like a first-version store: no reset index, user_version 1.
        execSql(env->storePath(), "DROP INDEX DiaryEntry_resets; PRAGMA user_version = 1");

        // The summary carries the relapse's date and its spent money, yet the next check shows no
        // diary entry was loaded to build it.
        QCOMPARE(Habit::getHabit(id)->resetSummary(), (ResetSummary{relapse, 3, 0}));
        QVERIFY(!stack().context().isLoaded(EntityKind::DiaryEntry));
        // Restart so the upgraded file is read with a connection of its own.
        TestEnvironment::relaunch();
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(env->storePath()).constData(), &db), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT (SELECT user_version FROM pragma_user_version), (SELECT "
                           "COUNT(*) FROM sqlite_master WHERE name = 'DiaryEntry_resets')",
                           -1, &statement, nullptr);
        QCOMPARE(sqlite3_step(statement), SQLITE_ROW);
        // The open raised user_version to 2 and created exactly one index named DiaryEntry_resets.
        QCOMPARE(sqlite3_column_int(statement, 0), 2);
        QCOMPARE(sqlite3_column_int(statement, 1), 1);
        sqlite3_finalize(statement);
        sqlite3_close(db);
    }

    void unreadableStoreIsLeftUntouched_data()
    {
        QTest::addColumn<QByteArray>("setup");
        QTest::newRow("not a database") << QByteArray("garbage");
        QTest::newRow("written by a newer version") << QByteArray("newer");
        QTest::newRow("another program's database") << QByteArray("foreign");
        QTest::newRow("foreign table named like ours") << QByteArray("foreignHabit");
    }

    void unreadableStoreIsLeftUntouched()
    {
        QFETCH(QByteArray, setup);
        // garbage is 200 copies of a 35-byte sentence, 7000 bytes that SQLite does not take as a
        // database.
        if (setup == "garbage") {
            QDir().mkpath(env->containerPath());
            QFile file(env->storePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("This is not an SQLite file at all. ").repeated(200));
        } else if (setup.startsWith("foreign")) {
            QDir().mkpath(env->containerPath());
            // foreign holds only a table of its own; foreignHabit has a Habit table whose columns
            // are not the store's.
            execSql(env->storePath(), setup == "foreign"
                                          ? "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('mine')"
                                          : "CREATE TABLE Habit (title TEXT); INSERT INTO Habit VALUES ('x')");
        } else {
            habit(stack().context(), QStringLiteral("Future"), 1);
            stack().saveContext();
            TestEnvironment::relaunch();
            // DELETE journaling leaves no -wal beside the store, so the hash covers all of it and
            // the last check can see a log appear; user_version 99 stands for a newer version.
            execSql(env->storePath(), "PRAGMA journal_mode = DELETE; PRAGMA user_version = 99");
        }
        // Hashed before the stack touches the file again in this run.
        const QByteArray before = fileHash(env->storePath());
        CrashReporter::clearRecent();

        // The first access after the setup, so it is where the load fails.
        QVERIFY(stack().storeFailedToLoad());
        QVERIFY(anyStartsWith(CrashReporter::recentLines(), QStringLiteral("!!! Critical error ")));
        // Changes can still be made in memory, but the save must fail and report false.
        habit(stack().context(), QStringLiteral("New"), 1);
        bool saved = true;
        stack().saveContext([&](bool ok) { saved = ok; });
        QVERIFY(!saved);
        TestEnvironment::relaunch();
        // Neither the failed load, the failed save nor the restart wrote to the file.
        QCOMPARE(fileHash(env->storePath()), before);
        QVERIFY(!QFileInfo::exists(env->storePath() + QStringLiteral("-wal")));
    }
};

QTEST_GUILESS_MAIN(TestCoreDataStack)
#include "tst_coredatastack.moc"
