/*
 * Drives the affirmation screen through `ScreenHarness`. Each test saves a habit with numbered
 * affirmations in the shared `CoreDataStack` context, opens the root list, segues to the habit and
 * presses the current-goal cell's ring. A `QAbstractItemModelTester` then watches that screen's
 * model for the rest of the test. `init` pins the locale, clock and haptics record, and `cleanup`
 * resets the tester before the harness and then restores the clock. Results are read back as
 * "text:position" rows, alerts, haptics, update notifications, the context's unsaved changes and
 * the store file itself.
 */
#include "Affirmation.h"
#include "AffirmationListModel.h"
#include "AffirmationsVC.h"
#include "AlertController.h"
#include "BarButtonItem.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "HabitTabsBarController.h"
#include "Haptics.h"
#include "Localization.h"
#include "MainVC.h"
#include "NavigationController.h"
#include "NotificationCenter.h"
#include "OverviewCardCurrentGoalCell.h"
#include "Preferences.h"
#include "ScreenHarness.h"
#include "StoreFixture.h"
#include "StoreProbe.h"
#include "TabOverviewVC.h"
#include "TextInputDialog.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace StoreFixture;

// The affirmation screen: opened from the overview's ring, listed newest first, added and
// edited through the dialog, the last two kept, and positions written as the list shows them.
class TestAffirmations : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenHarness> harness;
    // Created in `openScreen` and reset first in `cleanup`.
    std::unique_ptr<QAbstractItemModelTester> tester;
    ObjectContext& context() { return CoreDataStack::shared().context(); }

    // A habit with affirmations "A1" … "An" at positions 1 … n (so "An" is listed first).
    Habit* makeHabit(int count)
    {
        Habit* h = habit(context(), QStringLiteral("Sugar"), 1);
        h->setNamedColor(QStringLiteral("habitColor3"));
        for (int i = 1; i <= count; ++i) {
            auto* affirmation = child<Affirmation>(context(), h);
            affirmation->setText(QStringLiteral("A%1").arg(i));
            affirmation->setPosition(qint16(i));
        }
        // Saving lets the screen's fetch see the affirmations and starts each test with no pending
        // changes for the `hasChanges` checks.
        CoreDataStack::shared().saveContext();
        return h;
    }
    // The habit opened from the list, and its affirmations opened from the overview's ring.
    AffirmationsVC* openScreen(Habit* h)
    {
        harness->openRoot();
        auto* list = harness->top<MainVC>();
        // `settle` runs pending events so the pushed screen is on top before `top<>()` looks for
        // it.
        list->performSegue(QLatin1String(MainVC::habitTabsSegue), QVariant::fromValue(h));
        ScreenHarness::settle();
        auto* overview = harness->top<TabOverviewVC>();
        // Returns null if the segue did not end on the overview; every caller verifies the result.
        if (!overview)
            return nullptr;
        overview->currentGoalCell()->onProgressRingPressed();
        ScreenHarness::settle();
        auto* screen = harness->top<AffirmationsVC>();
        // In QtTest reporting mode, any inconsistent signal or row count from the model fails the
        // running test.
        if (screen)
            tester = std::make_unique<QAbstractItemModelTester>(
                screen->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        return screen;
    }
    static QStringList rows(AffirmationsVC* screen)
    {
        QStringList shown;
        for (Affirmation* affirmation : screen->affirmations())
            shown << QStringLiteral("%1:%2").arg(affirmation->text()).arg(affirmation->position());
        return shown;
    }
    TextInputDialog* dialog() const
    {
        AlertController* alert = harness->alert();
        // Null when no alert is shown or its content is not a `TextInputDialog`.
        return alert ? qobject_cast<TextInputDialog*>(alert->contentObject()) : nullptr;
    }

private slots:
    void init()
    {
        harness = std::make_unique<ScreenHarness>();
        Localization::configure(QLocale(QStringLiteral("en_US")));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        // A fixed local time keeps anything date-dependent on the screens the same from run to
        // run.
        Clock::setNow(QDateTime(QDate(2026, 12, 13), QTime(14, 37), Qt::LocalTime));
        Haptics::shared().clear();
        Preferences::setNotificationPermissionRequested(true);
    }
    void cleanup()
    {
        tester.reset();
        harness.reset();
        Clock::reset();
    }

    void ringOpensTheHabitsAffirmations()
    {
        Habit* h = makeHabit(3);
        // Another habit's affirmations stay out.
        Habit* other = habit(context(), QStringLiteral("Coffee"), 2);
        child<Affirmation>(context(), other)->setText(QStringLiteral("Other"));
        CoreDataStack::shared().saveContext();
        AffirmationsVC* screen = openScreen(h);
        QVERIFY(screen);
        QCOMPARE(screen->habit(), h);
        QCOMPARE(screen->title(), QStringLiteral("Affirmations"));
        QCOMPARE(screen->tintColor(), screen->habitColor());
        QCOMPARE(screen->cellHeight(), 50);
        // Rows run from the highest position down, and "Other" from the second habit does not
        // appear.
        QCOMPARE(rows(screen), (QStringList{"A3:3", "A2:2", "A1:1"}));
        QCOMPARE(screen->rightBarButtonItems().size(), 2);
    }

    // Three affirmations: the first delete goes through, the second is refused.
    void lastTwoStay()
    {
        Habit* h = makeHabit(3);
        AffirmationsVC* screen = openScreen(h);
        QVERIFY(screen);
        // Removes A3, the top row, with three listed; no alert is raised.
        screen->deleteRow(0);
        ScreenHarness::settle();
        QVERIFY(!harness->alert());
        QCOMPARE(rows(screen), (QStringList{"A2:2", "A1:1"}));
        QCOMPARE(Affirmation::fetchAffirmations(h).size(), 2);
        // The delete has already been saved.
        QVERIFY(!context().hasChanges());

        Haptics::shared().clear();
        // With only two left, deleting A1 is refused. An alert with one action is shown, and the
        // list and the store keep both affirmations after it is answered.
        screen->deleteRow(1);
        ScreenHarness::settle();
        AlertController* alert = harness->alert();
        QVERIFY(alert);
        QCOMPARE(alert->title(), Localization::text("title.alert.error.illegal"));
        QCOMPARE(alert->message(), Localization::text("affirmations.error.msg"));
        QCOMPARE(alert->actions().size(), 1);
        QCOMPARE(alert->tintColor(), screen->habitColor());
        // The haptics are a light one for the delete attempt, then an error one, in that order.
        QCOMPARE(Haptics::shared().played(), (QList<Haptics::Feedback>{Haptics::light, Haptics::error}));
        QVERIFY(harness->answerAlert(QStringLiteral("OK")));
        QCOMPARE(rows(screen), (QStringList{"A2:2", "A1:1"}));
        QCOMPARE(Affirmation::fetchAffirmations(h).size(), 2);
    }

    void moving_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("expected");
        // Four listed A4 A3 A2 A1: positions 4, 3, 2, 1 from the top, whatever moved.
        QTest::newRow("top to bottom") << 0 << 3 << QStringList{"A3:4", "A2:3", "A1:2", "A4:1"};
        // A1 moves to the top and takes position 4, and the others shift down one position each.
        QTest::newRow("bottom to top") << 3 << 0 << QStringList{"A1:4", "A4:3", "A3:2", "A2:1"};
        // A3 and A2 swap rows and also swap positions 3 and 2.
        QTest::newRow("one down") << 1 << 2 << QStringList{"A4:4", "A2:3", "A3:2", "A1:1"};
    }
    void moving()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, expected);
        Habit* h = makeHabit(4);
        AffirmationsVC* screen = openScreen(h);
        QVERIFY(screen);
        screen->moveRow(from, to);
        QCOMPARE(rows(screen), expected);
        QVERIFY(!context().hasChanges());
        // The file holds it, in the order the fetch gives.
        StoreProbe probe(harness->environment().storePath());
        // Reads the store file with SQL instead of the context, so the test sees the positions as
        // saved, not only as held in memory.
        QCOMPARE(probe.column("SELECT text || ':' || position FROM Affirmation ORDER BY position DESC"),
                 expected);
    }

    void addingListsFirst()
    {
        Habit* h = makeHabit(2);
        AffirmationsVC* screen = openScreen(h);
        QVERIFY(screen);
        QSignalSpy updates(&NotificationCenter::defaultCenter(), &NotificationCenter::habitUpdatedPosted);
        Haptics::shared().clear();
        screen->onAddButtonPressed();
        ScreenHarness::settle();
        TextInputDialog* input = dialog();
        QVERIFY(input);
        QCOMPARE(input->title(), QStringLiteral("Affirmation"));
        QCOMPARE(input->text(), QString());
        QCOMPARE(input->capitalization(), int(TextInputDialog::sentences));
        QVERIFY(input->selectsAllOnShow());
        // Empty text cannot be confirmed.
        QVERIFY(!input->isOkEnabled());
        input->setText(QStringLiteral("I am free"));
        QVERIFY(harness->answerAlert(QStringLiteral("Save")));
        ScreenHarness::settle();
        // The new affirmation gets position 3, one above the highest (2), so it is listed first.
        QCOMPARE(rows(screen), (QStringList{"I am free:3", "A2:2", "A1:1"}));
        // The first fetched affirmation is the new one, and it is tied to this habit's id.
        QCOMPARE(Affirmation::fetchAffirmations(h).constFirst()->habitId(), h->id());
        // One `habitUpdatedPosted` signal is emitted for the one save.
        QCOMPARE(updates.size(), 1);
        QVERIFY(Haptics::shared().played().contains(Haptics::medium));
        QVERIFY(!context().hasChanges());
    }

    // Deletes can leave a position above the count of all affirmations; a new one still goes
    // on top, past the highest.
    void addingAfterDeletesStillListsFirst()
    {
        Habit* h = makeHabit(5);
        AffirmationsVC* screen = openScreen(h);
        QVERIFY(screen);
        screen->deleteRow(1); // A4
        screen->deleteRow(1); // A3
        QCOMPARE(rows(screen), (QStringList{"A5:5", "A2:2", "A1:1"}));
        // After the deletes, positions 5, 2 and 1 remain. The next position is 6 (highest plus
        // one), not 4 (count plus one).
        QCOMPARE(Affirmation::nextAffirmationPosition(), 6);
        screen->onAddButtonPressed();
        ScreenHarness::settle();
        dialog()->setText(QStringLiteral("New"));
        QVERIFY(harness->answerAlert(QStringLiteral("Save")));
        QCOMPARE(rows(screen).constFirst(), QStringLiteral("New:6"));
    }

    void editingAndCancelling()
    {
        Habit* h = makeHabit(2);
        AffirmationsVC* screen = openScreen(h);
        QVERIFY(screen);
        QSignalSpy updates(&NotificationCenter::defaultCenter(), &NotificationCenter::habitUpdatedPosted);
        // Row 1 is A1, because the list is newest first; the dialog opens with its text.
        screen->selectRow(1);
        ScreenHarness::settle();
        QCOMPARE(dialog()->text(), QStringLiteral("A1"));
        dialog()->setText(QStringLiteral("A1 changed"));
        // Cancel discards the changed text, and A1 keeps its text and position.
        QVERIFY(harness->answerAlert(QStringLiteral("Cancel")));
        ScreenHarness::settle();
        QCOMPARE(rows(screen), (QStringList{"A2:2", "A1:1"}));
        // Every close of the dialog tells the overview.
        QCOMPARE(updates.size(), 1);

        screen->selectRow(1);
        ScreenHarness::settle();
        dialog()->setText(QStringLiteral("A1 changed"));
        QVERIFY(harness->answerAlert(QStringLiteral("Save")));
        ScreenHarness::settle();
        // Saving changes only the text; A1 keeps position 1.
        QCOMPARE(rows(screen), (QStringList{"A2:2", "A1 changed:1"}));
        QCOMPARE(updates.size(), 2);
        QVERIFY(!context().hasChanges());
    }

    void editModeToggles()
    {
        AffirmationsVC* screen = openScreen(makeHabit(2));
        QVERIFY(screen);
        QVERIFY(!screen->isEditing());
        Haptics::shared().clear();
        // The first press turns editing on, retitles the second bar item "Done" and plays a single
        // light haptic; the second press turns editing off.
        screen->onEditButtonPressed();
        QVERIFY(screen->isEditing());
        QCOMPARE(qobject_cast<BarButtonItem*>(screen->rightBarButtonItems().value(1))->title(),
                 QStringLiteral("Done"));
        QCOMPARE(Haptics::shared().played(), QList<Haptics::Feedback>{Haptics::light});
        screen->onEditButtonPressed();
        QVERIFY(!screen->isEditing());
    }
};

QTEST_MAIN(TestAffirmations)
#include "tst_affirmations.moc"
