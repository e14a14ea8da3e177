/*
 * Tests the habit-screen, editor and list-screen base classes against a real store opened through
 * ScreenHarness. Each test gets a fresh harness with a root navigation stack in init and drops it
 * in cleanup, and savedHabit saves habits so that screens and later relaunches find them. Small
 * subclasses override the base hooks: HabitScreen counts habitDidChange calls, RenameEditor
 * applies a name on save, and HabitsList orders rows by descending position and asks before
 * removing. The tests drive notifications, deletions, editor endings, refused saves and
 * reordering, then relaunch with TestEnvironment::relaunch to check what actually reached the
 * store.
 */
#include "AlertController.h"
#include "CoreDataStack.h"
#include "EditorViewController.h"
#include "Habit.h"
#include "HabitViewController.h"
#include "Haptics.h"
#include "ListViewController.h"
#include "Localization.h"
#include "NavigationController.h"
#include "NotificationCenter.h"
#include "ResultsListModel.h"
#include "ScreenHarness.h"
#include "StoreFixture.h"
#include "TabBarController.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QTest>

#include <sqlite3.h>

using namespace StoreFixture;

namespace {
// A habit screen that counts how often it was told its habit changed.
class HabitScreen : public HabitViewController {
public:
    // Starts at 0; handing the screen its habit id already counts as one change, as
    // habitIdReachesOnlyReceivers expects.
    int changes = 0;

protected:
    void habitDidChange() override { ++changes; }
};

// An editor that renames its habit when saved.
class RenameEditor : public EditorViewController {
public:
    QString newName;

protected:
    // Refuses to save while newName is empty; otherwise writes the name onto the edited habit and
    // reports success, even when the name is unchanged.
    bool applyChanges() override
    {
        if (newName.isEmpty())
            return false;
        habit()->setName(newName);
        return true;
    }
};

// The habits, newest first, as a list screen that asks before removing.
class HabitsList : public ListViewController {
public:
    // The model is built when the view loads, from the habits results controller, so the list
    // shows saved habits in store order.
    void viewDidLoad() override { setModel(new ResultsListModel(Habit::habitsResultsController())); }

protected:
    // The button texts here are exactly what listRemovesAfterAskingAndReorders answers the
    // confirmation alert with.
    Confirmation removalConfirmation(ManagedObject*) const override
    {
        return {QStringLiteral("Remove?"), QString(), QStringLiteral("Remove"), QStringLiteral("Cancel")};
    }
    // The list passes row positions as int; they are narrowed to qint16 here to match
    // Habit::setPosition.
    void setPosition(ManagedObject* object, int position) override
    {
        static_cast<Habit*>(object)->setPosition(qint16(position));
    }
    // Descending means the highest position is row 0: habits A, B, C at positions 1, 2, 3 show as
    // C, B, A.
    Order positionOrder() const override { return Order::descending; }
};

// Opens the store file directly and adds a trigger that aborts every UPDATE on Habit, so any later
// save that changes an existing habit fails. A failing QCOMPARE returns only from this helper, but
// the failure is still recorded for the test.
void refuseSaves(const QString& storePath)
{
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(storePath).constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, "CREATE TRIGGER refuse BEFORE UPDATE ON Habit "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    sqlite3_close(db);
}
} // namespace

// The bases every habit screen, editor and list screen is built on.
class TestScreenBases : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenHarness> harness;
    NavigationController* navigation = nullptr;
    ObjectContext& context() { return CoreDataStack::shared().context(); }

    // Saves right away, so the habit exists in the store before any screen looks it up and
    // survives a relaunch; the position defaults to 1.
    Habit* savedHabit(const QString& name, qint16 position = 1)
    {
        Habit* h = habit(context(), name, position);
        CoreDataStack::shared().saveContext();
        return h;
    }

private slots:
    // The en_US locale makes Localization::text lookups predictable, and clearing Haptics leaves
    // played() holding only this test's haptics.
    void init()
    {
        harness = std::make_unique<ScreenHarness>();
        Localization::configure(QLocale(QStringLiteral("en_US")));
        navigation = qobject_cast<NavigationController*>(harness->openRoot());
        QVERIFY(navigation);
        Haptics::shared().clear();
    }
    void cleanup() { harness.reset(); }

    // passHabitId must return true and set the habit on a HabitViewController, with one change; a
    // habitUpdated notification adds a second; a plain ViewController gets false.
    void habitIdReachesOnlyReceivers()
    {
        Habit* h = savedHabit(QStringLiteral("Sugar"));
        auto* screen = new HabitScreen;
        QVERIFY(HabitViewController::passHabitId(screen, h->id()));
        QCOMPARE(screen->habit(), h);
        QCOMPARE(screen->changes, 1);
        NotificationCenter::defaultCenter().post(NotificationCenter::habitUpdated);
        QCOMPARE(screen->changes, 2);
        // A screen that does not show a habit is told so, not silently handed an id.
        ViewController plain;
        QVERIFY(!HabitViewController::passHabitId(&plain, h->id()));
        // The screen was never placed in the hierarchy, so the test owns it and deletes it.
        delete screen;
    }

    void deletedHabitTakesItsScreensAway_data()
    {
        QTest::addColumn<QString>("placement");
        QTest::newRow("pushed") << "pushed";
        QTest::newRow("a tab of pushed tabs") << "tab";
        QTest::newRow("presented") << "presented";
        QTest::newRow("inside a presented stack") << "presentedStack";
    }

    // Wherever the screen sits, deleting and saving its habit must unwind it: after settling, only
    // the root is left on the stack and nothing is presented.
    void deletedHabitTakesItsScreensAway()
    {
        QFETCH(QString, placement);
        Habit* h = savedHabit(QStringLiteral("Sugar"));
        auto* screen = new HabitScreen;
        screen->setHabitId(h->id());
        if (placement == "pushed") {
            navigation->pushViewController(screen);
        } else if (placement == "tab") {
            auto* tabs = new TabBarController;
            tabs->setViewControllers({screen, new HabitScreen});
            navigation->pushViewController(tabs);
        } else if (placement == "presented") {
            navigation->topViewController()->present(screen);
        } else {
            navigation->topViewController()->present(new NavigationController(screen));
        }
        // top() reports the visible screen even when it is the first tab or sits inside a
        // presented stack.
        QCOMPARE(harness->top(), screen);

        context().deleteObject(h);
        CoreDataStack::shared().saveContext();
        // Lets the queued pops and dismissals run before the stack is checked.
        ScreenHarness::settle();
        QCOMPARE(navigation->viewControllers().size(), 1);
        QVERIFY(harness->shell().presentedViewControllers().isEmpty());
    }

    // saved is the value the completion must receive.
    void editorEndings_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("saved");
        QTest::newRow("cancel") << "cancel" << false;
        QTest::newRow("save") << "save" << true;
        QTest::newRow("presenter dismisses it") << "dismissed" << false;
        QTest::newRow("save without changes") << "unchanged" << true;
    }

    // A half-typed rename survives a dialog over the editor without a completion. Each ending then
    // calls the completion with true or false, leaves no unsaved changes and nothing presented,
    // and after a relaunch only the "save" row has stored "Sweets".
    void editorEndings()
    {
        QFETCH(QString, ending);
        QFETCH(bool, saved);
        Habit* h = savedHabit(QStringLiteral("Sugar"));
        auto* editor = new RenameEditor;
        editor->setHabitId(h->id());
        // Empty means the completion was never called, which is distinct from a call with false.
        std::optional<bool> completion;
        editor->setCompletion([&](bool ok) { completion = ok; });
        ViewController* list = navigation->topViewController();
        list->present(editor);

        if (ending != "unchanged")
            h->setName(QStringLiteral("Typed so far"));
        // A dialog over the editor is not leaving it.
        editor->present(new AlertController(QStringLiteral("Pick"), {}, AlertController::alertStyle));
        // The topmost controller is the alert, so only the alert goes and the editor stays.
        harness->shell().topmostViewController()->dismiss();
        QVERIFY(!completion);
        QCOMPARE(h->name(), ending == "unchanged" ? QStringLiteral("Sugar") : QStringLiteral("Typed so far"));

        if (ending == "cancel") {
            editor->cancel();
        } else if (ending == "dismissed") {
            list->dismiss();
        } else {
            // For "unchanged" the current name, still "Sugar", is given back, so applyChanges
            // succeeds and the save still reports true.
            editor->newName = ending == "unchanged" ? h->name() : QStringLiteral("Sweets");
            QVERIFY(editor->save());
            // A successful save ends with the medium haptic.
            QCOMPARE(Haptics::shared().played().constLast(), Haptics::medium);
        }
        QCOMPARE(completion, std::optional<bool>(saved));
        QVERIFY(harness->shell().presentedViewControllers().isEmpty());
        QVERIFY(!context().hasChanges());
        // Taken before relaunching because h belongs to the context that the relaunch replaces.
        const QUuid id = h->id();
        TestEnvironment::relaunch();
        QVERIFY(Habit::getHabit(id));
        QCOMPARE(Habit::getHabit(id)->name(),
                 ending == "save" ? QStringLiteral("Sweets") : QStringLiteral("Sugar"));
    }

    // With the store refusing updates, save returns false without calling the completion. It shows
    // the generic error alert, plays the error haptic and, after OK, leaves the editor on top.
    void failedSaveKeepsTheEditorOpen()
    {
        Habit* h = savedHabit(QStringLiteral("Sugar"));
        refuseSaves(harness->environment().storePath());
        auto* editor = new RenameEditor;
        editor->setHabitId(h->id());
        bool called = false;
        editor->setCompletion([&](bool) { called = true; });
        navigation->topViewController()->present(editor);
        editor->newName = QStringLiteral("Sweets");
        QVERIFY(!editor->save());
        QVERIFY(!called);
        QVERIFY(harness->alert());
        QCOMPARE(harness->alert()->title(), Localization::text("error.generic.title"));
        QVERIFY(harness->answerAlert(Localization::text("button.ok")));
        QCOMPARE(harness->top(), editor);
        QCOMPARE(Haptics::shared().played().contains(Haptics::error), true);
    }

    // While the first editor holds unsaved changes, presenting a second editor over it is refused:
    // the first stays on top, the typed name is kept, and the error haptic plays last.
    void secondEditorDoesNotOpenOverUnsavedChanges()
    {
        Habit* h = savedHabit(QStringLiteral("Sugar"));
        auto* first = new RenameEditor;
        first->setHabitId(h->id());
        navigation->topViewController()->present(first);
        h->setName(QStringLiteral("Typed so far"));
        QVERIFY(EditorViewController::isAnotherEditorEditing());

        auto* second = new RenameEditor;
        second->setHabitId(h->id());
        first->present(second);
        ScreenHarness::settle();
        QCOMPARE(harness->top(), first);
        QCOMPARE(h->name(), QStringLiteral("Typed so far"));
        QCOMPARE(Haptics::shared().played().constLast(), Haptics::error);
    }

    // Rows start as C, B, A. Moving row 2 (A) to row 0 gives A position 3, C position 2 and B
    // position 1, saved at once. Row 1 is then C: Cancel keeps three rows, Remove leaves two, and
    // after a relaunch C is gone from the store.
    void listRemovesAfterAskingAndReorders()
    {
        Habit* a = savedHabit(QStringLiteral("A"), 1);
        Habit* b = savedHabit(QStringLiteral("B"), 2);
        Habit* c = savedHabit(QStringLiteral("C"), 3);
        auto* list = new HabitsList;
        navigation->pushViewController(list);
        // Checks that the model's signals stay consistent through the move and the removal,
        // reporting any breach as a QtTest failure.
        QAbstractItemModelTester tester(list->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(list->objectAt(0), c);

        // The bottom row to the top: it gets the highest position, the rest follow.
        list->moveRow(2, 0);
        ScreenHarness::settle();
        QCOMPARE(a->position(), qint16(3));
        QCOMPARE(c->position(), qint16(2));
        QCOMPARE(b->position(), qint16(1));
        QVERIFY(!context().hasChanges());
        QCOMPARE(list->objectAt(0), a);

        list->requestRemoval(1);
        QVERIFY(harness->answerAlert(QStringLiteral("Cancel")));
        QCOMPARE(list->model()->rowCount(), 3);
        list->requestRemoval(1);
        QVERIFY(harness->answerAlert(QStringLiteral("Remove")));
        QCOMPARE(list->model()->rowCount(), 2);
        QVERIFY(!list->isEmpty());
        const QUuid removed = c->id();
        TestEnvironment::relaunch();
        QVERIFY(!Habit::getHabit(removed));
        QCOMPARE(Habit::fetchHabits().size(), 2);
    }
};

QTEST_MAIN(TestScreenBases)
#include "tst_screenbases.moc"
