/*
 * Tests HabitTiming and HabitSavings on habits made from the custom template, with the clock
 * pinned at a fixed UTC noon and a fresh TestEnvironment for each test. ladderHabit places the
 * habit's last use some seconds before that moment, optionally with a daily spend. goalOf picks a
 * goal off the habit's ladder by its duration. StoreFixture helpers add diary entries, rewards,
 * investments and goals to the shared context. The tests then check the current goal, progress,
 * abstinence periods, counters and savings. Several tests save, relaunch and fetch objects again
 * by id, to check that the kept start and goals agree with a fresh read and that the diary is not
 * loaded.
 */
#include "Clock.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "HabitCreation.h"
#include "HabitKinds.h"
#include "HabitSavings.h"
#include "HabitTemplate.h"
#include "HabitTiming.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"

#include <QTest>

using namespace StoreFixture;

namespace {
// Seconds in a day; every duration and offset in this file is in seconds.
constexpr double day = 86400;
// init pins the clock to this instant, so elapsed times are exact multiples of the offsets used.
const QDateTime now(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC);

// Returns the first goal whose duration equals the given seconds exactly, or nullptr if the ladder
// has none.
Goal* goalOf(const Habit& habit, double duration)
{
    for (Goal* goal : habit.goals())
        if (goal->duration() == duration)
            return goal;
    return nullptr;
}
} // namespace

// Abstinence, goals and savings of a habit with the default goal ladder, at pinned moments.
class TestTiming : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    ObjectContext& context() { return CoreDataStack::shared().context(); }

    // The offset is kept to the millisecond: 2 days 1 hour gives 176400000 ms before the pinned
    // moment. dailyMoney is the daily spend the savings are counted from.
    Habit* ladderHabit(double secondsAgo, double dailyMoney = 0)
    {
        HabitTemplate habitTemplate(Predefined::custom);
        habitTemplate.lastUsedDate = now.addMSecs(qint64(-secondsAgo * 1000));
        habitTemplate.dailySpentMoney = dailyMoney;
        return HabitCreation::create(&habitTemplate);
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        Clock::setNow(now);
    }
    void cleanup() { env.reset(); }

    // Progress is elapsed over the current goal, with a floor of 0.01. One second into a one-day
    // goal, 1/86400 shows as 0.01, and so does a start in the future.
    void currentGoalAndProgress_data()
    {
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<double>("goal");
        QTest::addColumn<double>("progress");
        QTest::newRow("2 days 1 hour") << 2 * day + 3600 << 3 * day << (2 * day + 3600) / (3 * day);
        QTest::newRow("exactly one day") << day << 2 * day << 0.5;
        QTest::newRow("one second in") << 1.0 << day << 0.01;
        QTest::newRow("future start") << -day << day << 0.01;
        QTest::newRow("0.995 shows 0.99") << 0.995 * day << day << 0.99;
        QTest::newRow("0.9999995 as computed") << 0.9999995 * day << day << 0.9999995;
        // Past every goal, the current goal is the one-day goal and progress keeps growing: 3700
        // days over one day is 3700.
        QTest::newRow("every goal reached") << 3700 * day << day << 3700.0;
    }

    void currentGoalAndProgress()
    {
        QFETCH(double, elapsed);
        QFETCH(double, goal);
        QFETCH(double, progress);
        Habit* habit = ladderHabit(elapsed);
        QCOMPARE(HabitTiming::currentGoal(*habit)->duration(), goal);
        // Instants are stored to the millisecond.
        QVERIFY(qAbs(HabitTiming::currentGoalProgress(*habit) - progress) < 1e-7);
        // With no diary entries, there is a single abstinence period.
        QCOMPARE(HabitTiming::abstinencePeriods(*habit).size(), 1);
    }

    // A pinned week goal stays current through exactly seven days. One second later the 10-day
    // goal takes over.
    void pins()
    {
        Habit* habit = ladderHabit(0);
        Goal* week = goalOf(*habit, 7 * day);
        week->setForceCurrent(true);
        QCOMPARE(HabitTiming::currentGoal(*habit), week);
        Clock::advance(qint64(7 * day));
        QCOMPARE(HabitTiming::currentGoal(*habit), week);
        Clock::advance(1);
        QCOMPARE(HabitTiming::currentGoal(*habit), goalOf(*habit, 10 * day));
        // A pin that is already overtaken is ignored.
        week->setForceCurrent(false);
        goalOf(*habit, 2 * day)->setForceCurrent(true);
        QCOMPARE(HabitTiming::currentGoal(*habit), goalOf(*habit, 10 * day));
    }

    // The habit is ten days old, with resets six and two days ago and a plain entry one minute
    // ago. The start is the latest reset, and the history splits into three periods at the resets.
    void resetsMoveTheStart()
    {
        Habit* habit = ladderHabit(10 * day);
        const QDateTime first = now.addSecs(qint64(-6 * day));
        const QDateTime second = now.addSecs(qint64(-2 * day));
        // The later reset is added first; resetEntries still lists the earlier one first, so it is
        // ordered by date.
        diaryEntry(context(), habit, second, true);
        DiaryEntry* earlier = diaryEntry(context(), habit, first, true);
        diaryEntry(context(), habit, now.addSecs(-60), false);
        QCOMPARE(HabitTiming::abstinenceStartDate(*habit), second);
        const auto periods = HabitTiming::abstinencePeriods(*habit);
        QCOMPARE(periods.size(), 3);
        QCOMPARE(periods[0], (AbstinencePeriod{now.addSecs(qint64(-10 * day)), first}));
        QCOMPARE(periods[1], (AbstinencePeriod{first, second}));
        QCOMPARE(periods[2], (AbstinencePeriod{second, now}));
        QCOMPARE(HabitTiming::resetEntries(*habit).constFirst(), earlier);

        // Deleting the latest reset moves the start back to the one before.
        context().deleteObject(HabitTiming::resetEntries(*habit).constLast());
        QCOMPARE(HabitTiming::abstinenceStartDate(*habit), first);
    }

    // A reset three days before the habit's one-day-old start makes the first period negative, and
    // that reset becomes the start as it is.
    void resetBeforeCreationIsNotClamped()
    {
        Habit* habit = ladderHabit(day);
        diaryEntry(context(), habit, now.addSecs(qint64(-3 * day)), true);
        const auto periods = HabitTiming::abstinencePeriods(*habit);
        QVERIFY(periods.constFirst().length() < 0);
        QCOMPARE(HabitTiming::abstinenceStartDate(*habit), now.addSecs(qint64(-3 * day)));
    }

    // The habit is 86390 s in. Counting time left, it shows 10 s to the one-day goal. Ten seconds
    // later that goal is reached and the counter shows the whole day to the two-day goal.
    void counters()
    {
        Habit* habit = ladderHabit(day - 10);
        QCOMPARE(HabitTiming::counterValue(*habit), day - 10);
        habit->setCounterType(qint16(CounterType::remainingTime));
        QCOMPARE(HabitTiming::counterValue(*habit), 10.0);
        // Reaching the goal jumps to the whole gap to the next one.
        Clock::advance(10);
        QCOMPARE(HabitTiming::counterValue(*habit), day);
    }

    // Damaged records (another program, an old bug) never stop the app: the habit counts its
    // abstinence, shows no goal, and its stored values stay as they are.
    void damagedHabitCountsAbstinence_data()
    {
        QTest::addColumn<int>("counterType");
        QTest::addColumn<bool>("withoutGoals");
        QTest::newRow("counter type 0") << 0 << false;
        QTest::newRow("counter type 7") << 7 << false;
        QTest::newRow("no goals") << int(CounterType::abstinenceTime) << true;
        QTest::newRow("no goals, time left") << int(CounterType::remainingTime) << true;
        QTest::newRow("no goals, counter type 0") << 0 << true;
    }

    // For each damaged setup, the counter shows abstinence (86390 s). There is no current goal
    // only when the goals are gone, progress stays at least 0.01, and the stored counter type is
    // left unchanged.
    void damagedHabitCountsAbstinence()
    {
        QFETCH(int, counterType);
        QFETCH(bool, withoutGoals);
        Habit* habit = ladderHabit(day - 10);
        habit->setCounterType(qint16(counterType));
        if (withoutGoals)
            for (Goal* goal : QList<Goal*>(habit->goals().begin(), habit->goals().end()))
                context().deleteObject(goal);
        // The recent lines are cleared, so only reports from the calls below are counted.
        CrashReporter::clearRecent();

        QCOMPARE(HabitTiming::counterValue(*habit), day - 10);
        QCOMPARE(HabitTiming::currentGoal(*habit) == nullptr, withoutGoals);
        QVERIFY(HabitTiming::currentGoalProgress(*habit) >= 0.01);
        QCOMPARE(habit->counterType(), qint16(counterType));
        // Reported once, not on every tick.
        HabitTiming::counterValue(*habit);
        const int lines = CrashReporter::recentLines().size();
        QVERIFY(lines >= 1);
        HabitTiming::counterValue(*habit);
        HabitTiming::currentGoalProgress(*habit);
        QCOMPARE(CrashReporter::recentLines().size(), lines);
    }

    // Three days at 10 per day saves 30, and one hour a day saves 3 h. Half a day later it is 35.
    void savings()
    {
        Habit* habit = ladderHabit(3 * day, 10);
        habit->setDailySpentTime(3600);
        QCOMPARE(HabitSavings::moneySaved(*habit), 30.0);
        QCOMPARE(HabitSavings::timeSaved(*habit), 3 * 3600.0);
        Clock::advance(qint64(day / 2));
        QCOMPARE(HabitSavings::moneySaved(*habit), 35.0);
        // The clock goes back to the pinned moment before the diary and rewards are added.
        Clock::setNow(now);

        DiaryEntry* relapse = diaryEntry(context(), habit, now.addSecs(-3600), true);
        relapse->setSpentMoney(12);
        relapse->setSpentTime(600);
        diaryEntry(context(), habit, now.addSecs(-60), false)->setSpentMoney(100);
        Reward* bought = reward(context(), habit, 1, true);
        bought->setPrice(5);
        reward(context(), habit, 2)->setPrice(1000);
        // 30 minus the relapse's 12 minus the bought reward's 5 is 13. The plain entry's 100 and
        // the reward that was not bought do not count.
        QCOMPARE(HabitSavings::moneySaved(*habit), 13.0);
        bought->setRemoved(true);
        // Marking the bought reward removed leaves its price subtracted.
        QCOMPARE(HabitSavings::moneySaved(*habit), 13.0);

        Investment* investment = child<Investment>(context(), habit);
        investment->setTimeInvested(7200);
        investment->setRemoved(true);
        // The removed investment still counts: 10800 − 600 − 7200 = 3000 s.
        QCOMPARE(HabitSavings::timeSaved(*habit), 3 * 3600.0 - 600 - 7200);

        reward(context(), habit, 3, true)->setPrice(50);
        // A second bought reward of 50 takes savings to 13 − 50 = −37, with two rewards listed as
        // purchased.
        QCOMPARE(HabitSavings::moneySaved(*habit), -37.0);
        QCOMPARE(HabitSavings::purchasedRewards(*habit).size(), 2);
    }

    // The abstinence start is kept per habit between ticks; every change to the habit's diary
    // (and only that) must move it, with the diary in memory or still in the store.
    void keptStartFollowsTheDiary_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("diaryInMemory");
        QTest::addColumn<double>("startDaysAgo");
        const QList<std::pair<const char*, double>> changes = {
            {"nothing", 4},
            {"insert a later reset", 2},
            {"insert an earlier reset", 4},
            {"insert a plain entry", 4},
            {"move the latest reset later", 3},
            {"move the latest reset before the other", 6},
            {"a plain entry becomes a reset", 1},
            {"the latest reset becomes plain", 6},
            {"delete the latest reset", 6},
            {"delete every reset", 10},
            {"move the latest reset to another habit", 6},
            {"another habit's reset", 4},
            {"roll back a new reset", 4},
            {"roll back a deletion", 4},
            {"roll back an edit", 4},
            {"save a new reset and relaunch", 0.5},
        };
        for (const auto& [change, days] : changes) {
            QTest::addRow("%s, diary in memory", change) << change << true << days;
            QTest::addRow("%s, diary in the store", change) << change << false << days;
        }
    }

    void keptStartFollowsTheDiary()
    {
        QFETCH(QString, change);
        QFETCH(bool, diaryInMemory);
        QFETCH(double, startDaysAgo);
        // Turns days into an instant before the pinned moment, truncated to whole seconds: 0.5
        // gives 43200 s.
        const auto daysAgo = [](double days) { return now.addSecs(qint64(-days * day)); };
        Habit* habit = ladderHabit(10 * day);
        Habit* other = ladderHabit(20 * day);
        const QUuid habitId = habit->id(), otherId = other->id();
        const QUuid olderId = diaryEntry(context(), habit, daysAgo(6), true)->id();
        const QUuid latestId = diaryEntry(context(), habit, daysAgo(4), true)->id();
        const QUuid plainId = diaryEntry(context(), habit, daysAgo(1), false)->id();
        // After saving and relaunching, the habit must be fetched again by id.
        CoreDataStack::shared().saveContext();
        TestEnvironment::relaunch();
        habit = Habit::getHabit(habitId);
        if (diaryInMemory)
            DiaryEntry::fetchDiaryEntries(habit);
        // The first tick keeps the start.
        QCOMPARE(HabitTiming::abstinenceStartDate(*habit), daysAgo(4));
        // Reading the start must not have loaded the diary when it was left in the store.
        QCOMPARE(context().isLoaded(EntityKind::DiaryEntry), diaryInMemory);
        const auto entry = [](const QUuid& id) { return DiaryEntry::getDiaryEntry(id); };

        if (change == "insert a later reset") {
            diaryEntry(context(), habit, daysAgo(2), true);
        } else if (change == "insert an earlier reset") {
            diaryEntry(context(), habit, daysAgo(8), true);
        } else if (change == "insert a plain entry") {
            diaryEntry(context(), habit, daysAgo(0.5), false);
        } else if (change == "move the latest reset later") {
            entry(latestId)->setDate(daysAgo(3));
        } else if (change == "move the latest reset before the other") {
            entry(latestId)->setDate(daysAgo(7));
        } else if (change == "a plain entry becomes a reset") {
            entry(plainId)->setReset(true);
        } else if (change == "the latest reset becomes plain") {
            entry(latestId)->setReset(false);
        } else if (change == "delete the latest reset") {
            context().deleteObject(entry(latestId));
        } else if (change == "delete every reset") {
            context().deleteObject(entry(latestId));
            context().deleteObject(entry(olderId));
        } else if (change == "move the latest reset to another habit") {
            entry(latestId)->setHabit(Habit::getHabit(otherId));
        } else if (change == "another habit's reset") {
            diaryEntry(context(), Habit::getHabit(otherId), daysAgo(1), true);
        } else if (change == "roll back a new reset") {
            diaryEntry(context(), habit, daysAgo(0.5), true);
            // Before the rollback the start has moved to the new reset. After the rollback it must
            // be back at four days.
            QCOMPARE(HabitTiming::abstinenceStartDate(*habit), daysAgo(0.5));
            context().rollback();
        } else if (change == "roll back a deletion") {
            context().deleteObject(entry(latestId));
            QCOMPARE(HabitTiming::abstinenceStartDate(*habit), daysAgo(6));
            context().rollback();
        } else if (change == "roll back an edit") {
            entry(latestId)->setDate(daysAgo(0.5));
            QCOMPARE(HabitTiming::abstinenceStartDate(*habit), daysAgo(0.5));
            context().rollback();
        } else if (change == "save a new reset and relaunch") {
            diaryEntry(context(), habit, daysAgo(0.5), true);
            QCOMPARE(HabitTiming::abstinenceStartDate(*habit), daysAgo(0.5));
            CoreDataStack::shared().saveContext();
            TestEnvironment::relaunch();
            habit = Habit::getHabit(habitId);
        }
        QCOMPARE(HabitTiming::abstinenceStartDate(*habit), daysAgo(startDaysAgo));
        // The elapsed seconds follow the start exactly: two days back gives 172800 s.
        QCOMPARE(HabitTiming::elapsedSeconds(*habit), startDaysAgo * day);
    }

    // The current goal is found on the goals kept by duration; pins, new and changed goals,
    // deletions and rollbacks must show on the next tick.
    void keptGoalsFollowTheLadder_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<double>("goal");
        QTest::newRow("nothing") << "nothing" << 3 * day;
        QTest::newRow("pin a longer goal") << "pin" << 7 * day;
        QTest::newRow("pin, then unpin") << "unpin" << 3 * day;
        QTest::newRow("pin an overtaken goal") << "pin overtaken" << 3 * day;
        QTest::newRow("the current goal grows") << "grow" << 4 * day;
        QTest::newRow("the current goal shrinks below the abstinence") << "shrink" << 4 * day;
        QTest::newRow("delete the current goal") << "delete" << 4 * day;
        QTest::newRow("a new goal just ahead") << "insert" << 2.5 * day;
        QTest::newRow("roll back a new goal") << "roll back insert" << 3 * day;
        QTest::newRow("roll back a pin") << "roll back pin" << 3 * day;
        QTest::newRow("a reset starts the ladder again") << "reset" << day;
    }

    // Progress must equal elapsed over the expected goal with a floor of 0.01: 176400 / 259200 ≈
    // 0.68 when nothing changes.
    void keptGoalsFollowTheLadder()
    {
        QFETCH(QString, change);
        QFETCH(double, goal);
        Habit* habit = ladderHabit(2 * day + 3600);
        QCOMPARE(HabitTiming::currentGoal(*habit)->duration(), 3 * day);
        Goal* current = goalOf(*habit, 3 * day);
        if (change == "pin") {
            goalOf(*habit, 7 * day)->setForceCurrent(true);
        } else if (change == "unpin") {
            goalOf(*habit, 7 * day)->setForceCurrent(true);
            QCOMPARE(HabitTiming::currentGoal(*habit)->duration(), 7 * day);
            goalOf(*habit, 7 * day)->setForceCurrent(false);
        } else if (change == "pin overtaken") {
            goalOf(*habit, day)->setForceCurrent(true);
        } else if (change == "grow") {
            current->setDuration(4 * day);
        } else if (change == "shrink") {
            // Shrunk to one day, the current goal is already passed, so the 4-day goal takes over.
            current->setDuration(day);
        } else if (change == "delete") {
            context().deleteObject(current);
        } else if (change == "insert") {
            // A new goal of 2.5 days lies between the elapsed 2 days 1 hour and the 3-day goal, so
            // it becomes current.
            child<Goal>(context(), habit)->setDuration(2.5 * day);
        } else if (change == "roll back insert") {
            child<Goal>(context(), habit)->setDuration(2.5 * day);
            QCOMPARE(HabitTiming::currentGoal(*habit)->duration(), 2.5 * day);
            context().rollback();
        } else if (change == "roll back pin") {
            goalOf(*habit, 7 * day)->setForceCurrent(true);
            QCOMPARE(HabitTiming::currentGoal(*habit)->duration(), 7 * day);
            context().rollback();
        } else if (change == "reset") {
            // A reset a minute ago starts the ladder over: 60 s against the one-day goal is about
            // 0.0007, shown as 0.01.
            diaryEntry(context(), habit, now.addSecs(-60), true);
        }
        QCOMPARE(HabitTiming::currentGoal(*habit)->duration(), goal);
        const double elapsed = HabitTiming::elapsedSeconds(*habit);
        QCOMPARE(HabitTiming::currentGoalProgress(*habit), std::max(0.01, elapsed / goal));
    }

    // What a card shows each second, and the savings the list's rate card weighs, come from
    // the kept values: with a long diary only in the store, neither reads the diary, and both
    // show what a full read would.
    void tickLeavesTheDiaryInTheStore()
    {
        Habit* habit = ladderHabit(400 * day, 5);
        habit->setCounterType(qint16(CounterType::remainingTime));
        habit->setDailySpentTime(600);
        for (int i = 0; i < 300; ++i) {
            // Entries lie every three hours back from now, and every seventh entry from index 3 on
            // is a reset, so the latest reset is at index 3, nine hours ago.
            DiaryEntry* entry =
                diaryEntry(context(), habit, now.addSecs(qint64(-i) * 3 * 3600), i % 7 == 3);
            entry->setSpentMoney(0.25 * (i % 5));
            entry->setSpentTime(60.0 * (i % 3));
        }
        CoreDataStack::shared().saveContext();
        const double money = HabitSavings::moneySaved(*habit);
        const double time = HabitSavings::timeSaved(*habit);
        const QUuid id = habit->id();
        const double counter = HabitTiming::counterValue(*habit);
        const double progress = HabitTiming::currentGoalProgress(*habit);
        const Goal* goal = HabitTiming::currentGoal(*habit);
        // Nine hours back: 3 × 3 × 3600 = 32400 s.
        QCOMPARE(HabitTiming::abstinenceStartDate(*habit), now.addSecs(-3 * 3 * 3600));
        const QUuid goalId = goal->id();
        TestEnvironment::relaunch();

        habit = Habit::getHabit(id);
        QCOMPARE(HabitTiming::counterValue(*habit), counter);
        QCOMPARE(HabitTiming::currentGoalProgress(*habit), progress);
        QCOMPARE(HabitTiming::currentGoal(*habit)->id(), goalId);
        QCOMPARE(HabitSavings::moneySaved(*habit), money);
        QCOMPARE(HabitSavings::timeSaved(*habit), time);
        // None of the calls after the relaunch may have loaded the diary entries.
        QVERIFY(!context().isLoaded(EntityKind::DiaryEntry));
    }
};

QTEST_GUILESS_MAIN(TestTiming)
#include "tst_timing.moc"
