/*
 * Tests ResultsController through ResultsListModel. Four habits are saved first, then one kind of
 * edit is made per data row in the shared CoreDataStack context. After `processPendingChanges`,
 * the test compares the model's rows and the controller's `fetchedObjects` with a fresh
 * `Habit::fetchHabits`, and counts `didChangeObject` reports by type. QAbstractItemModelTester
 * watches every model signal for consistency along the way. A second test checks a reward
 * controller bound to one habit.
 */
#include "CoreDataStack.h"
#include "ResultsListModel.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace StoreFixture;

// Follows a habit list through rounds of edits: the model, applying each reported change in
// order, must always end up equal to a fresh fetch.
class TestResultsController : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    ObjectContext& context() { return CoreDataStack::shared().context(); }

    // Rows are read in model order through `objectAt`, so both order and membership are compared.
    static QList<ManagedObject*> rows(const ResultsListModel& model)
    {
        QList<ManagedObject*> result;
        for (int row = 0; row < model.rowCount(); ++row)
            result << model.objectAt(row);
        return result;
    }
    // `Habit*` is widened to `ManagedObject*` so the list compares with the element type the model
    // and controller use.
    static QList<ManagedObject*> fetched()
    {
        const QList<Habit*> habits = Habit::fetchHabits();
        return QList<ManagedObject*>(habits.cbegin(), habits.cend());
    }

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void followsEdits_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("inserts");
        QTest::addColumn<int>("deletes");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("updates");
        // The fetch lists habits by descending position, so position 5 lands above H1 to H4.
        QTest::newRow("insert at top") << "insert" << 1 << 0 << 0 << 0;
        QTest::newRow("delete middle") << "delete" << 0 << 1 << 0 << 0;
        QTest::newRow("rename") << "rename" << 0 << 0 << 0 << 1;
        // The positions become 10, 9, 8 and 7, turning the order H4, H3, H2, H1 into H1, H2, H3,
        // H4. All four positions change, giving 4 updates, and 3 moves are reported.
        QTest::newRow("reverse order") << "reverse" << 0 << 0 << 3 << 4;
        // H4, at position 4, is deleted and a habit is inserted at position 2, giving one delete
        // and one insert.
        QTest::newRow("delete and insert") << "replace" << 1 << 1 << 0 << 0;
        QTest::newRow("rollback of an insert") << "rollback" << 0 << 1 << 0 << 0;
    }

    void followsEdits()
    {
        QFETCH(QString, edit);
        QFETCH(int, inserts);
        QFETCH(int, deletes);
        QFETCH(int, moves);
        QFETCH(int, updates);
        QList<Habit*> habits;
        for (qint16 position = 1; position <= 4; ++position)
            habits << habit(context(), QStringLiteral("H%1").arg(position), position);
        // The habits are saved before the model exists, so its first fetch already holds all four.
        CoreDataStack::shared().saveContext();

        ResultsListModel model(Habit::habitsResultsController());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rows(model), fetched());
        QMap<ResultsController::ChangeType, int> counts;
        // The counter is connected after the first comparison, so only reports caused by the edit
        // are counted.
        connect(&model.controller(), &ResultsController::didChangeObject, this,
                [&](ManagedObject*, IndexPath, ResultsController::ChangeType type, IndexPath) {
                    ++counts[type];
                });

        if (edit == QLatin1String("insert")) {
            habit(context(), QStringLiteral("New"), 5);
        } else if (edit == QLatin1String("delete")) {
            context().deleteObject(habits[1]);
        } else if (edit == QLatin1String("rename")) {
            habits[2]->setName(QStringLiteral("Renamed"));
        } else if (edit == QLatin1String("reverse")) {
            for (int i = 0; i < habits.size(); ++i)
                habits[i]->setPosition(qint16(10 - i));
        } else if (edit == QLatin1String("replace")) {
            context().deleteObject(habits[3]);
            habit(context(), QStringLiteral("New"), 2);
        } else if (edit == QLatin1String("rollback")) {
            habit(context(), QStringLiteral("New"), 9);
            // The insert is delivered and its report cleared. The rollback should then report only
            // the removal of the new habit.
            context().processPendingChanges();
            counts.clear();
            context().rollback();
        }
        // Pending changes are delivered here, before any comparison reads the model.
        context().processPendingChanges();

        QCOMPARE(rows(model), fetched());
        QCOMPARE(model.controller().fetchedObjects(), fetched());
        using Type = ResultsController::ChangeType;
        QCOMPARE(counts.value(Type::Insert), inserts);
        QCOMPARE(counts.value(Type::Delete), deletes);
        QCOMPARE(counts.value(Type::Move), moves);
        QCOMPARE(counts.value(Type::Update), updates);
    }

    void childListsFollowTheirHabitOnly()
    {
        Habit* mine = habit(context(), QStringLiteral("Mine"), 1);
        Habit* other = habit(context(), QStringLiteral("Other"), 2);
        auto rewards = Reward::rewardsResultsController(mine, true);
        // A reward of the other habit must never show up in mine's controller.
        reward(context(), other, 1);
        Reward* added = reward(context(), mine, 1);
        Reward* removed = reward(context(), mine, 2);
        context().processPendingChanges();
        // Mine's rewards are listed in ascending order of their second argument here: 1, then 2.
        QCOMPARE(rewards->fetchedObjects(), (QList<ManagedObject*>{added, removed}));
        // Marking a reward removed drops it from the controller even though the object still
        // exists.
        removed->setRemoved(true);
        context().processPendingChanges();
        QCOMPARE(rewards->fetchedObjects(), QList<ManagedObject*>{added});
    }
};

QTEST_GUILESS_MAIN(TestResultsController)
#include "tst_resultscontroller.moc"
