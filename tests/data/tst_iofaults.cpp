#include "Console.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "FaultyVfs.h"
#include "PersistentContainer.h"
#include "StoreFixture.h"
#include "StoreProbe.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace StoreFixture;
using Operation = FaultyVfs::Operation;

Q_DECLARE_METATYPE(FaultyVfs::Operation)

namespace {
// Every fault sweep stops here, so a chatty operation cannot make the test slow.
constexpr int maxFaultsPerSweep = 40;

bool logged(const QString& prefix)
{
    const QStringList lines = CrashReporter::recentLines() + Console::printedLines();
    return std::any_of(lines.cbegin(), lines.cend(),
                       [&](const QString& line) { return line.startsWith(prefix); });
}

// Names, in a stable order, of what the main context holds right now.
QStringList contextContent()
{
    QStringList content;
    for (Habit* habit : CoreDataStack::shared().context().all<Habit>()) {
        content << QStringLiteral("habit %1 %2").arg(habit->name()).arg(habit->dailySpentMoney());
        for (DiaryEntry* entry : habit->diaryEntries())
            content << QStringLiteral("entry %1 %2").arg(entry->id().toString(), entry->note());
    }
    content.sort();
    return content;
}

void addRows()
{
    for (Operation op : {Operation::read, Operation::write, Operation::sync, Operation::lock}) {
        QTest::addRow("%s once", qPrintable(FaultyVfs::name(op))) << op << false;
        QTest::addRow("%s from then on", qPrintable(FaultyVfs::name(op))) << op << true;
    }
}
} // namespace

// A disk that fails under the store: every read, write, sync and lock a save or the move of an
// old store makes is failed in turn, once and for good. Whatever fails is reported and rolled
// back, the file keeps its last good state and the app goes on.
class TestIoFaults : public QObject {
    Q_OBJECT

    int faultsHandled = 0;
    std::unique_ptr<TestEnvironment> env;
    CoreDataStack& stack() { return CoreDataStack::shared(); }

    // A store with a habit and a few diary entries, reopened so the next save reads from disk.
    QUuid seedStore()
    {
        Habit* h = habit(stack().context(), QStringLiteral("Sugar"), 1);
        for (int day = 1; day <= 3; ++day)
            diaryEntry(stack().context(), h, QDateTime(QDate(2026, 3, day), QTime(9, 0), Qt::UTC))
                ->setNote(QStringLiteral("Day %1").arg(day));
        const QUuid id = h->id();
        stack().saveContext();
        TestEnvironment::relaunch();
        Habit* loaded = Habit::getHabit(id);
        loaded->diaryEntries();
        return loaded->id();
    }

    // The change a save under test carries: an insert, an edit and a delete.
    static void change(const QUuid& id, const QString& tag)
    {
        Habit* h = Habit::getHabit(id);
        h->setName(QStringLiteral("Renamed ") + tag);
        h->setDailySpentMoney(h->dailySpentMoney() + 1);
        diaryEntry(CoreDataStack::shared().context(), h,
                   QDateTime(QDate(2026, 4, 1), QTime(9, 0), Qt::UTC))
            ->setNote(tag);
        CoreDataStack::shared().context().deleteObject(h->diaryEntries().front());
    }

  private slots:
    void initTestCase() { FaultyVfs::install(); }
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup()
    {
        FaultyVfs::disarm();
        env.reset();
    }
    void cleanupTestCase() { qInfo("faults injected and handled: %d", faultsHandled); }

    void failedSaveKeepsLastGoodState_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<bool>("persistent");
        addRows();
    }

    void failedSaveKeepsLastGoodState()
    {
        QFETCH(Operation, operation);
        QFETCH(bool, persistent);
        int injectedHere = 0;
        for (int nth = 1; nth <= maxFaultsPerSweep; ++nth) {
            env = std::make_unique<TestEnvironment>();
            const QUuid id = seedStore();
            const QStringList contextBefore = contextContent();
            CrashReporter::clearRecent();
            Console::clear();

            change(id, QStringLiteral("tag %1").arg(nth));
            const QStringList contextAfter = contextContent();
            FaultyVfs::arm(operation, nth, persistent);
            std::optional<bool> saved;
            stack().saveContext([&](bool ok) { saved = ok; });
            const QString context =
                QStringLiteral("fault at %1 %2").arg(FaultyVfs::name(operation)).arg(nth);
            // What the save reported is what the context holds ...
            QVERIFY2(saved.has_value(), qPrintable(context));
            if (*saved) {
                QCOMPARE(contextContent(), contextAfter);
            } else {
                QVERIFY2(logged(QStringLiteral("Error saving context ")), qPrintable(context));
                QVERIFY2(!stack().context().hasChanges(), qPrintable(context));
                QCOMPARE(contextContent(), contextBefore);
            }
            // ... and, after the app quit on the same failing disk, what the file holds.
            TestEnvironment::relaunch();
            const int injected = FaultyVfs::injected();
            FaultyVfs::disarm();
            if (injected == 0)
                break; // the save makes fewer operations of this kind
            ++injectedHere;
            QCOMPARE(StoreProbe(env->storePath()).integrityCheck(), QStringLiteral("ok"));
            Habit::getHabit(id)->diaryEntries();
            QCOMPARE(contextContent(), *saved ? contextAfter : contextBefore);

            // The app goes on: the next save works and lasts.
            change(id, QStringLiteral("after %1").arg(nth));
            bool next = false;
            stack().saveContext([&](bool ok) { next = ok; });
            QVERIFY2(next, qPrintable(context));
            const QStringList settled = contextContent();
            TestEnvironment::relaunch();
            Habit::getHabit(id)->diaryEntries();
            QCOMPARE(contextContent(), settled);
            ++faultsHandled;
        }
        QVERIFY(injectedHere > 0);
    }

    // Opening the store and loading its records under a failing disk: the app reports what it
    // could not load, changes nothing on disk, and the next launch reads everything.
    void failedLoadChangesNothing_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<bool>("persistent");
        addRows();
    }

    void failedLoadChangesNothing()
    {
        QFETCH(Operation, operation);
        QFETCH(bool, persistent);
        const QUuid id = seedStore();
        const QStringList expected = contextContent();
        TestEnvironment::relaunch();
        const QString before = StoreProbe(env->storePath()).dump();
        for (int nth = 1; nth <= maxFaultsPerSweep; ++nth) {
            FaultyVfs::arm(operation, nth, persistent);
            const bool failed = stack().storeFailedToLoad();
            Habit* h = failed ? nullptr : Habit::getHabit(id);
            if (h)
                h->diaryEntries();
            const int injected = FaultyVfs::injected();
            FaultyVfs::disarm();
            TestEnvironment::relaunch();
            if (injected == 0)
                break;
            QCOMPARE(StoreProbe(env->storePath()).dump(), before);
            Habit::getHabit(id)->diaryEntries();
            QCOMPARE(contextContent(), expected);
            TestEnvironment::relaunch();
            ++faultsHandled;
        }
    }

    // Moving a store from the old per-application place while the disk fails at each step:
    // the old store stays whole and in use, and the next launch moves it.
    void failedMoveKeepsOldStore_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<bool>("persistent");
        addRows();
    }

    void failedMoveKeepsOldStore()
    {
        QFETCH(Operation, operation);
        QFETCH(bool, persistent);
        int injectedHere = 0;
        for (int nth = 1; nth <= maxFaultsPerSweep; ++nth) {
            env = std::make_unique<TestEnvironment>();
            const QUuid id = seedStore();
            const QStringList expected = contextContent();
            TestEnvironment::relaunch();
            QDir().mkpath(QFileInfo(env->legacyStorePath()).absolutePath());
            QVERIFY(QFile::rename(env->storePath(), env->legacyStorePath()));
            const QString before = StoreProbe(env->legacyStorePath()).dump();
            CrashReporter::clearRecent();
            Console::clear();

            FaultyVfs::arm(operation, nth, persistent);
            const bool failed = stack().storeFailedToLoad();
            const int injected = FaultyVfs::injected();
            FaultyVfs::disarm();
            if (injected == 0)
                break;
            ++injectedHere;
            const QString context =
                QStringLiteral("fault at %1 %2").arg(FaultyVfs::name(operation)).arg(nth);
            const bool moved =
                !failed && stack().persistentContainer().storePath() == env->storePath();
            if (!moved) {
                // The old store is the only copy, whole, and said so.
                QVERIFY2(QFileInfo::exists(env->legacyStorePath()), qPrintable(context));
                QVERIFY2(!QFileInfo::exists(env->storePath()), qPrintable(context));
                QVERIFY2(logged(QStringLiteral("❌ Failed to migrate Core Data store: ")) ||
                             logged(QStringLiteral("!!! Critical error ")),
                         qPrintable(context));
                QCOMPARE(StoreProbe(env->legacyStorePath()).dump(), before);
                QCOMPARE(StoreProbe(env->legacyStorePath()).integrityCheck(), QStringLiteral("ok"));
                if (!failed) {
                    // Still usable where it is.
                    Habit::getHabit(id)->setName(QStringLiteral("Renamed"));
                    bool saved = false;
                    stack().saveContext([&](bool ok) { saved = ok; });
                    QVERIFY2(saved, qPrintable(context));
                }
            }
            // The next launch moves it, with everything in it.
            TestEnvironment::relaunch();
            QVERIFY2(!stack().storeFailedToLoad(), qPrintable(context));
            QCOMPARE(stack().persistentContainer().storePath(), env->storePath());
            QVERIFY(!QFileInfo::exists(env->legacyStorePath()));
            Habit::getHabit(id)->diaryEntries();
            QStringList now = contextContent();
            now.replaceInStrings(QStringLiteral("habit Renamed"), QStringLiteral("habit Sugar"));
            QCOMPARE(now, expected);
            ++faultsHandled;
        }
        QVERIFY(injectedHere > 0);
    }
};

QTEST_GUILESS_MAIN(TestIoFaults)
#include "tst_iofaults.moc"
