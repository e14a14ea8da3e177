/*
 * Tests the goal ladder screen and the personal-goal editor against a fixed clock and a fresh
 * screen harness for each test. The helpers build a habit a given number of seconds into
 * abstinence, add goals to it, save, and push a GoalsVC for that habit onto the harness's root
 * navigation. init sets the locale to en_US, pins the clock to `now`, clears recorded haptics and
 * marks notification permission as already requested, so no permission prompt interrupts the
 * flows. Scheduled reminders are checked through the notification center's pending requests, keyed
 * by goal id.
 */
#include "AlertController.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "DateFormats.h"
#include "DateWheelPicker.h"
#include "DurationFormatter.h"
#include "GoalCell.h"
#include "GoalCreationVC.h"
#include "GoalNotifications.h"
#include "GoalsVC.h"
#include "HabitTiming.h"
#include "HabitViewController.h"
#include "Haptics.h"
#include "Localization.h"
#include "NavigationController.h"
#include "NotificationCenter.h"
#include "Preferences.h"
#include "ScreenHarness.h"
#include "StoreFixture.h"
#include "StoryboardRegistry.h"
#include "UserNotificationCenter.h"

#include <QSignalSpy>
#include <QTest>

using namespace StoreFixture;

namespace {
// One day in seconds. durations() divides by it so that expected lists read in days.
constexpr double day = 86400;
// Init hands this instant to Clock::setNow, so every elapsed time and picker minimum below is
// measured from it.
const QDateTime now(QDate(2026, 12, 13), QTime(14, 37), Qt::LocalTime);

UserNotificationCenter& center() { return UserNotificationCenter::current(); }

// Syncs the center first so requests scheduled in the background show up. Callers poll it with
// QTRY_VERIFY.
QStringList pendingIds()
{
    center().sync();
    QStringList ids;
    for (const NotificationRequest& request : center().pendingNotificationRequests())
        ids << request.identifier;
    return ids;
}

// Builds the form in which a goal's id appears among the pending request identifiers: uppercase,
// without braces.
QString requestId(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}
} // namespace

// The goal ladder screen and the personal-goal editor.
class TestGoals : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenHarness> harness;
    ObjectContext& context() { return CoreDataStack::shared().context(); }

    // A habit `elapsed` seconds into its abstinence; its only goal is StoreFixture's day goal.
    Habit* makeHabit(double elapsed)
    {
        Habit* h = habit(context(), QStringLiteral("Sugar"), 1);
        // Places the last use `elapsed` seconds before now. For example, 3 days plus 3600 s gives
        // 262,800,000 ms earlier.
        h->setLastUseDateOnCreation(now.addMSecs(qint64(-elapsed * 1000)));
        return h;
    }
    Goal* goal(Habit* h, double seconds, bool personal = false)
    {
        Goal* g = child<Goal>(context(), h);
        // The name is just the duration in seconds, and the colour is fixed, so only duration and
        // the personal flag vary between goals.
        g->setName(QStringLiteral("%1").arg(seconds));
        g->setDuration(seconds);
        g->setPersonal(personal);
        g->setHexColor(QStringLiteral("FC5C65"));
        return g;
    }
    GoalsVC* openGoals(Habit* h)
    {
        // Saves first because the screen is given only the habit's id, not the object.
        CoreDataStack::shared().saveContext();
        auto* root = harness->openRoot();
        ViewController* screen = StoryboardRegistry::shared().instantiate(
            QStringLiteral("TabOverview"), QStringLiteral("GoalsVC"));
        HabitViewController::passHabitId(screen, h->id());
        root->navigationController()->pushViewController(screen);
        // Lets the push finish before the screen is inspected.
        ScreenHarness::settle();
        return qobject_cast<GoalsVC*>(screen);
    }
    static QList<double> durations(const QList<Goal*>& goals)
    {
        QList<double> list;
        for (const Goal* g : goals)
            list << g->duration() / day;
        return list;
    }

private slots:
    void init()
    {
        harness = std::make_unique<ScreenHarness>();
        Localization::configure(QLocale(QStringLiteral("en_US")));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        Clock::setNow(now);
        Haptics::shared().clear();
        Preferences::setNotificationPermissionRequested(true);
    }
    void cleanup() { harness.reset(); }

    void goalsSplitAtExactEquality()
    {
        // Three days and one hour. The personal goal added below lies exactly at this elapsed
        // time.
        const double elapsed = 3 * day + 3600;
        Habit* h = makeHabit(elapsed); // with the fixture's 1-day goal
        goal(h, 2 * day);
        goal(h, 3 * day);
        goal(h, 7 * day);
        goal(h, elapsed, true);
        GoalsVC* goals = openGoals(h);
        QVERIFY(goals);
        // Goals of 1, 2 and 3 days are done. The goal equal to the elapsed time still counts as
        // upcoming and sorts before the 7-day goal.
        QCOMPARE(durations(goals->completedGoals()), (QList<double>{1, 2, 3}));
        QCOMPARE(durations(goals->upcomingGoals()), (QList<double>{elapsed / day, 7}));
        // The upcoming segment is shown on opening, so rows are the two upcoming goals.
        QCOMPARE(goals->rows().size(), 2);
        // The engine's current goal, highlighted: a goal just reached this very moment is
        // still listed ahead, but the counter already aims at the next one.
        QCOMPARE(goals->currentRow(), 1);
        QCOMPARE(goals->title(), Localization::text("title.goals"));
        QCOMPARE(goals->rightBarButtonItems().size(), 1);
    }

    void choosingTheCurrentGoal()
    {
        Habit* h = makeHabit(2 * day);
        Goal* personal = goal(h, 5 * day, true);
        // Pinning the 5-day goal makes it the current one (row 0) although 7 and 30 days also lie
        // ahead.
        personal->setForceCurrent(true);
        goal(h, 7 * day);
        Goal* month = goal(h, 30 * day);
        GoalsVC* goals = openGoals(h);
        QCOMPARE(goals->currentRow(), 0);
        // Cancel changes nothing.
        goals->didSelectRow(2);
        QVERIFY(harness->alert());
        QCOMPARE(harness->alert()->title(), Localization::text("title.section.current.goal"));
        QVERIFY(harness->answerAlert(Localization::text("button.cancel")));
        QVERIFY(personal->isForceCurrent());
        QSignalSpy updated(&NotificationCenter::defaultCenter(), &NotificationCenter::habitUpdatedPosted);
        // Row 2 is the 30-day goal. Confirming must post one habit update, save, and move the pin
        // to that goal alone.
        goals->didSelectRow(2);
        QVERIFY(harness->answerAlert(Localization::text("button.set")));
        QCOMPARE(updated.count(), 1);
        QVERIFY(!context().hasChanges());
        for (const Goal* g : h->goals())
            QCOMPARE(g->isForceCurrent(), g == month);
        QCOMPARE(HabitTiming::currentGoal(*h), month);
        QCOMPARE(goals->currentRow(), 2);
        QVERIFY(Haptics::shared().played().contains(Haptics::success));
    }

    void onlyUpcomingPersonalGoalsCanBeDeleted()
    {
        // Three days in: the fixture's 1-day goal and the 2-day personal goal are completed. The
        // 5-day personal and 7-day default goals lie ahead.
        Habit* h = makeHabit(3 * day);
        goal(h, 2 * day, true);             // completed personal
        Goal* ahead = goal(h, 5 * day, true); // upcoming personal
        goal(h, 7 * day);                   // upcoming default
        // Reminders are only expected among pending requests once authorization is granted.
        center().setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::authorized);
        GoalsVC* goals = openGoals(h);
        GoalNotifications::scheduleNotifications(h);
        QTRY_VERIFY(pendingIds().contains(requestId(ahead->id())));
        QCOMPARE(durations(goals->upcomingGoals()), (QList<double>{5, 7}));
        QVERIFY(goals->canEditRow(0));
        QVERIFY(!goals->canEditRow(1));
        // Row 1 is the default 7-day goal. Deleting it is refused, so both upcoming goals remain.
        goals->deleteRow(1);
        QCOMPARE(goals->upcomingGoals().size(), 2);
        goals->onSegmentChanged(GoalsVC::completed);
        QCOMPARE(goals->rows().size(), 2);
        QVERIFY(!goals->canEditRow(0) && !goals->canEditRow(1));
        // Completed goals are not editable even when personal, so the habit keeps all four goals.
        goals->deleteRow(1);
        QCOMPARE(h->goals().size(), size_t(4));
        goals->onSegmentChanged(GoalsVC::upcoming);
        // The id is taken now because the goal object is gone after deletion.
        const QUuid aheadId = ahead->id();
        QSignalSpy updated(&NotificationCenter::defaultCenter(), &NotificationCenter::habitUpdatedPosted);
        goals->deleteRow(0);
        QCOMPARE(updated.count(), 1);
        QVERIFY(!context().existing<Goal>(aheadId));
        // Every list is loaded afresh: the deleted goal is in none of them.
        QVERIFY(!goals->sortedAllGoals().contains(nullptr));
        QCOMPARE(goals->sortedAllGoals().size(), 3);
        QCOMPARE(durations(goals->upcomingGoals()), (QList<double>{7}));
        // Deleting the goal also withdraws its pending reminder.
        QTRY_VERIFY(!pendingIds().contains(requestId(aheadId)));
    }

    void completedSegmentEmptyState()
    {
        // One hour in, not even the 1-day goal is reached, so the completed segment is empty.
        Habit* h = makeHabit(3600); // nothing completed yet
        GoalsVC* goals = openGoals(h);
        NavigationController* navigation = goals->navigationController();
        QVERIFY(goals->isEmptyStateImageHidden());
        goals->onSegmentChanged(GoalsVC::completed);
        // The toolbar hides on the completed segment and comes back on upcoming.
        QVERIFY(navigation->isToolbarHidden());
        QVERIFY(goals->rows().isEmpty());
        // The empty-state image is not shown at once: it appears within a second.
        QVERIFY(goals->isEmptyStateImageHidden());
        QTRY_VERIFY_WITH_TIMEOUT(!goals->isEmptyStateImageHidden(), 1000);
        goals->onSegmentChanged(GoalsVC::upcoming);
        QVERIFY(goals->isEmptyStateImageHidden());
        QVERIFY(!navigation->isToolbarHidden());
    }

    void personalGoalFromATargetDate()
    {
        Habit* h = makeHabit(20 * day);
        // A relapse four days ago becomes the reset point, so durations are measured from it
        // rather than from twenty days back.
        diaryEntry(context(), h, now.addDays(-4), true);
        center().setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::authorized);
        GoalsVC* goals = openGoals(h);
        goals->onAddButtonPressed();
        auto* editor = harness->top<GoalCreationVC>();
        QVERIFY(editor);
        DateWheelPicker* picker = editor->datePicker();
        // The picker opens one minute ahead of now.
        QCOMPARE(picker->value(), now.addSecs(60));
        QCOMPARE(editor->timeFromNowText(), DurationFormatter::counterShort(now, now.addSecs(60), false));
        const QDateTime target = now.addDays(10);
        picker->setDay(target.date().day());
        // Only when ten days ahead falls in another month: year and month are set, then the day
        // again, so it is valid in that month.
        if (target.date().month() != now.date().month()) {
            picker->setYear(target.date().year());
            picker->setMonth(target.date().month());
            picker->setDay(target.date().day());
        }
        // The picker started one minute ahead, so its minute is set back to now's to land exactly
        // ten days later.
        picker->setMinute(target.time().minute());
        QCOMPARE(picker->value(), target);
        QCOMPARE(editor->timeFromResetText(), DurationFormatter::counterShort(now.addDays(-4), target, false));
        QSignalSpy added(&NotificationCenter::defaultCenter(), &NotificationCenter::personalGoalAddedPosted);
        editor->onSaveButtonPressed();
        ScreenHarness::settle();
        QCOMPARE(added.count(), 1);
        QVERIFY(!harness->top<GoalCreationVC>());
        Goal* made = nullptr;
        for (Goal* g : h->goals())
            if (g->isPersonal())
                made = g;
        QVERIFY(made);
        // Four days since the relapse plus ten ahead gives 14 days.
        QCOMPARE(made->duration(), 14 * day);
        QCOMPARE(made->name(), DateFormats::string(target, DateFormats::Template::NumericWithTime));
        // Goals made in the editor get this colour, not the helper's.
        QCOMPARE(made->hexColor(), QStringLiteral("4B7BEC"));
        QVERIFY(!made->isForceCurrent());
        QCOMPARE(made->habitId(), h->id());
        // The list takes it in at once, and its reminder is set.
        QVERIFY(goals->upcomingGoals().contains(made));
        QTRY_VERIFY(pendingIds().contains(requestId(made->id())));
    }

    void pickerMinimumFollowsEachChange()
    {
        GoalsVC* goals = openGoals(makeHabit(day));
        goals->onAddButtonPressed();
        auto* editor = harness->top<GoalCreationVC>();
        DateWheelPicker* picker = editor->datePicker();
        QCOMPARE(picker->minimum(), now.addSecs(60));
        // Ten minutes pass. The minimum is recomputed on the next change, to the new now plus 60
        // s.
        Clock::advance(600);
        picker->setHour(picker->hour() + 1);
        QCOMPARE(picker->minimum(), Clock::now().addSecs(60));
        // Nothing earlier than a minute from the change can be chosen.
        picker->setHour(0);
        // An hour below the minimum is pulled up to at least it.
        QVERIFY(picker->value() >= Clock::now().addSecs(60));
        editor->onCancelButtonPressed();
        ScreenHarness::settle();
        // Cancelling leaves no unsaved goal behind.
        QVERIFY(!context().hasChanges());
    }

    void cellProgress_data()
    {
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("shown");
        // 1/100000 is shown as 0.01, 99.5/100 is shown as 0.99, and 300/100 stays at 3, so the
        // value is not capped at 1.
        QTest::newRow("just started") << 1.0 << 100000.0 << 0.01;
        QTest::newRow("half way") << 50.0 << 100.0 << 0.5;
        QTest::newRow("just before") << 99.5 << 100.0 << 0.99;
        QTest::newRow("reached") << 100.0 << 100.0 << 1.0;
        QTest::newRow("passed") << 300.0 << 100.0 << 3.0;
    }
    void cellProgress()
    {
        QFETCH(double, elapsed);
        QFETCH(double, duration);
        QFETCH(double, shown);
        QCOMPARE(GoalCell::barProgress(elapsed, duration), shown);
    }
};

QTEST_MAIN(TestGoals)
#include "tst_goals.moc"
