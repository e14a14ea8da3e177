/*
 * Tests the screen that reorders and removes habits, reasons, rewards and investments, driving it
 * through a ScreenHarness with the clock fixed. Records are built with StoreFixture helpers in the
 * shared CoreDataStack context and saved. open() then presents the screen over the root list, so
 * each check reads the state the screen itself writes. Each test gets a fresh harness, US English
 * locale and texts, the fixed clock and emptied haptics, and cleanup drops the harness. The checks
 * cover positions, deleting versus marking removed, the two-step removal of child rows, and the
 * confirmation alert for habits.
 */
#include "AlertController.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "GoalNotifications.h"
#include "HabitCreation.h"
#include "HabitTemplate.h"
#include "Haptics.h"
#include "Localization.h"
#include "MainVC.h"
#include "OrganizeItems.h"
#include "OrganizeItemsVC.h"
#include "Preferences.h"
#include "ScreenHarness.h"
#include "StoreFixture.h"
#include "UserNotificationCenter.h"

#include <QSignalSpy>
#include <QTest>

using namespace StoreFixture;

namespace {
// The single fixed moment used both as the clock and for last-use dates, so all relative dates in
// the tests stay stable.
const QDateTime now(QDate(2026, 12, 13), QTime(14, 37), Qt::LocalTime);

// Collects each record's position in the order of the given list. Renumbering checks compare the
// result with lists such as 1, 2, 3, 4.
template <class T> QList<qint16> positions(const QList<T*>& records)
{
    QList<qint16> list;
    for (const T* record : records)
        list << record->position();
    return list;
}
} // namespace

// The reorder-and-remove screen: the order it writes, what it deletes and what it only marks
// removed, the empty state, and the confirmation that guards a habit's years of records.
class TestOrganize : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenHarness> harness;
    // The context that every fixture record is created in and that the screen saves.
    ObjectContext& context() { return CoreDataStack::shared().context(); }

    Habit* makeHabit(const QString& name, qint16 position)
    {
        Habit* h = habit(context(), name, position);
        // The last-use date is set two days before now.
        h->setLastUseDateOnCreation(now.addDays(-2));
        return h;
    }
    // The list at the root with the screen presented over it, as the edit button opens it.
    OrganizeItemsVC* open(OrganizeDataType type, Habit* owner = nullptr)
    {
        // Saving first leaves no pending changes, so any later hasChanges result reflects only
        // what the screen did.
        CoreDataStack::shared().saveContext();
        harness->openRoot();
        // An empty QUuid is passed when there is no owner, as for the habit list itself.
        OrganizeItems::openOrganizeItems(harness->top(), type, owner ? owner->id() : QUuid());
        ScreenHarness::settle();
        return harness->top<OrganizeItemsVC>();
    }
    static int pendingCount()
    {
        // The notification center is synced before counting, so requests still in progress are
        // included.
        UserNotificationCenter::current().sync();
        return int(UserNotificationCenter::current().pendingNotificationRequests().size());
    }

private slots:
    void init()
    {
        harness = std::make_unique<ScreenHarness>();
        Localization::configure(QLocale(QStringLiteral("en_US")));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        Clock::setNow(now);
        Haptics::shared().clear();
    }
    void cleanup() { harness.reset(); }

    void editButtonOpensTheHabits()
    {
        makeHabit(QStringLiteral("Sugar"), 1);
        makeHabit(QStringLiteral("Coffee"), 2);
        CoreDataStack::shared().saveContext();
        harness->openRoot();
        harness->top<MainVC>()->onEditHabitsButtonPressed();
        ScreenHarness::settle();
        auto* screen = harness->top<OrganizeItemsVC>();
        QVERIFY(screen);
        QCOMPARE(screen->dataType(), int(OrganizeDataType::habit));
        // Habits are listed highest position first, so Coffee at 2 appears above Sugar at 1.
        QCOMPARE(screen->names(), (QStringList{"Coffee", "Sugar"}));
        QCOMPARE(screen->tableHeight(), 100);
        // Opening the screen from the edit button plays a light haptic.
        QVERIFY(Haptics::shared().played().contains(Haptics::light));
        screen->onDoneButtonPressed();
        ScreenHarness::settle();
        // Done dismisses the screen and leaves the habit list on top again.
        QVERIFY(harness->top<MainVC>());
    }

    void movingTheBottomHabitToTheTop()
    {
        Habit* a = makeHabit(QStringLiteral("A"), 1);
        Habit* b = makeHabit(QStringLiteral("B"), 2);
        Habit* c = makeHabit(QStringLiteral("C"), 3);
        OrganizeItemsVC* screen = open(OrganizeDataType::habit);
        QCOMPARE(screen->names(), (QStringList{"C", "B", "A"}));
        // Moving row 2 (A) to row 0 puts A on top. All positions are rewritten so that the top row
        // holds the highest: A 3, C 2, B 1.
        screen->moveItem(2, 0);
        QCOMPARE(screen->names(), (QStringList{"A", "C", "B"}));
        QCOMPARE(a->position(), qint16(3));
        QCOMPARE(c->position(), qint16(2));
        QCOMPARE(b->position(), qint16(1));
        // No pending changes remain, so the screen has saved the new positions itself.
        QVERIFY(!context().hasChanges());
        // The list shows the new order.
        screen->onDoneButtonPressed();
        ScreenHarness::settle();
        QCOMPARE(harness->top<MainVC>()->habitsInOrder(), (QList<Habit*>{a, c, b}));
    }

    void movesOutsideTheListDoNothing_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("same row") << 1 << 1;
        // With three rows the valid indexes are 0 to 2, so a target of 3 lies past the end.
        QTest::newRow("past the end") << 0 << 3;
        QTest::newRow("negative") << -1 << 0;
    }

    void movesOutsideTheListDoNothing()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        Habit* owner = makeHabit(QStringLiteral("Sugar"), 1);
        for (qint16 i = 1; i <= 3; ++i) {
            Reason* reason = child<Reason>(context(), owner);
            reason->setText(QStringLiteral("R%1").arg(i));
            reason->setPosition(i);
        }
        OrganizeItemsVC* screen = open(OrganizeDataType::reason, owner);
        screen->moveItem(from, to);
        // None of these moves changes the order or leaves unsaved changes, so an invalid move
        // writes nothing.
        QCOMPARE(screen->names(), (QStringList{"R1", "R2", "R3"}));
        QVERIFY(!context().hasChanges());
    }

    void reasonsRenumberedFromOne()
    {
        Habit* owner = makeHabit(QStringLiteral("Sugar"), 1);
        // Gaps and a duplicate, as older versions left them.
        const qint16 stored[] = {2, 5, 5, 9};
        for (int i = 0; i < 4; ++i) {
            Reason* reason = child<Reason>(context(), owner);
            reason->setText(QStringLiteral("R%1").arg(i + 1));
            reason->setPosition(stored[i]);
        }
        // Duplicate and gapped positions still give one row per reason.
        OrganizeItemsVC* screen = open(OrganizeDataType::reason, owner);
        QCOMPARE(screen->names().size(), 4);
        // Moving row 3 (R4) to row 1 gives R1, R4, R2, R3. Reasons are listed lowest position
        // first, and all of them are renumbered 1 to 4 instead of keeping the stored 2, 5, 5, 9.
        screen->moveItem(3, 1);
        QList<Reason*> reasons = Reason::fetchReasons(owner);
        QCOMPARE(positions(reasons), (QList<qint16>{1, 2, 3, 4}));
        QCOMPARE(reasons[1]->text(), QStringLiteral("R4"));

        // A delete renumbers what is left; it takes the row's own Delete button, never an alert.
        screen->onDeleteControlPressed(0);
        // The first call reveals row 0's Delete button and this call removes it. R1 goes, leaving
        // R4, R2 and R3 numbered 1 to 3.
        screen->deleteItem(0);
        QVERIFY(!harness->alert());
        reasons = Reason::fetchReasons(owner);
        QCOMPARE(positions(reasons), (QList<qint16>{1, 2, 3}));
        QCOMPARE(screen->names().constFirst(), QStringLiteral("R4"));
        QVERIFY(!context().hasChanges());
    }

    void rewardsAndInvestmentsRemovedSoftlyWhenUsed()
    {
        Habit* owner = makeHabit(QStringLiteral("Sugar"), 1);
        Reward* bought = reward(context(), owner, 1, true);
        bought->setName(QStringLiteral("Bike"));
        Reward* wished = reward(context(), owner, 2);
        wished->setName(QStringLiteral("Book"));
        Reward* gone = reward(context(), owner, 3, true, true);
        gone->setName(QStringLiteral("Gone"));
        OrganizeItemsVC* screen = open(OrganizeDataType::reward, owner);
        // Only two rewards are listed; the one created with both extra flags set is left out.
        QCOMPARE(screen->names(), (QStringList{"Bike", "Book"}));
        const QUuid boughtId = bought->id();
        const QUuid wishedId = wished->id();
        screen->onDeleteControlPressed(0);
        screen->deleteItem(0);
        QCOMPARE(screen->names(), (QStringList{"Book"}));
        QVERIFY(Reward::getReward(boughtId));
        // The reward created with the flag set is kept in the store and marked removed instead of
        // being deleted.
        QVERIFY(Reward::getReward(boughtId)->isRemoved());
        screen->onDeleteControlPressed(0);
        screen->deleteItem(0);
        // The reward created without the flag is deleted outright.
        QVERIFY(!Reward::getReward(wishedId));
        QCOMPARE(Reward::fetchRewards(owner, true).size(), 0);
        // The fetch with true returns nothing, while the fetch with false still returns two, so
        // marked-removed rewards stay stored.
        QCOMPARE(Reward::fetchRewards(owner, false).size(), 2);

        Investment* used = child<Investment>(context(), owner);
        used->setName(QStringLiteral("Guitar"));
        // An investment with invested time is kept and marked removed when deleted, while the one
        // without time is deleted outright.
        used->setTimeInvested(3600);
        used->setPosition(1);
        Investment* unused = child<Investment>(context(), owner);
        unused->setName(QStringLiteral("Chess"));
        unused->setPosition(2);
        CoreDataStack::shared().saveContext();
        // The screen is closed and opened again after saving so that the new investments are
        // listed.
        screen->onDoneButtonPressed();
        ScreenHarness::settle();
        screen = open(OrganizeDataType::investment, owner);
        const QUuid usedId = used->id();
        const QUuid unusedId = unused->id();
        // Investments are listed lowest position first, so row 1 is the unused Chess.
        screen->onDeleteControlPressed(1);
        screen->deleteItem(1);
        QVERIFY(!Investment::getInvestment(unusedId));
        screen->onDeleteControlPressed(0);
        screen->deleteItem(0);
        QVERIFY(Investment::getInvestment(usedId));
        QVERIFY(Investment::getInvestment(usedId)->isRemoved());
    }

    void emptyStateAfterTheLastDelete()
    {
        Habit* owner = makeHabit(QStringLiteral("Sugar"), 1);
        reward(context(), owner, 1)->setName(QStringLiteral("Book"));
        OrganizeItemsVC* screen = open(OrganizeDataType::reward, owner);
        // The spy is attached before the delete so that the change notification for it is
        // recorded.
        QSignalSpy changed(screen, &OrganizeItemsVC::dataChanged);
        QVERIFY(!screen->isEmpty());
        screen->onDeleteControlPressed(0);
        screen->deleteItem(0);
        QVERIFY(screen->isEmpty());
        // An empty list reports a table height of 0.
        QCOMPARE(screen->tableHeight(), 0);
        QVERIFY(changed.size() >= 1);
        screen->deleteItem(0); // nothing left: nothing happens
        QVERIFY(screen->isEmpty());
    }

    // Removing a reason, reward or investment takes two steps, by mouse or keyboard: the red
    // control (or the first Delete key) only shows the row's Delete button; that button (or a
    // second Delete) removes it. The control hides the button again, and a move hides it too.
    void removalTakesTwoSteps_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("reason") << int(OrganizeDataType::reason);
        QTest::newRow("reward") << int(OrganizeDataType::reward);
        QTest::newRow("investment") << int(OrganizeDataType::investment);
    }
    void removalTakesTwoSteps()
    {
        QFETCH(int, kind);
        Habit* owner = makeHabit(QStringLiteral("Sugar"), 1);
        for (qint16 p = 1; p <= 2; ++p) {
            // Two items of the requested kind are created at positions 1 and 2 and named the same
            // way, so every row shares the same expected names.
            if (kind == int(OrganizeDataType::reason)) {
                Reason* reason = child<Reason>(context(), owner);
                reason->setText(QStringLiteral("Item %1").arg(p));
                reason->setPosition(p);
            } else if (kind == int(OrganizeDataType::reward)) {
                reward(context(), owner, p)->setName(QStringLiteral("Item %1").arg(p));
            } else {
                Investment* investment = child<Investment>(context(), owner);
                investment->setName(QStringLiteral("Item %1").arg(p));
                investment->setPosition(p);
            }
        }
        CoreDataStack::shared().saveContext();
        OrganizeItemsVC* screen = open(OrganizeDataType(kind), owner);
        const QStringList both{"Item 1", "Item 2"};
        QCOMPARE(screen->names(), both);

        screen->onDeleteControlPressed(1);
        // The red control toggles: the first press reveals row 1 and the second hides it, with -1
        // meaning no row is revealed.
        QCOMPARE(screen->revealedRow(), 1);
        QCOMPARE(screen->names(), both);
        screen->onDeleteControlPressed(1);
        QCOMPARE(screen->revealedRow(), -1);
        // The keyboard's Delete on a row whose button is hidden shows it, and deletes nothing.
        screen->deleteItem(0);
        QCOMPARE(screen->revealedRow(), 0);
        QCOMPARE(screen->names(), both);
        // A move hides the revealed button and reorders the rows.
        screen->moveItem(0, 1);
        QCOMPARE(screen->revealedRow(), -1);
        QCOMPARE(screen->names(), (QStringList{"Item 2", "Item 1"}));
        // Row 1 (Item 1) is not revealed after the move, so this Delete only reveals it and the
        // next one removes it.
        screen->deleteItem(1);
        QCOMPARE(screen->names().size(), 2);
        screen->deleteItem(1);
        QCOMPARE(screen->names(), QStringList{"Item 2"});
        QCOMPARE(screen->revealedRow(), -1);
        // No child kind ever asks for confirmation with an alert.
        QVERIFY(!harness->alert());
    }

    void habitDeletionAsksNamingTheHabit()
    {
        HabitTemplate smoking(Predefined::smoking);
        smoking.lastUsedDate = now.addDays(-5);
        // A habit is made from the predefined smoking template with a last-used date five days
        // ago, then renamed so the alert title can be checked.
        Habit* h = HabitCreation::create(&smoking);
        h->setName(QStringLiteral("Cigarettes"));
        diaryEntry(context(), h, now.addDays(-1));
        CoreDataStack::shared().saveContext();
        UserNotificationCenter::current().setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::authorized);
        // Notifications are authorized first, so scheduling yields maxPerHabit pending requests
        // for this habit.
        GoalNotifications::scheduleGoalNotifications(h);
        QCOMPARE(pendingCount(), GoalNotifications::maxPerHabit);
        const QUuid id = h->id();

        OrganizeItemsVC* screen = open(OrganizeDataType::habit);
        // For a habit, Delete opens an alert naming it instead of the two-step reveal.
        screen->deleteItem(0);
        AlertController* alert = harness->alert();
        QVERIFY(alert);
        QVERIFY2(alert->title().contains(QStringLiteral("Cigarettes")), qPrintable(alert->title()));
        QVERIFY(alert->action(QStringLiteral("Delete"))->isDestructive());
        // Cancel keeps the habit, its row and its pending notifications.
        QVERIFY(harness->answerAlert(QStringLiteral("Cancel")));
        QVERIFY(Habit::getHabit(id));
        QCOMPARE(screen->names(), QStringList{"Cigarettes"});
        QCOMPARE(pendingCount(), GoalNotifications::maxPerHabit);

        screen->deleteItem(0);
        QVERIFY(harness->answerAlert(QStringLiteral("Delete")));
        QVERIFY(!Habit::getHabit(id));
        QVERIFY(screen->isEmpty());
        // A confirmed delete also removes the habit's pending goal notifications and its diary
        // entries.
        QCOMPARE(pendingCount(), 0);
        QVERIFY(context().all<DiaryEntry>().empty());
    }
};

QTEST_MAIN(TestOrganize)
#include "tst_organize.moc"
