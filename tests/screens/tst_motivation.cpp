/*
 * Qt Test cases for a habit's motivation tab, reached the way a user does: the root list is
 * opened, its tabs segue performed with the habit, and the motivation tab selected. Habits and
 * reasons are written to the shared context and saved before the tab opens, so the tab fetches
 * them from the store. Further cases drive the reason editor through its create, edit, cancel and
 * dismiss paths, the birth-date action sheet on the tab header, the organize screen and deletion
 * of the shown habit. init fixes locale, clock and haptics and marks notification permission as
 * requested; cleanup drops the harness and resets the clock.
 */
#include "AlertController.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "DateWheelPicker.h"
#include "HabitTabsBarController.h"
#include "Haptics.h"
#include "Localization.h"
#include "MainVC.h"
#include "MotivationTabHeader.h"
#include "NavigationController.h"
#include "Preferences.h"
#include "ReasonCell.h"
#include "ReasonCreationVC.h"
#include "ResultsListModel.h"
#include "ScreenHarness.h"
#include "StoreFixture.h"
#include "StoryboardRegistry.h"
#include "TabMotivationVC.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace StoreFixture;

namespace {
// The tests run with TZ=Europe/Berlin.
const QDateTime now(QDate(2026, 12, 13), QTime(14, 37), Qt::LocalTime);
} // namespace

// The motivation tab: the reasons from the store, the reason editor, the header's empty area
// and the birth-date picker.
class TestMotivation : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenHarness> harness;
    ObjectContext& context() { return CoreDataStack::shared().context(); }

    Habit* makeHabit()
    {
        // The colour lets the editor's tint be compared with the tab's; saving makes the habit
        // stored data before any tab fetches it.
        Habit* h = habit(context(), QStringLiteral("Smoking"), 1);
        h->setNamedColor(QStringLiteral("habitColor5"));
        CoreDataStack::shared().saveContext();
        return h;
    }
    Reason* makeReason(Habit* h, qint16 position, const QString& text)
    {
        // child<Reason> makes a reason tied to h; its position decides where the tab lists it.
        auto* reason = child<Reason>(context(), h);
        reason->setPosition(position);
        reason->setText(text);
        CoreDataStack::shared().saveContext();
        return reason;
    }
    // The habit opened from the list, on its motivation tab.
    TabMotivationVC* openTab(Habit* h)
    {
        // Opening the root and performing the tabs segue with the habit as sender follows the
        // list's own path; settle runs between steps so the pushed screen is on top before it is
        // read.
        harness->openRoot();
        auto* list = harness->top<MainVC>();
        list->performSegue(QLatin1String(MainVC::habitTabsSegue), QVariant::fromValue(h));
        ScreenHarness::settle();
        auto* tabs = qobject_cast<HabitTabsBarController*>(list->navigationController()->topViewController());
        // A null return lets cases that check QVERIFY(tab) fail there instead of later.
        if (!tabs)
            return nullptr;
        // The motivation tab's index is found by type rather than assumed, then selected so the
        // tab is on show when returned.
        for (int i = 0; i < tabs->viewControllers().size(); ++i)
            if (auto* tab = qobject_cast<TabMotivationVC*>(tabs->viewControllers()[i])) {
                tabs->setSelectedIndex(i);
                ScreenHarness::settle();
                return tab;
            }
        return nullptr;
    }
    // The editor the header's add button opens, with `text` typed.
    ReasonCreationVC* newReasonEditor(TabMotivationVC* tab, const QString& text)
    {
        // The add button opens the editor and plays a light haptic; text is typed only if an
        // editor came up, otherwise nullptr goes back to the caller.
        tab->header()->onAddButtonPressed();
        ScreenHarness::settle();
        auto* editor = harness->top<ReasonCreationVC>();
        if (editor)
            editor->setReasonText(text);
        return editor;
    }
    static QStringList numbers(TabMotivationVC* tab)
    {
        QStringList shown;
        ResultsListModel* model = tab->fetchedResultController();
        // Each row becomes "number text" read from the cells the model hands out; with no model
        // the list stays empty.
        for (int row = 0; model && row < model->rowCount(); ++row)
            shown << qobject_cast<ReasonCell*>(model->cellAt(row))->reasonNumber() + QLatin1Char(' ')
                         + qobject_cast<ReasonCell*>(model->cellAt(row))->reasonText();
        return shown;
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
    void cleanup()
    {
        harness.reset();
        // The clock is reset so the fixed moment does not carry past this case.
        Clock::reset();
    }

    void tabIsOneOfTheHabitsTabs()
    {
        Habit* h = makeHabit();
        TabMotivationVC* tab = openTab(h);
        QVERIFY(tab);
        QCOMPARE(tab->habit(), h);
        QCOMPARE(tab->tabTitle(), QStringLiteral("Motivation"));
        // With no reasons the empty view shows and the header keeps its full empty-area height.
        QVERIFY(tab->showEmptyView());
        QCOMPARE(tab->header()->emptyViewHeight(), MotivationTabHeader::emptyAreaHeight);
        // The tester checks the results model's invariants while the case runs.
        QAbstractItemModelTester tester(tab->fetchedResultController(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void reasonsInPositionOrder()
    {
        Habit* h = makeHabit();
        // Stored out of order so the listing proves sorting by position, not by insertion.
        makeReason(h, 2, QStringLiteral("Health"));
        makeReason(h, 1, QStringLiteral("Money"));
        // Another habit's reasons stay out.
        Habit* other = habit(context(), QStringLiteral("Coffee"), 2);
        makeReason(other, 1, QStringLiteral("Sleep"));
        TabMotivationVC* tab = openTab(h);
        QVERIFY(tab);
        QCOMPARE(numbers(tab), (QStringList{"1 Money", "2 Health"}));
        QVERIFY(!tab->showEmptyView());
        // Once reasons exist the header's empty area folds to 0.
        QCOMPARE(tab->header()->emptyViewHeight(), 0);
    }

    // The first reason is number 1 and folds the header's empty area away; the next is 2.
    void firstReasonIsNumberOne()
    {
        Habit* h = makeHabit();
        TabMotivationVC* tab = openTab(h);
        QVERIFY(tab);
        QAbstractItemModelTester tester(tab->fetchedResultController(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Cleared after opening so the light and medium checks below come only from the add button
        // and the save.
        Haptics::shared().clear();
        // Leading spaces and a trailing line break are expected gone from the saved row, which
        // reads "1 My lungs".
        ReasonCreationVC* editor = newReasonEditor(tab, QStringLiteral("  My lungs\n"));
        QVERIFY(editor);
        // The intention, habit and tint the editor has come from the tab handing it over for a new
        // reason.
        QCOMPARE(editor->intention(), QStringLiteral("create"));
        QCOMPARE(editor->habit(), h);
        QCOMPARE(editor->tintColor(), tab->habitColor());
        QVERIFY(Haptics::shared().played().contains(Haptics::light));
        // A successful save closes the editor, leaving the tab on top.
        QVERIFY(editor->save());
        ScreenHarness::settle();
        QCOMPARE(harness->top(), static_cast<ViewController*>(tab));
        QCOMPARE(numbers(tab), (QStringList{"1 My lungs"}));
        QVERIFY(!tab->showEmptyView());
        QCOMPARE(tab->header()->emptyViewHeight(), 0);
        QVERIFY(Haptics::shared().played().contains(Haptics::medium));
        // The check goes to the store as well: one reason with position 1 and the habit's id, not
        // just a row on screen.
        const QList<Reason*> stored = Reason::fetchReasons(h);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0]->position(), 1);
        QCOMPARE(stored[0]->habitId(), h->id());

        // The second reason gets number 2, after the first.
        QVERIFY(newReasonEditor(tab, QStringLiteral("My money"))->save());
        ScreenHarness::settle();
        QCOMPARE(numbers(tab), (QStringList{"1 My lungs", "2 My money"}));
    }

    void emptyTextIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        // Text that is nothing or only whitespace.
        QTest::newRow("nothing") << QString();
        QTest::newRow("spaces and line breaks") << QStringLiteral(" \n\t ");
    }
    void emptyTextIsRefused()
    {
        QFETCH(QString, text);
        TabMotivationVC* tab = openTab(makeHabit());
        ReasonCreationVC* editor = newReasonEditor(tab, text);
        QVERIFY(editor);
        // The spy counts shake requests from the refused save.
        QSignalSpy shakes(editor, &ReasonCreationVC::shakeRequested);
        Haptics::shared().clear();
        // A refused save keeps the editor on top, leaves the context without changes and stores no
        // reason, with exactly one shake and one error haptic.
        QVERIFY(!editor->save());
        QCOMPARE(shakes.size(), 1);
        QCOMPARE(Haptics::shared().played(), QList<Haptics::Feedback>{Haptics::error});
        // Said in words too, for whoever cannot see the field shake.
        QCOMPARE(harness->shell().toastText(), QStringLiteral("Write down your reason first."));
        ScreenHarness::settle();
        QCOMPARE(harness->top(), static_cast<ViewController*>(editor));
        QVERIFY(!context().hasChanges());
        QCOMPARE(Reason::countReasons(tab->habit()), 0);
    }

    void rowOpensTheReasonToEdit()
    {
        Habit* h = makeHabit();
        makeReason(h, 1, QStringLiteral("Money"));
        Reason* health = makeReason(h, 2, QStringLiteral("Health"));
        TabMotivationVC* tab = openTab(h);
        // Row 1 is Health, the reason at position 2.
        tab->selectRow(1);
        ScreenHarness::settle();
        auto* editor = harness->top<ReasonCreationVC>();
        QVERIFY(editor);
        QCOMPARE(editor->intention(), QStringLiteral("edit"));
        QCOMPARE(editor->reason(), health);
        QCOMPARE(editor->reasonText(), QStringLiteral("Health"));
        editor->setReasonText(QStringLiteral("Health, and my kids"));
        QVERIFY(editor->save());
        ScreenHarness::settle();
        QCOMPARE(numbers(tab), (QStringList{"1 Money", "2 Health, and my kids"}));
        // Editing changes the text in place, so there are still two reasons.
        QCOMPARE(Reason::countReasons(h), 2);
    }

    // An edited reason asks before Escape throws the new text away; one left as it opened,
    // even an existing reason's text, goes at once.
    void dismissingAnEditedReasonAsksFirst()
    {
        Habit* h = makeHabit();
        makeReason(h, 1, QStringLiteral("Health"));
        TabMotivationVC* tab = openTab(h);
        tab->selectRow(0);
        ScreenHarness::settle();
        auto* editor = harness->top<ReasonCreationVC>();
        QVERIFY(editor);
        // Changes are measured against the text the editor opened with, so an existing reason's
        // text is not a change.
        QVERIFY(!editor->hasTypedChanges());
        editor->setReasonText(QStringLiteral("Health, and my kids"));
        QVERIFY(editor->hasTypedChanges());
        editor->requestDismissal();
        // Answering keep leaves the editor open with the new text.
        QVERIFY(harness->answerAlert(Localization::text("alert.discard.keep")));
        QCOMPARE(harness->top<ReasonCreationVC>(), editor);
        // Typing the opening text back clears the changed state, so the next dismissal closes
        // without an alert.
        editor->setReasonText(QStringLiteral("Health"));
        editor->requestDismissal();
        ScreenHarness::settle();
        QVERIFY(!harness->alert());
        QVERIFY(!harness->top<ReasonCreationVC>());
    }

    // Cancel and leaving any other way (the sheet swiped away) take back what was typed.
    void cancelRollsBack_data()
    {
        QTest::addColumn<bool>("swipedAway");
        QTest::newRow("cancel") << false;
        QTest::newRow("swiped away") << true;
    }
    void cancelRollsBack()
    {
        QFETCH(bool, swipedAway);
        Habit* h = makeHabit();
        Reason* money = makeReason(h, 1, QStringLiteral("Money"));
        TabMotivationVC* tab = openTab(h);
        tab->selectRow(0);
        ScreenHarness::settle();
        auto* editor = harness->top<ReasonCreationVC>();
        QVERIFY(editor);
        editor->setReasonText(QStringLiteral("Changed"));
        // Something else of the editor's session is in the context too.
        money->setText(QStringLiteral("Changed directly"));
        // dismiss plays the sheet being swiped away; onCancelPressed the Cancel button.
        if (swipedAway)
            editor->dismiss();
        else
            editor->onCancelPressed();
        ScreenHarness::settle();
        QCOMPARE(harness->top(), static_cast<ViewController*>(tab));
        // Either way the reason's stored text is back and the context has no pending changes.
        QCOMPARE(money->text(), QStringLiteral("Money"));
        QVERIFY(!context().hasChanges());
    }

    void pickerOpensEighteenYearsBack()
    {
        TabMotivationVC* tab = openTab(makeHabit());
        QVERIFY(!tab->header()->hasBirthDate());
        QVERIFY(!tab->header()->isTicking());
        Haptics::shared().clear();
        // With no stored birth date the wheels start eighteen years before now: 2026-12-13 gives
        // 2008-12-13.
        tab->header()->onAgeCounterCardTapped();
        ScreenHarness::settle();
        AlertController* sheet = harness->alert();
        QVERIFY(sheet);
        QVERIFY(sheet->isActionSheet());
        QCOMPARE(sheet->title(), QStringLiteral("Your birth date"));
        QVERIFY(sheet->attributedTitle().contains(QStringLiteral("Your birth date")));
        QVERIFY(Haptics::shared().played().contains(Haptics::light));
        auto* wheels = qobject_cast<DateWheelPicker*>(sheet->contentObject());
        QVERIFY(wheels);
        QVERIFY(!wheels->withTime());
        QCOMPARE(QDate(wheels->year(), wheels->month(), wheels->day()), QDate(2008, 12, 13));
        // Nothing after today.
        wheels->setYear(2030);
        QCOMPARE(wheels->year(), 2026);
        wheels->setYear(1990);
        wheels->setMonth(3);
        wheels->setDay(1);
        // Save stores 1990-03-01 at local midnight; at the fixed now that is 36 whole years, the
        // age shown.
        QVERIFY(harness->answerAlert(QStringLiteral("Save")));
        ScreenHarness::settle();
        // The start of the picked day, and the counters run.
        QCOMPARE(Preferences::userBirthDate().value(), QDateTime(QDate(1990, 3, 1), QTime(0, 0), Qt::LocalTime));
        QVERIFY(tab->header()->hasBirthDate());
        QVERIFY(tab->header()->isTicking());
        QCOMPARE(tab->header()->ageCounterYears(), QStringLiteral("36"));

        // Opened again, the wheels start on the stored date; Cancel changes nothing.
        tab->header()->onAgeCounterCardTapped();
        ScreenHarness::settle();
        wheels = qobject_cast<DateWheelPicker*>(harness->alert()->contentObject());
        // The second opening starts from the stored date instead of eighteen years back.
        QCOMPARE(QDate(wheels->year(), wheels->month(), wheels->day()), QDate(1990, 3, 1));
        wheels->setYear(1991);
        // Cancel drops the 1991 on the wheel, so the stored date stays 1990-03-01.
        QVERIFY(harness->answerAlert(QStringLiteral("Cancel")));
        QCOMPARE(Preferences::userBirthDate()->date(), QDate(1990, 3, 1));
    }

    // The counter ticks only while the tab is on show.
    void counterStopsWhenTheTabIsLeft()
    {
        // A stored birth date makes the header tick as soon as the tab shows.
        Preferences::setUserBirthDate(QDateTime(QDate(1990, 3, 1), QTime(0, 0), Qt::LocalTime));
        TabMotivationVC* tab = openTab(makeHabit());
        QVERIFY(tab->header()->isTicking());
        auto* tabs = qobject_cast<HabitTabsBarController*>(tab->parentViewController());
        QVERIFY(tabs);
        // Selecting index 0 switches away from the motivation tab, which must stop the counter.
        tabs->setSelectedIndex(0);
        ScreenHarness::settle();
        QVERIFY(!tab->header()->isTicking());
    }

    void reorderOpensTheOrganizeScreen()
    {
        // The organize screen is registered as a plain ViewController so the edit button has a
        // screen to present.
        StoryboardRegistry::shared().registerScreen(QStringLiteral("StandAloneControllers"),
                                                    QStringLiteral("OrganizeItemsVC"),
                                                    [] { return new ViewController; });
        TabMotivationVC* tab = openTab(makeHabit());
        Haptics::shared().clear();
        tab->header()->onEditButtonPressed();
        ScreenHarness::settle();
        // The new top screen is presented over another, as a presenting controller shows.
        QVERIFY(harness->top() != tab);
        QCOMPARE(harness->top()->presentingViewController() != nullptr, true);
        QVERIFY(Haptics::shared().played().contains(Haptics::light));
    }

    // A deleted habit takes its list along; the tab's list is not asked about it again.
    void habitDeletedWhileShown()
    {
        Habit* h = makeHabit();
        makeReason(h, 1, QStringLiteral("Money"));
        TabMotivationVC* tab = openTab(h);
        // The QPointer turns null if the tab is destroyed, so the check passes whether the tab is
        // gone or still there with its results controller dropped.
        QPointer<TabMotivationVC> guard(tab);
        context().deleteObject(h);
        // The delete is saved, so the deletion reaches the stored data while the tab is still on
        // screen.
        CoreDataStack::shared().saveContext();
        ScreenHarness::settle();
        QVERIFY(!guard || !guard->fetchedResultController());
    }
};

QTEST_MAIN(TestMotivation)
#include "tst_motivation.moc"
