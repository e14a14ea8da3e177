/*
 * Exercises the entity helpers built on the shared store: position numbering, list ordering, the
 * day window for diary lookups, and the empty answers and log lines given when the store cannot be
 * opened. Each test gets a fresh TestEnvironment from init, so every case starts on an empty
 * store. Objects are built through the StoreFixture helpers in the main context of
 * CoreDataStack::shared(). Some cases save and call TestEnvironment::relaunch, so that what is
 * checked is what the store holds rather than what memory holds. Each data-driven case pairs a
 * _data method that fills the rows with a test that reads them through QFETCH.
 */
#include "Clock.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "ResultsController.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QTest>

#include <functional>

using namespace StoreFixture;

class TestEntities : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    ObjectContext& context() { return CoreDataStack::shared().context(); }

private slots:
    // Each test runs on its own environment, and cleanup drops it, so no objects carry over from
    // one test to the next.
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void habitPositionsAndOrder()
    {
        // On an empty store the first position is 1; after that it is one more than the highest
        // position in use, so after positions 1, 2 and 3 the next is 4.
        QCOMPARE(Habit::nextHabitPosition(), qint16(1));
        QList<Habit*> created;
        for (int i = 0; i < 3; ++i)
            created << habit(context(), QStringLiteral("H%1").arg(i), Habit::nextHabitPosition());
        QCOMPARE(Habit::nextHabitPosition(), qint16(4));
        // Habits come back highest position first, so the last one created leads the list.
        QCOMPARE(Habit::fetchHabits(), (QList<Habit*>{created[2], created[1], created[0]}));
    }

    // After a deletion that left a gap, a new object still goes past the end of its list:
    // first among habits and affirmations (newest first), last among rewards and investments.
    void aNewObjectGoesPastTheHighestPosition_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"habit", "affirmation", "reward", "investment"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void aNewObjectGoesPastTheHighestPosition()
    {
        QFETCH(QString, kind);
        // Affirmations, rewards and investments need an owning habit; for the habit kind this
        // owner also takes position 1 in the habit list.
        Habit* owner = habit(context(), QStringLiteral("Owner"), 1);
        const std::function<ManagedObject*(qint16)> make = [&](qint16 position) -> ManagedObject* {
            if (kind == QLatin1String("habit"))
                return habit(context(), QStringLiteral("H%1").arg(position), position);
            if (kind == QLatin1String("affirmation")) {
                auto* affirmation = child<Affirmation>(context(), owner);
                affirmation->setPosition(position);
                return affirmation;
            }
            if (kind == QLatin1String("reward"))
                return reward(context(), owner, position);
            auto* investment = child<Investment>(context(), owner);
            investment->setPosition(position);
            return investment;
        };
        const auto next = [&] {
            if (kind == QLatin1String("habit"))
                return Habit::nextHabitPosition();
            if (kind == QLatin1String("affirmation"))
                return Affirmation::nextAffirmationPosition();
            if (kind == QLatin1String("reward"))
                return Reward::nextRewardPosition(owner);
            return Investment::nextInvestmentPosition(owner);
        };
        // Habits count the owner at position 1 too.
        const qint16 first = kind == QLatin1String("habit") ? 2 : 1;
        QList<ManagedObject*> made;
        // Three objects at consecutive positions: 1, 2, 3 for the child kinds, or 2, 3, 4 for
        // habits.
        for (qint16 p = first; p < first + 3; ++p)
            made << make(p);
        // Deleting the lowest leaves a gap at the start, so counting objects would give the wrong
        // answer. For rewards, two remain at 2 and 3, yet the next position must be 4, not 3.
        context().deleteObject(made.constFirst());
        CoreDataStack::shared().saveContext();
        QCOMPARE(next(), qint16(first + 3));
        // next() is taken again here and passed to make, so the new object lands at first + 3 and
        // the following call must answer first + 4.
        make(next());
        CoreDataStack::shared().saveContext();
        QCOMPARE(next(), qint16(first + 4));
    }

    void affirmationPositionsCountEveryHabit()
    {
        Habit* first = habit(context(), QStringLiteral("First"), 1);
        for (int i = 0; i < 4; ++i) {
            // The position takes no habit: affirmations are numbered across all habits, not per
            // owner.
            const qint16 position = Affirmation::nextAffirmationPosition();
            child<Affirmation>(context(), first)->setPosition(position);
        }
        Habit* second = habit(context(), QStringLiteral("Second"), 2);
        // The second habit has no affirmations of its own, yet its next position is 5 because the
        // first habit's four hold 1 to 4.
        QCOMPARE(Affirmation::nextAffirmationPosition(), qint16(5));
        Affirmation* added = child<Affirmation>(context(), second);
        added->setPosition(5);
        const auto firsts = Affirmation::fetchAffirmations(first);
        QCOMPARE(firsts.size(), 4);
        // Affirmations list highest position first, so the one at 4 leads.
        QCOMPARE(firsts.constFirst()->position(), qint16(4));
        QCOMPARE(Affirmation::fetchAffirmations(second), QList<Affirmation*>{added});
    }

    void removedRewardsAndInvestments()
    {
        Habit* h = habit(context(), QStringLiteral("Smoking"), 1);
        Reward* open = reward(context(), h, 2);
        Reward* removed = reward(context(), h, 1, true, true);
        Reward* bought = reward(context(), h, 3, true);
        // The active list leaves out the removed reward but keeps the purchased one, in ascending
        // position: open at 2, then bought at 3.
        QCOMPARE(Reward::fetchRewards(h, true), (QList<Reward*>{open, bought}));
        QCOMPARE(Reward::fetchRewards(h, false), (QList<Reward*>{removed, open, bought}));
        // A purchased reward still counts as active; only the removed one is left out of the
        // count.
        QCOMPARE(Reward::countActiveRewards(h), 2);
        // The next position counts removed rewards too: the highest is 3, so 4 comes next. The
        // removed investment at 2 below likewise makes the next investment position 3.
        QCOMPARE(Reward::nextRewardPosition(h), qint16(4));

        Investment* kept = child<Investment>(context(), h);
        kept->setPosition(1);
        Investment* gone = child<Investment>(context(), h);
        gone->setPosition(2);
        gone->setTimeInvested(60);
        gone->setRemoved(true);
        QCOMPARE(Investment::fetchInvestments(h, true), QList<Investment*>{kept});
        QCOMPARE(Investment::countActiveInvestments(h), 1);
        QCOMPARE(Investment::nextInvestmentPosition(h), qint16(3));
        // Another habit's records never count.
        QCOMPARE(Reward::nextRewardPosition(habit(context(), QStringLiteral("Other"), 2)), qint16(1));
    }

    void reasonsInOrder()
    {
        Habit* h = habit(context(), QStringLiteral("Sugar"), 1);
        QCOMPARE(Reason::countReasons(h), qint16(0));
        Reason* second = child<Reason>(context(), h);
        second->setPosition(2);
        Reason* first = child<Reason>(context(), h);
        first->setPosition(1);
        // The reasons were created at 2 and then at 1, so this order comes from position, not from
        // creation order.
        QCOMPARE(Reason::fetchReasons(h), (QList<Reason*>{first, second}));
        QCOMPARE(Reason::countReasons(h), qint16(2));
    }

    void diaryDayWindow_data()
    {
        QTest::addColumn<QDateTime>("entry");
        QTest::addColumn<bool>("sameDay");
        // The rows straddle the edges of this day as local times; each is stored as UTC and then
        // looked up by local noon.
        const QDate day(2026, 3, 28);
        QTest::newRow("start of day") << QDateTime(day, QTime(0, 0)) << true;
        QTest::newRow("23:59:59") << QDateTime(day, QTime(23, 59, 59)) << true;
        QTest::newRow("next midnight") << QDateTime(day.addDays(1), QTime(0, 0)) << false;
        QTest::newRow("a second before") << QDateTime(day.addDays(-1), QTime(23, 59, 59)) << false;
        // The clocks go forward that night in Berlin: the next day is only 23 hours long.
        QTest::newRow("daylight saving day, 23:30")
            << QDateTime(day.addDays(1), QTime(23, 30)) << false;
    }

    void diaryDayWindow()
    {
        QFETCH(QDateTime, entry);
        QFETCH(bool, sameDay);
        Habit* h = habit(context(), QStringLiteral("Alcohol"), 1);
        DiaryEntry* e = diaryEntry(context(), h, entry.toUTC());
        const QDateTime noon(QDate(2026, 3, 28), QTime(12, 0));
        // A fetch by moment returns the entries of that moment's local day, from its start
        // inclusive to the next midnight exclusive: 23:59:59 is in, and 00:00 of the next day is
        // out.
        QCOMPARE(DiaryEntry::fetchDiaryEntries(h, noon).contains(e), sameDay);
        const QDateTime nextNoon(QDate(2026, 3, 29), QTime(12, 0));
        // The same entry is checked against the following day: only rows dated the 29th fall in
        // it, including 23:30, which must stay inside even though that day is an hour shorter.
        QCOMPARE(DiaryEntry::fetchDiaryEntries(h, nextNoon).contains(e),
                 entry.date() == QDate(2026, 3, 29));
    }

    void diaryNewestFirst()
    {
        Habit* h = habit(context(), QStringLiteral("Alcohol"), 1);
        const QDateTime base(QDate(2026, 5, 1), QTime(10, 0), Qt::UTC);
        DiaryEntry* older = diaryEntry(context(), h, base);
        DiaryEntry* newer = diaryEntry(context(), h, base.addSecs(60));
        // Entries come back newest first; the two here are one minute apart.
        QCOMPARE(DiaryEntry::fetchDiaryEntries(h), (QList<DiaryEntry*>{newer, older}));
    }

    void deletedHabitIsNotFound()
    {
        Habit* h = habit(context(), QStringLiteral("Sugar"), 1);
        const QUuid id = h->id();
        CoreDataStack::shared().saveContext();
        context().deleteObject(h);
        CoreDataStack::shared().saveContext();
        // Checked once in memory right after the save and once after a relaunch, so that neither
        // the context nor the store still answers for the deleted id.
        QVERIFY(!Habit::getHabit(id));
        TestEnvironment::relaunch();
        QVERIFY(!Habit::getHabit(id));
    }

    // A store that cannot be opened: every operation logs its own line and answers empty.
    void failuresLogAndAnswerEmpty_data()
    {
        QTest::addColumn<QString>("prefix");
        // Each row carries its own check as a std::function. Several rows also ask for a position
        // or a count, which must fall back to 1 or 0.
        QTest::addColumn<std::function<bool()>>("isEmpty");
        // A fresh random id that no row can match, so a lookup that returns nothing is the
        // expected empty answer.
        const QUuid any = QUuid::createUuid();
        QTest::newRow("getHabit") << "Error getting habit "
                                  << std::function<bool()>([=] { return !Habit::getHabit(any); });
        // The habit list and the next habit position both rest on the failing fetch; the position
        // falls back to 1, the same as for an empty store.
        QTest::newRow("fetchHabits") << "Error fetching habits " << std::function<bool()>([] {
            return Habit::fetchHabits().isEmpty() && Habit::nextHabitPosition() == 1;
        });
        QTest::newRow("habitsResultsController") << "Error fetching habits "
            << std::function<bool()>([] { return Habit::habitsResultsController()->count() == 0; });
        QTest::newRow("fetchAffirmations") << "Error fetching affirmations "
            << std::function<bool()>([] {
                   return Affirmation::fetchAffirmations(nullptr).isEmpty() &&
                          Affirmation::nextAffirmationPosition() == 1;
               });
        QTest::newRow("fetchDiaryEntries") << "Error fetching diary entries "
            << std::function<bool()>([] { return DiaryEntry::fetchDiaryEntries(nullptr).isEmpty(); });
        QTest::newRow("getDiaryEntry") << "Error getting diary entry "
            << std::function<bool()>([=] { return !DiaryEntry::getDiaryEntry(any); });
        QTest::newRow("fetchReasons") << "Error fetching reasons " << std::function<bool()>([] {
            return Reason::fetchReasons(nullptr).isEmpty() && Reason::countReasons(nullptr) == 0;
        });
        QTest::newRow("getReason") << "Error getting reason "
            << std::function<bool()>([=] { return !Reason::getReason(any); });
        QTest::newRow("fetchRewards") << "Error fetching rewards " << std::function<bool()>([] {
            return Reward::fetchRewards(nullptr, true).isEmpty() &&
                   Reward::nextRewardPosition(nullptr) == 1;
        });
        QTest::newRow("countActiveRewards") << "Failed to fetch count for rewards: Error Domain="
            << std::function<bool()>([] { return Reward::countActiveRewards(nullptr) == 0; });
        QTest::newRow("getReward") << "Error getting reward "
            << std::function<bool()>([=] { return !Reward::getReward(any); });
        QTest::newRow("fetchInvestments") << "Error fetching Investments "
            << std::function<bool()>([] {
                   return Investment::investmentsResultsController(nullptr, true)->count() == 0 &&
                          Investment::nextInvestmentPosition(nullptr) == 1;
               });
        QTest::newRow("countActiveInvestments")
            << "Failed to fetch count for investments: Error Domain="
            << std::function<bool()>([] { return Investment::countActiveInvestments(nullptr) == 0; });
        QTest::newRow("getInvestment") << "Error getting Investment "
            << std::function<bool()>([=] { return !Investment::getInvestment(any); });
    }

    void failuresLogAndAnswerEmpty()
    {
        QFETCH(QString, prefix);
        QFETCH(std::function<bool()>, isEmpty);
        // Overwrites the store file with 4096 bytes of 'x' so that it cannot be opened as a store.
        QFile garbage(env->storePath());
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(4096, 'x'));
        garbage.close();
        // Opening the context first lets the load failure write its own lines now. Clearing right
        // after leaves only what the checked operation logs, so the load's lines cannot satisfy
        // the prefix match below.
        CoreDataStack::shared().context();
        CrashReporter::clearRecent();

        QVERIFY(isEmpty());
        const QStringList lines = CrashReporter::recentLines();
        // Passes if any recent line starts with the row's prefix; on failure, the message shows
        // every recent line.
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                             [&](const QString& line) { return line.startsWith(prefix); }),
                 qPrintable(lines.join(QLatin1Char('\n'))));
        // Besides the log line, the failure must also be recorded as an error with the crash
        // reporter.
        QVERIFY(!CrashReporter::recordedErrors().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestEntities)
#include "tst_entities.moc"
