#include "Clock.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"

#include <QSignalSpy>
#include <QTest>

using namespace StoreFixture;

class TestObjectContext : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    ObjectContext& context() { return CoreDataStack::shared().context(); }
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
        const QDateTime when(QDate(2026, 3, 29), QTime(1, 30, 15, 250), Qt::UTC);
        DiaryEntry* d = diaryEntry(context(), h, when, true);
        d->setNote(QStringLiteral("Party – ünïcode"));
        d->setSpentMoney(12.5);
        d->setSpentTime(600);
        const QUuid habitId = h->id(), goalId = personal->id(), rewardId = r->id(),
                    investmentId = i->id(), reasonId = reason->id(), affirmationId = a->id(),
                    entryId = d->id();
        QVERIFY(save());

        TestEnvironment::relaunch();
        Habit* loaded = Habit::getHabit(habitId);
        QVERIFY(loaded);
        QCOMPARE(loaded->name(), QStringLiteral("Smoking"));
        QCOMPARE(loaded->namedIcon(), QStringLiteral("habit-default"));
        QCOMPARE(loaded->namedColor(), QStringLiteral("habitColor1"));
        QCOMPARE(loaded->position(), qint16(3));
        QCOMPARE(loaded->lastUseDateOnCreation(), QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC));
        QCOMPARE(loaded->counterType(), qint16(200));
        QCOMPARE(loaded->preferredSpendingType(), qint16(1));
        QCOMPARE(loaded->dailySpentMoney(), 7.25);
        QCOMPARE(loaded->dailySpentTime(), 5400.0);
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
        QVERIFY(doomed->isDeleted());
        QVERIFY(doomed->goals().empty());
        QCOMPARE(context().objects(EntityKind::Goal).size(), size_t(1));
        QVERIFY(save());

        TestEnvironment::relaunch();
        QVERIFY(!Habit::getHabit(doomedId));
        QCOMPARE(Habit::fetchHabits().size(), 1);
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
        h->setName(h->name());
        QVERIFY(!context().hasChanges());
        h->setName(QStringLiteral("Video games"));
        QVERIFY(context().hasChanges());
        QVERIFY(save());
        // An object inserted and deleted before a save leaves nothing to save.
        Reason* reason = child<Reason>(context(), h);
        context().deleteObject(reason);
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
        moved->setHabit(b);
        context().deleteObject(removed);
        Habit* fresh = habit(context(), QStringLiteral("C"), 3);
        QCOMPARE(a->reasons().size(), size_t(0));
        QCOMPARE(b->reasons().size(), size_t(1));

        context().rollback();
        QVERIFY(!context().hasChanges());
        QCOMPARE(a->name(), QStringLiteral("A"));
        QCOMPARE(moved->habit(), a);
        QVERIFY(!removed->isDeleted());
        QCOMPARE(a->reasons().size(), size_t(2));
        QVERIFY(b->reasons().empty());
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
        QSignalSpy spy(&context(), &ObjectContext::objectsDidChange);
        Habit* h = habit(context(), QStringLiteral("Sugar"), 1);
        h->setName(QStringLiteral("Sweets"));
        QCOMPARE(spy.count(), 0);
        QTRY_COMPARE(spy.count(), 1);
        const auto changes = spy.takeFirst().constFirst().value<ChangeSet>();
        QCOMPARE(changes.inserted.size(), 2);
        QVERIFY(changes.inserted.contains(h));
        QVERIFY(changes.updated.isEmpty());
        QVERIFY(save());

        h->setPosition(5);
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
        QVERIFY(background.constFirst()->managedObjectContext() != &context());
        Habit* main = context().existing<Habit>(background.constFirst()->id());
        QVERIFY(main);
        QCOMPARE(main->id(), id);
    }
};

QTEST_GUILESS_MAIN(TestObjectContext)
#include "tst_objectcontext.moc"
