/*
 * Tests that goal notifications are scheduled, titled and delivered through the user notification
 * center against a pinned clock. Each test starts from a fresh TestEnvironment, with the clock at
 * a fixed UTC noon and the locale set to American English. Habits are made from predefined
 * templates whose last use lies some time before that moment. settle() then lets the center sync
 * and scheduling run before the pending requests are read. pendingDays turns pending fire dates
 * into sorted day offsets from the pinned moment. deliver runs one delivery pass and returns the
 * count it reports. Other tests drive authorization, delivery and held answers on the center
 * directly.
 */
#include "Clock.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "ObjectContext.h"
#include "Goal.h"
#include "GoalNotifications.h"
#include "Habit.h"
#include "HabitCreation.h"
#include "HabitTemplate.h"
#include "HabitTiming.h"
#include "Localization.h"
#include "NotificationStateFile.h"
#include "TestEnvironment.h"
#include "UserNotificationCenter.h"

#include <QSignalSpy>
#include <QTest>

using Status = UserNotificationCenter::AuthorizationStatus;

namespace {
// Seconds in a day; offsets in seconds are divided by this to read as days.
constexpr double day = 86400;
// init pins the clock here, and pendingDays measures every fire date from this same instant.
const QDateTime now(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC);

UserNotificationCenter& center() { return UserNotificationCenter::current(); }

// Fire times of the pending requests, in days from now, earliest first.
QList<double> pendingDays()
{
    // Each fire date becomes a day offset: a request 36 hours after the pinned moment gives
    // 129600000 / 1000 / 86400 = 1.5.
    QList<double> days;
    for (const NotificationRequest& request : center().pendingNotificationRequests())
        days << double(now.msecsTo(request.fireDate)) / 1000.0 / day;
    // Sorted so tests can compare by position without relying on the center's own order.
    std::sort(days.begin(), days.end());
    return days;
}

// Runs one delivery to its end; the number shown.
int deliver(bool appRunning, bool foreground)
{
    // The spy is attached before delivery starts, so a finish signalled during the call is still
    // caught.
    QSignalSpy finished(&center(), &UserNotificationCenter::deliveryFinished);
    center().deliverDueNotifications(appRunning, foreground);
    // Waits up to ten seconds; -1 keeps a timeout apart from a pass that showed nothing.
    if (!finished.wait(10000))
        return -1;
    // The count is the first argument of the first deliveryFinished emission.
    return finished.constFirst().constFirst().toInt();
}
} // namespace

class TestGoalNotifications : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    // The last use is placed daysAgo before the pinned moment, truncated to whole seconds: 5 gives
    // 432000 s, 0.5 gives 43200 s.
    Habit* habitStarted(double daysAgo)
    {
        HabitTemplate t(Predefined::smoking);
        t.lastUsedDate = now.addSecs(qint64(-daysAgo * day));
        return HabitCreation::create(&t);
    }
    // Lets the center read its file, the queued settings answer and scheduling run.
    static void settle()
    {
        center().sync();
        QTest::qWait(20);
    }

private slots:
    // The session bus address points at a socket path that does not exist, so no notification
    // service is reached.
    void initTestCase()
    {
        // No desktop to show anything on: what would go there stays pending. The tests with
        // a notification service run their own bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/brevant-test-bus");
    }

    void init()
    {
        // Each test gets a new TestEnvironment, and cleanup destroys it again.
        env = std::make_unique<TestEnvironment>();
        Clock::setNow(now);
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        // Both the Qt default locale and Localization are set, so titles built here match the ones
        // the scheduler builds.
        Localization::configure(QLocale(QStringLiteral("en_US")));
    }
    void cleanup() { env.reset(); }

    // A smoking habit five days in gets six pending requests. The offsets 1, 2, 5, 9 and 16 days
    // are the goals at 6, 7, 10, 14 and 21 days, minus the five already passed.
    void sixUpcomingGoals()
    {
        center().setAuthorizationStatus(Status::authorized);
        Habit* habit = habitStarted(5);
        settle();
        const QList<double> days = pendingDays();
        QCOMPARE(days.size(), 6);
        // The last one is a goal of 2629800 s, which is 30.4375 days, so it lies 25.4375 days
        // ahead.
        const QList<double> expected{1, 2, 5, 9, 16, 2629800.0 / day - 5};
        for (int i = 0; i < 6; ++i)
            QVERIFY2(qAbs(days[i] - expected[i]) < 1e-6, qPrintable(QString::number(days[i])));

        const auto pending = center().pendingNotificationRequests();
        // The earliest request belongs to the six-day goal. It must carry the Goals category, a "6
        // DAYS" title and a non-empty body.
        const NotificationRequest first = *std::min_element(
            pending.cbegin(), pending.cend(), [](auto& a, auto& b) { return a.fireDate < b.fireDate; });
        QCOMPARE(first.categoryIdentifier, QStringLiteral("Goals"));
        QCOMPARE(first.title, Localization::text("format.achieved.goal").arg(QStringLiteral("6 DAYS")));
        QVERIFY(!first.body.isEmpty());
        bool known = false;
        // A request's identifier is its goal's UUID, without braces and upper-cased; the earliest
        // one must match some goal of the habit.
        for (const Goal* goal : habit->goals())
            known = known || goal->id().toString(QUuid::WithoutBraces).toUpper() == first.identifier;
        QVERIFY(known);
    }

    // Over twenty calls, each body must contain exactly two of the five motivational shouts.
    void bodyHasTwoDifferentLines()
    {
        HabitTemplate t(Predefined::sugar);
        Habit* habit = HabitCreation::create(&t);
        QStringList shouts;
        for (int i = 1; i <= 5; ++i)
            shouts << Localization::text(QStringLiteral("motivational.shout.%1").arg(i));
        for (int round = 0; round < 20; ++round) {
            // The request is built for the first goal with an elapsed time of zero.
            const QString body = GoalNotifications::request(*habit->goals().front(), 0).body;
            int contained = 0;
            for (const QString& shout : shouts)
                contained += body.contains(shout) ? 1 : 0;
            QCOMPARE(contained, 2);
        }
    }

    // A notification fires at the first millisecond its goal counts as reached (elapsed >=
    // duration, as the counters compute it), never a millisecond before.
    void firesWhenGoalIsReached_data()
    {
        // The duration is the goal in seconds; elapsedMsecs is how far the habit already is when
        // the request is built.
        QTest::addColumn<double>("duration");
        QTest::addColumn<qint64>("elapsedMsecs");
        QTest::newRow("whole days from the start") << 2 * day << qint64(0);
        QTest::newRow("whole days, elapsed in milliseconds") << 2 * day << qint64(123456789);
        QTest::newRow("decimal fractions that do not subtract exactly") << 0.3 << qint64(100);
        QTest::newRow("a goal between milliseconds") << 1.0005 << qint64(0);
        // 90061.0004 s is one day, one hour, one minute and 1.0004 s; the habit is 61.001 s in.
        QTest::newRow("a goal between milliseconds, later") << 90061.0004 << qint64(61001);
        // The extra 0.0001 s is added to ten years of days, where a double has little precision to
        // spare.
        QTest::newRow("ten years, a tenth of a millisecond over") << 3650 * day + 0.0001
                                                                  << qint64(987654321);
    }

    // The clock moves to the request's fire date, where the goal must count as reached, and then
    // to one millisecond before it, where it must not.
    void firesWhenGoalIsReached()
    {
        QFETCH(double, duration);
        QFETCH(qint64, elapsedMsecs);
        HabitTemplate t(Predefined::sugar);
        t.lastUsedDate = now.addMSecs(-elapsedMsecs);
        Habit* habit = HabitCreation::create(&t);
        Goal* goal = habit->goals().front();
        goal->setDuration(duration);
        const NotificationRequest request =
            GoalNotifications::request(*goal, HabitTiming::elapsedSeconds(*habit));
        Clock::setNow(request.fireDate);
        QVERIFY2(HabitTiming::elapsedSeconds(*habit) >= duration,
                 qPrintable(QString::number(HabitTiming::elapsedSeconds(*habit), 'f', 6)));
        Clock::setNow(request.fireDate.addMSecs(-1));
        QVERIFY(HabitTiming::elapsedSeconds(*habit) < duration);
    }

    // At 3700 days every goal is passed; the other rows leave authorization denied or never asked
    // for.
    void nothingForReachedOrUnauthorized_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("daysAgo");
        QTest::newRow("every goal reached") << int(Status::authorized) << 3700.0;
        QTest::newRow("denied") << int(Status::denied) << 1.0;
        QTest::newRow("never asked") << int(Status::notDetermined) << 1.0;
    }

    void nothingForReachedOrUnauthorized()
    {
        QFETCH(int, status);
        QFETCH(double, daysAgo);
        // The status is carried as an int in the data column and cast back here.
        center().setAuthorizationStatus(Status(status));
        habitStarted(daysAgo);
        settle();
        QVERIFY(center().pendingNotificationRequests().isEmpty());
    }

    // Pinning the 21-day goal and scheduling twice more must leave the pending offsets exactly as
    // they were: no extra or changed requests.
    void pinsAndReschedulingChangeNothing()
    {
        center().setAuthorizationStatus(Status::authorized);
        Habit* habit = habitStarted(5);
        settle();
        const QList<double> before = pendingDays();
        for (Goal* goal : habit->goals())
            if (goal->duration() == 21 * day)
                goal->setForceCurrent(true);
        GoalNotifications::scheduleNotifications(habit);
        GoalNotifications::scheduleNotifications(habit);
        settle();
        QCOMPARE(pendingDays(), before);
    }

    // With every goal deleted, scheduling logs "No goals found for habit." as the crash reporter's
    // latest line.
    void habitWithoutGoalsIsLogged()
    {
        center().setAuthorizationStatus(Status::authorized);
        Habit* habit = habitStarted(1);
        settle();
        const auto goals = habit->goals();
        // The goals are copied first, so the loop does not walk a list that deleting may change.
        for (Goal* goal : goals)
            CoreDataStack::shared().context().deleteObject(goal);
        GoalNotifications::scheduleGoalNotifications(habit);
        QCOMPARE(CrashReporter::recentLines().constLast(), QStringLiteral("No goals found for habit."));
    }

    // Habits made while access was denied get nothing. After access is granted and the app
    // relaunches, scheduling all habits gives 12 requests, six for each of the two habits.
    void launchSchedulesEveryHabit()
    {
        center().setAuthorizationStatus(Status::denied);
        habitStarted(1);
        habitStarted(2);
        settle();
        QVERIFY(center().pendingNotificationRequests().isEmpty());
        center().setAuthorizationStatus(Status::authorized);
        TestEnvironment::relaunch();
        GoalNotifications::scheduleNotificationsForAllHabits();
        settle();
        QCOMPARE(center().pendingNotificationRequests().size(), 12);
    }

    // The center starts with access never asked for, and the first request is granted. Once access
    // is set to denied, a new request answers false. QTRY waits because the callbacks come later.
    void permission()
    {
        QCOMPARE(center().authorizationStatus(), Status::notDetermined);
        bool granted = false;
        center().requestAuthorization([&](bool ok, std::optional<Error>) { granted = ok; });
        QTRY_VERIFY(granted);
        center().setAuthorizationStatus(Status::denied);
        std::optional<bool> again;
        center().requestAuthorization([&](bool ok, std::optional<Error>) { again = ok; });
        QTRY_VERIFY(again.has_value());
        QVERIFY(!*again);
    }

    // The habit is half a day in. Advancing by 43200 + 1 s makes the one-day goal due by one
    // second.
    void deliveredOnceAcrossRestarts()
    {
        center().setAuthorizationStatus(Status::authorized);
        habitStarted(0.5);
        settle();
        QSignalSpy delivered(&center(), &UserNotificationCenter::delivered);
        QSignalSpy inApp(&center(), &UserNotificationCenter::willPresentNotification);
        Clock::advance(qint64(day / 2) + 1);
        // The delivery run without a desktop leaves it for the app.
        QCOMPARE(deliver(false, false), 0);
        QCOMPARE(center().pendingNotificationRequests().size(), 6);
        // The app in front shows it as a banner, and only once.
        QCOMPARE(deliver(true, true), 1);
        QCOMPARE(inApp.size(), 1);
        QVERIFY(inApp.constFirst().constFirst().value<NotificationRequest>().title.contains(
            QStringLiteral("1 DAY")));
        UserNotificationCenter::resetForTesting();
        // After the center is reset, the delivered request is not shown again. Five requests
        // remain pending, and delivered fired only once.
        QCOMPARE(deliver(true, true), 0);
        QCOMPARE(center().pendingNotificationRequests().size(), 5);
        QCOMPARE(delivered.size(), 1);
    }

    // In front, a request comes as a banner on time. Behind, with no desktop to show it on,
    // it waits for the window to come to the front instead of being used up unseen.
    void runningAppDeliversOnTime_data()
    {
        QTest::addColumn<bool>("inFront");
        QTest::newRow("in front") << true;
        QTest::newRow("behind, no desktop") << false;
    }

    // A request due 150 ms from now is added to a started center, either in front or behind.
    void runningAppDeliversOnTime()
    {
        QFETCH(bool, inFront);
        center().setAuthorizationStatus(Status::authorized);
        // The real clock is restored, so the 150 ms wait passes in real time.
        Clock::reset();
        QSignalSpy delivered(&center(), &UserNotificationCenter::delivered);
        QSignalSpy finished(&center(), &UserNotificationCenter::deliveryFinished);
        NotificationRequest soon;
        soon.identifier = QStringLiteral("soon");
        soon.title = QStringLiteral("Soon");
        soon.fireDate = Clock::now().addMSecs(150);
        center().add(soon);
        center().setApplicationActive(inFront);
        center().start();
        QCOMPARE(delivered.size(), 0);
        if (!inFront) {
            // The start's look and the one on time both find nowhere to show it.
            QTRY_COMPARE(finished.size(), 2);
            QCOMPARE(delivered.size(), 0);
            QCOMPARE(center().pendingNotificationRequests().size(), 1);
            center().setApplicationActive(true);
        }
        QTRY_COMPARE(delivered.size(), 1);
        // In both rows the delivered signal's second argument must be true, and nothing stays
        // pending afterwards.
        QCOMPARE(delivered.constFirst().at(1).toBool(), true);
        QVERIFY(center().pendingNotificationRequests().isEmpty());
    }

    // The C and POSIX locales read as American English: "1 DAY", not "1 DAYS".
    void titleNamesTheGoal_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("en_US") << QLocale(QStringLiteral("en_US"));
        QTest::newRow("C") << QLocale::c();
    }

    // With a habit half a day in, the earliest title must read "1 DAY" both under en_US and under
    // the C locale.
    void titleNamesTheGoal()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        Localization::configure(locale);
        center().setAuthorizationStatus(Status::authorized);
        habitStarted(0.5);
        settle();
        auto pending = center().pendingNotificationRequests();
        QCOMPARE(pending.size(), 6);
        std::sort(pending.begin(), pending.end(),
                  [](auto& a, auto& b) { return a.fireDate < b.fireDate; });
        QCOMPARE(pending.constFirst().title,
                 Localization::text("format.achieved.goal").arg(QStringLiteral("1 DAY")));
    }

    // The app holds scheduling back until its first frame is drawn; held answers are not lost.
    void schedulingWaitsWhileAnswersAreHeld()
    {
        center().setAuthorizationStatus(Status::authorized);
        center().holdAnswers(true);
        habitStarted(1);
        settle();
        QVERIFY(center().pendingNotificationRequests().isEmpty());
        center().holdAnswers(false);
        settle();
        QCOMPARE(center().pendingNotificationRequests().size(), 6);
    }

    // A launch schedules every habit at once; the file is written once for all of them.
    void launchWritesOnce()
    {
        center().setAuthorizationStatus(Status::authorized);
        for (int i = 1; i <= 20; ++i)
            habitStarted(i);
        // Saved so the habits are still there after the relaunch.
        CoreDataStack::shared().saveContext();
        settle();
        TestEnvironment::relaunch();
        // The file is read before the write count is taken, so only the writes from scheduling are
        // counted.
        center().sync();
        const int before = NotificationStateFile::writeCount();
        GoalNotifications::scheduleNotificationsForAllHabits();
        settle();
        QCOMPARE(center().pendingNotificationRequests().size(), 120);
        QCOMPARE(NotificationStateFile::writeCount() - before, 1);
    }
};

QTEST_MAIN(TestGoalNotifications)
#include "tst_goalnotifications.moc"
