/*
 * Tests the object context behind CoreDataStack: that every attribute survives a save and a
 * relaunch, that one object stands for each id, and how deletes, rollback, change tracking and
 * change notifications behave. It also checks which entity kinds a fetch loads into memory. It
 * checks that derived values, the reset summary and the goals by duration, follow every edit. Each
 * test starts from an empty TestEnvironment, builds objects with the StoreFixture helpers and
 * writes them through save(). TestEnvironment::relaunch drops what is in memory, so that later
 * reads come from the store.
 */
#include "Clock.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "ResultsController.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace StoreFixture;

class TestObjectContext : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    ObjectContext& context() { return CoreDataStack::shared().context(); }
    // Saves the main context and reports whether it worked. It reads result right after
    // saveContext returns, so it relies on the callback having run by then; otherwise it answers
    // false. On failure it prints the recent crash reporter lines to show why.
    bool save()
    {
        bool result = false;
        CoreDataStack::shared().saveContext([&](bool ok) { result = ok; });
        if (!result)
            qWarning() << CrashReporter::recentLines();
        return result;
    }

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void savesAndReloadsEveryAttribute()
    {
        Habit* h = habit(context(), QStringLiteral("Smoking"), 3);
        h->setPreferredSpendingType(1);
        h->setDailySpentMoney(7.25);
        h->setDailySpentTime(5400);
        h->setCounterType(200);
        Goal* personal = child<Goal>(context(), h);
        personal->setPersonal(true);
        personal->setForceCurrent(true);
        personal->setDuration(12.5);
        Reward* r = reward(context(), h, 2, true, true);
        Investment* i = child<Investment>(context(), h);
        i->setName(QStringLiteral("Piano"));
        i->setTimeInvested(3600);
        i->setPosition(4);
        i->setRemoved(true);
        Reason* reason = child<Reason>(context(), h);
        reason->setText(QStringLiteral("Breathe freely"));
        reason->setPosition(5);
        Affirmation* a = child<Affirmation>(context(), h);
        a->setText(QStringLiteral("I am free"));
        a->setPosition(6);
        // The 250 milliseconds check that sub-second precision survives the round trip, and the
        // note below checks non-ASCII text.
        const QDateTime when(QDate(2026, 3, 29), QTime(1, 30, 15, 250), Qt::UTC);
        DiaryEntry* d = diaryEntry(context(), h, when, true);
        d->setNote(QStringLiteral("Party – ünïcode"));
        d->setSpentMoney(12.5);
        d->setSpentTime(600);
        // The ids are kept because the objects themselves are gone after the relaunch; everything
        // below is looked up again by id.
        const QUuid habitId = h->id(), goalId = personal->id(), rewardId = r->id(),
                    investmentId = i->id(), reasonId = reason->id(), affirmationId = a->id(),
                    entryId = d->id();
        QVERIFY(save());

        TestEnvironment::relaunch();
        Habit* loaded = Habit::getHabit(habitId);
        QVERIFY(loaded);
        QCOMPARE(loaded->name(), QStringLiteral("Smoking"));
        // Icon, color, creation date, price and purchase date are never set in this test. They are
        // the values the fixture helpers give, checked here to have been stored too.
        QCOMPARE(loaded->namedIcon(), QStringLiteral("habit-default"));
        QCOMPARE(loaded->namedColor(), QStringLiteral("habitColor1"));
        QCOMPARE(loaded->position(), qint16(3));
        QCOMPARE(loaded->lastUseDateOnCreation(), QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC));
        QCOMPARE(loaded->counterType(), qint16(200));
        QCOMPARE(loaded->preferredSpendingType(), qint16(1));
        QCOMPARE(loaded->dailySpentMoney(), 7.25);
        QCOMPARE(loaded->dailySpentTime(), 5400.0);
        // Two goals: the personal one added above and the one the fixture habit already has.
        QCOMPARE(loaded->goals().size(), size_t(2));

        auto* goal = context().existing<Goal>(goalId);
        QVERIFY(goal && goal->isPersonal() && goal->isForceCurrent());
        QCOMPARE(goal->habit(), loaded);
        QCOMPARE(goal->habitId(), habitId);
        QCOMPARE(goal->duration(), 12.5);
        auto* loadedReward = Reward::getReward(rewardId);
        QVERIFY(loadedReward && loadedReward->isPurchased() && loadedReward->isRemoved());
        QCOMPARE(loadedReward->price(), 20.0);
        QCOMPARE(loadedReward->purchaseDate(), QDateTime(QDate(2026, 2, 1), QTime(12, 0), Qt::UTC));
        auto* investment = Investment::getInvestment(investmentId);
        QVERIFY(investment && investment->isRemoved());
        QCOMPARE(investment->timeInvested(), 3600.0);
        QCOMPARE(investment->position(), qint16(4));
        QCOMPARE(Reason::getReason(reasonId)->text(), QStringLiteral("Breathe freely"));
        QCOMPARE(context().existing<Affirmation>(affirmationId)->position(), qint16(6));
        auto* entry = DiaryEntry::getDiaryEntry(entryId);
        QVERIFY(entry && entry->isReset());
        // Compared exactly, milliseconds included.
        QCOMPARE(entry->date(), when);
        QCOMPARE(entry->note(), QStringLiteral("Party – ünïcode"));
        QCOMPARE(entry->spentMoney(), 12.5);
        QCOMPARE(entry->spentTime(), 600.0);
        QCOMPARE(entry->habit(), loaded);
    }

    void keepsOneObjectPerId()
    {
        const QUuid id = habit(context(), QStringLiteral("Sugar"), 1)->id();
        QVERIFY(save());
        TestEnvironment::relaunch();
        Habit* first = Habit::getHabit(id);
        QVERIFY(first);
        // Repeated lookups, the fetch and the lookup by object id all hand back the very same
        // pointer, not a second copy.
        QCOMPARE(Habit::getHabit(id), first);
        QCOMPARE(Habit::fetchHabits().constFirst(), first);
        QCOMPARE(context().existingObject(first->objectId()), first);
        // Another entity's id never answers for a habit.
        QVERIFY(!context().existingObject({EntityKind::Goal, id}));
    }

    void deletingHabitTakesItsChildren()
    {
        Habit* doomed = habit(context(), QStringLiteral("Alcohol"), 1);
        Habit* kept = habit(context(), QStringLiteral("Coffee"), 2);
        reward(context(), doomed, 1);
        diaryEntry(context(), doomed, Clock::now());
        child<Reason>(context(), kept);
        QVERIFY(save());
        const QUuid doomedId = doomed->id();

        context().deleteObject(doomed);
        // The deleted object is still reachable as a pointer and is marked deleted, and its goals
        // are cut off at once, before any save.
        QVERIFY(doomed->isDeleted());
        QVERIFY(doomed->goals().empty());
        // Only the kept habit's goal remains, because the doomed habit's goal went with it.
        QCOMPARE(context().objects(EntityKind::Goal).size(), size_t(1));
        QVERIFY(save());

        TestEnvironment::relaunch();
        QVERIFY(!Habit::getHabit(doomedId));
        QCOMPARE(Habit::fetchHabits().size(), 1);
        // After the relaunch the store agrees: the kept habit's goal and reason remain, and the
        // doomed habit's reward and diary entry are gone.
        QCOMPARE(context().objects(EntityKind::Goal).size(), size_t(1));
        QCOMPARE(context().objects(EntityKind::Reason).size(), size_t(1));
        QVERIFY(context().objects(EntityKind::Reward).empty());
        QVERIFY(context().objects(EntityKind::DiaryEntry).empty());
    }

    void hasChangesFollowsEdits()
    {
        QVERIFY(!context().hasChanges());
        Habit* h = habit(context(), QStringLiteral("Gaming"), 1);
        QVERIFY(context().hasChanges());
        QVERIFY(save());
        QVERIFY(!context().hasChanges());
        // Setting an attribute to its current value does not count as a change.
        h->setName(h->name());
        QVERIFY(!context().hasChanges());
        h->setName(QStringLiteral("Video games"));
        QVERIFY(context().hasChanges());
        QVERIFY(save());
        // An object inserted and deleted before a save leaves nothing to save.
        Reason* reason = child<Reason>(context(), h);
        context().deleteObject(reason);
        // The reason never reached the store, so deleting it leaves nothing to delete there. The
        // object is dead, and it is gone from the habit's list.
        QVERIFY(!context().hasChanges());
        QVERIFY(!reason->isAlive());
        QVERIFY(h->reasons().empty());
    }

    void rollbackReturnsToLastSave()
    {
        Habit* a = habit(context(), QStringLiteral("A"), 1);
        Habit* b = habit(context(), QStringLiteral("B"), 2);
        Reason* moved = child<Reason>(context(), a);
        Reason* removed = child<Reason>(context(), a);
        QVERIFY(save());

        a->setName(QStringLiteral("Renamed"));
        // Moves the reason to the other habit; both sides of the relationship update at once, as
        // the counts below show.
        moved->setHabit(b);
        context().deleteObject(removed);
        Habit* fresh = habit(context(), QStringLiteral("C"), 3);
        QCOMPARE(a->reasons().size(), size_t(0));
        QCOMPARE(b->reasons().size(), size_t(1));

        // Rollback undoes all four kinds of change since the last save: the rename, the move, the
        // delete and the insert.
        context().rollback();
        QVERIFY(!context().hasChanges());
        QCOMPARE(a->name(), QStringLiteral("A"));
        QCOMPARE(moved->habit(), a);
        QVERIFY(!removed->isDeleted());
        QCOMPARE(a->reasons().size(), size_t(2));
        QVERIFY(b->reasons().empty());
        // The habit created after the save no longer exists, and the list is back to the two saved
        // habits, highest position first.
        QVERIFY(!fresh->isAlive());
        QCOMPARE(Habit::fetchHabits(), (QList<Habit*>{b, a}));
    }

    void fetchesSeeUnsavedChanges()
    {
        Habit* h = habit(context(), QStringLiteral("Sugar"), 1);
        QCOMPARE(Habit::fetchHabits(), QList<Habit*>{h});
        QCOMPARE(Habit::nextHabitPosition(), qint16(2));
        QCOMPARE(Habit::getHabit(h->id()), h);
        context().deleteObject(h);
        QVERIFY(Habit::fetchHabits().isEmpty());
        QVERIFY(!Habit::getHabit(h->id()));
    }

    void reportsChangesOncePerRound()
    {
        // Records each objectsDidChange emission together with its ChangeSet argument.
        QSignalSpy spy(&context(), &ObjectContext::objectsDidChange);
        Habit* h = habit(context(), QStringLiteral("Sugar"), 1);
        h->setName(QStringLiteral("Sweets"));
        // Nothing is sent while the edits are made; the notice waits for the event loop.
        QCOMPARE(spy.count(), 0);
        // QTRY_COMPARE spins the event loop until a signal arrives; the insert and the rename come
        // together in that single signal.
        QTRY_COMPARE(spy.count(), 1);
        const auto changes = spy.takeFirst().constFirst().value<ChangeSet>();
        // Two inserts: the habit and the goal the fixture gives each habit.
        QCOMPARE(changes.inserted.size(), 2);
        QVERIFY(changes.inserted.contains(h));
        // A rename of an object inserted in the same round counts as part of its insert, not as an
        // update.
        QVERIFY(changes.updated.isEmpty());
        QVERIFY(save());

        h->setPosition(5);
        // processPendingChanges sends the pending notice at once, without waiting for the event
        // loop.
        context().processPendingChanges();
        QCOMPARE(spy.count(), 1);
        QVERIFY(spy.takeFirst().constFirst().value<ChangeSet>().updated.contains(h));
    }

    void backgroundObjectsResolveInMainContext()
    {
        const QUuid id = habit(context(), QStringLiteral("Sugar"), 1)->id();
        QVERIFY(save());
        const QList<Habit*> background = Habit::fetchHabits(true);
        QCOMPARE(background.size(), 1);
        // fetchHabits(true) answers from the background context, whose objects belong to that
        // context and not to the main one.
        QVERIFY(background.constFirst()->managedObjectContext() != &context());
        // The id is the link between the contexts: looking it up in the main context finds the
        // same habit there.
        Habit* main = context().existing<Habit>(background.constFirst()->id());
        QVERIFY(main);
        QCOMPARE(main->id(), id);
    }

    // Each fetch loads the entities it asks for and no other: the launch lists habits and
    // their goals and must not read a diary of years.
    void loadsOnlyTheEntitiesAskedFor_data()
    {
        QTest::addColumn<QString>("fetch");
        // Entity kinds are carried as ints, one for each kind expected to be loaded in the main
        // context after the fetch.
        QTest::addColumn<QList<int>>("loaded");
        const auto kinds = [](std::initializer_list<EntityKind> list) {
            QList<int> result;
            for (EntityKind kind : list)
                result << int(kind);
            return result;
        };
        QTest::newRow("habits") << "habits" << kinds({EntityKind::Habit});
        QTest::newRow("one habit") << "habit" << kinds({EntityKind::Habit});
        QTest::newRow("habit list") << "habit list" << kinds({EntityKind::Habit});
        QTest::newRow("next habit position") << "position" << kinds({EntityKind::Habit});
        QTest::newRow("goals of a habit")
            << "goals" << kinds({EntityKind::Habit, EntityKind::Goal});
        // The latest reset date is answered without loading diary entries; only the habit is
        // loaded.
        QTest::newRow("latest reset") << "resets" << kinds({EntityKind::Habit});
        QTest::newRow("rewards") << "rewards" << kinds({EntityKind::Habit, EntityKind::Reward});
        QTest::newRow("reasons") << "reasons" << kinds({EntityKind::Habit, EntityKind::Reason});
        QTest::newRow("diary") << "diary" << kinds({EntityKind::Habit, EntityKind::DiaryEntry});
        // A background fetch leaves nothing loaded in the main context.
        QTest::newRow("habits in the background") << "background" << kinds({});
    }

    void loadsOnlyTheEntitiesAskedFor()
    {
        QFETCH(QString, fetch);
        QFETCH(QList<int>, loaded);
        const QDateTime relapse(QDate(2026, 2, 3), QTime(4, 5, 6), Qt::UTC);
        Habit* h = habit(context(), QStringLiteral("Sugar"), 1);
        diaryEntry(context(), h, relapse, true);
        reward(context(), h, 1);
        child<Reason>(context(), h);
        const QUuid id = h->id();
        QVERIFY(save());
        TestEnvironment::relaunch();

        if (fetch == "habits") {
            QCOMPARE(Habit::fetchHabits().size(), 1);
        } else if (fetch == "habit") {
            QVERIFY(Habit::getHabit(id));
        } else if (fetch == "habit list") {
            QCOMPARE(Habit::habitsResultsController()->fetchedObjects().size(), 1);
        } else if (fetch == "position") {
            QCOMPARE(Habit::nextHabitPosition(), qint16(2));
        } else if (fetch == "goals") {
            QCOMPARE(Habit::getHabit(id)->goalsByDuration().size(), size_t(1));
        } else if (fetch == "resets") {
            QCOMPARE(Habit::getHabit(id)->latestResetDate(), relapse);
        } else if (fetch == "rewards") {
            QCOMPARE(Reward::fetchRewards(Habit::getHabit(id), false).size(), 1);
        } else if (fetch == "reasons") {
            QCOMPARE(Reason::fetchReasons(Habit::getHabit(id)).size(), 1);
        } else if (fetch == "diary") {
            QCOMPARE(DiaryEntry::fetchDiaryEntries(Habit::getHabit(id)).size(), 1);
        } else if (fetch == "background") {
            QCOMPARE(Habit::fetchHabits(true).size(), 1);
            QVERIFY(CoreDataStack::shared().backgroundContext().isLoaded(EntityKind::Habit));
            // Habit is kind 0 and is loaded in the background context, so the loop from 1 checks
            // that no other kind was loaded there.
            for (int kind = 1; kind < entityKindCount; ++kind)
                QVERIFY(!CoreDataStack::shared().backgroundContext().isLoaded(EntityKind(kind)));
        }
        // Each kind must be loaded in the main context exactly when the row lists it.
        for (int kind = 0; kind < entityKindCount; ++kind)
            QCOMPARE(context().isLoaded(EntityKind(kind)), loaded.contains(kind));
    }

    // The background context's objects are for the moment: once control returns to the event
    // loop the context and everything it loaded are gone, and the next use starts afresh.
    void backgroundContextLetsGoOfWhatItLoaded()
    {
        habit(context(), QStringLiteral("Sugar"), 1);
        QVERIFY(save());
        // The QPointer turns null when the context is destroyed, which is how the release is
        // detected.
        QPointer<ObjectContext> background = &CoreDataStack::shared().backgroundContext();
        QCOMPARE(Habit::fetchHabits(true).size(), 1);
        // Within the same turn of the event loop, the same background context is handed out again.
        QCOMPARE(&CoreDataStack::shared().backgroundContext(), background.data());
        // Spins the event loop until the background context has been destroyed.
        QTRY_VERIFY(background.isNull());
        // A later background fetch gets a new context and still reads the saved habit, and the
        // main context is unaffected.
        QCOMPARE(Habit::fetchHabits(true).size(), 1);
        QCOMPARE(Habit::fetchHabits().size(), 1);
    }

    // The summed-up resets follow every change to the diary, whether the diary is in memory
    // or only in the store (then read from its index).
    void resetSummaryFollowsTheDiary_data()
    {
        QTest::addColumn<bool>("diaryInMemory");
        QTest::newRow("diary in memory") << true;
        QTest::newRow("diary only in the store") << false;
    }

    void resetSummaryFollowsTheDiary()
    {
        QFETCH(bool, diaryInMemory);
        const QDateTime t(QDate(2026, 3, 1), QTime(9, 0, 0, 250), Qt::UTC);
        Habit* h = habit(context(), QStringLiteral("Sugar"), 1);
        Habit* other = habit(context(), QStringLiteral("Coffee"), 2);
        DiaryEntry* first = diaryEntry(context(), h, t, true);
        first->setSpentMoney(2.5);
        first->setSpentTime(60);
        DiaryEntry* latest = diaryEntry(context(), h, t.addDays(2), true);
        latest->setSpentMoney(4);
        // This entry is not a reset, so its 100 in money must never enter the summary; nor may the
        // other habit's reset below.
        diaryEntry(context(), h, t.addDays(3), false)->setSpentMoney(100);
        diaryEntry(context(), other, t.addDays(9), true);
        const QUuid id = h->id(), otherId = other->id(), latestId = latest->id();
        QVERIFY(save());
        TestEnvironment::relaunch();
        // With the diary loaded, the summary must come from the objects in memory; without it,
        // from the store.
        if (diaryInMemory)
            QVERIFY(!DiaryEntry::fetchDiaryEntries(Habit::getHabit(id)).isEmpty());
        h = Habit::getHabit(id);
        // The latest date is kept on its own (the per-second path), so it is asked first.
        const auto expect = [&h](const ResetSummary& summary) {
            QCOMPARE(h->latestResetDate(), summary.latest);
            QCOMPARE(h->resetSummary(), summary);
        };

        // The resets are at t (2.5 money, 60 time) and at t + 2 days (4 money). The summary is
        // therefore latest t + 2 days, money 2.5 + 4 = 6.5, time 60.
        expect({t.addDays(2), 6.5, 60});
        // Asking for the summary did not load the diary when it was not loaded already.
        QCOMPARE(context().isLoaded(EntityKind::DiaryEntry), diaryInMemory);

        latest = DiaryEntry::getDiaryEntry(latestId);
        // Moving the latest reset's date updates the latest date at once, before any save.
        latest->setDate(t.addDays(5));
        QCOMPARE(h->latestResetDate(), t.addDays(5));
        // Once that entry is no longer a reset, only the first one counts: latest t, money 2.5,
        // time 60.
        latest->setReset(false);
        expect({t, 2.5, 60});
        // Rollback brings back the saved date and the reset flag together.
        context().rollback();
        expect({t.addDays(2), 6.5, 60});
        DiaryEntry* added = diaryEntry(context(), h, t.addDays(4), true);
        // A new reset at t + 4 days becomes the latest and adds 30 to the time. Its money is not
        // set, and the total stays 6.5.
        added->setSpentTime(30);
        expect({t.addDays(4), 6.5, 90});
        // Moving the new reset to the other habit takes it out of this habit's summary again.
        added->setHabit(Habit::getHabit(otherId));
        expect({t.addDays(2), 6.5, 60});
        // Deleting the reset at t + 2 days leaves only the first.
        context().deleteObject(latest);
        expect({t, 2.5, 60});
        QVERIFY(save());

        TestEnvironment::relaunch();
        h = Habit::getHabit(id);
        // After the relaunch the summary is read from the store and matches what was saved,
        // without loading the diary.
        expect({t, 2.5, 60});
        QVERIFY(!context().isLoaded(EntityKind::DiaryEntry));
        // A new habit has nothing stored, so its summary reads nothing.
        Habit* fresh = habit(context(), QStringLiteral("New"), 3);
        QVERIFY(!fresh->latestResetDate().isValid());
        QCOMPARE(fresh->resetSummary(), ResetSummary());
        QVERIFY(!context().isLoaded(EntityKind::DiaryEntry));
    }

    // The goals by duration follow inserts, duration changes, deletes and rollbacks.
    void goalsByDurationFollowTheGoals()
    {
        Habit* h = habit(context(), QStringLiteral("Sugar"), 1);
        // The fixture's habit already has one goal, and its duration sorts it between the hour and
        // the week below.
        Goal* day = h->goals().front();
        Goal* week = child<Goal>(context(), h);
        week->setDuration(7 * 86400.0);
        QVERIFY(save());
        // Goals are ordered by ascending duration.
        QCOMPARE(h->goalsByDuration(), (std::vector<Goal*>{day, week}));
        Goal* hour = child<Goal>(context(), h);
        hour->setDuration(3600);
        QCOMPARE(h->goalsByDuration(), (std::vector<Goal*>{hour, day, week}));
        // Shortening the week to 60 seconds moves it to the front.
        week->setDuration(60);
        QCOMPARE(h->goalsByDuration(), (std::vector<Goal*>{week, hour, day}));
        context().deleteObject(hour);
        QCOMPARE(h->goalsByDuration(), (std::vector<Goal*>{week, day}));
        // Rollback restores the saved week duration and drops the unsaved hour goal.
        context().rollback();
        QCOMPARE(h->goalsByDuration(), (std::vector<Goal*>{day, week}));
    }
};

QTEST_GUILESS_MAIN(TestObjectContext)
#include "tst_objectcontext.moc"
