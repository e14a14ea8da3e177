/*
 * Qt Test cases for the habit list screen, driven through a ScreenHarness that opens the root
 * screen again for each check. init resets shared state before every case: a new harness, the
 * en_US locale, a fixed clock and an empty haptics record, so played feedback and time-based texts
 * can be compared exactly. Habits go into the shared store context with start dates counted back
 * from the fixed moment. The list, its quote and rater cards and single habit cells are then
 * checked against them. Clock::advance moves time forward by whole days or seconds, and a
 * registered screen records which habit the list's segue hands on.
 */
#include "AppLanguage.h"
#include "Clock.h"
#include "Goal.h"
#include "CoreDataStack.h"
#include "HabitCell.h"
#include "HabitListModel.h"
#include "Haptics.h"
#include "Localization.h"
#include "MainVC.h"
#include "NavigationController.h"
#include "Preferences.h"
#include "StoreFixture.h"
#include "HabitIdReceiver.h"
#include "QuoteCard.h"
#include "QuoteManager.h"
#include "RaterCard.h"
#include "ScreenHarness.h"
#include "StoryboardRegistry.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace StoreFixture;

namespace {
// Fixed moment every case runs at; init sets the clock to it, so start dates computed from it give
// exact ages such as one hour or one day.
const QDateTime now(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC);

// Stands in for the habit's tabs until they exist: keeps the id it was handed.
class TabsStandIn : public ViewController, public HabitIdReceiver {
    Q_OBJECT
    Q_INTERFACES(HabitIdReceiver)
public:
    // Last id passed to setHabitId; openingAHabit reads it back to learn which habit the segue
    // delivered.
    QUuid id;
    QUuid habitId() const override { return id; }
    void setHabitId(const QUuid& habitId) override { id = habitId; }
};
} // namespace

class TestMainVC : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenHarness> harness;
    // All cases share the stack's context, so habits created here are the ones the list opened
    // afterwards shows.
    ObjectContext& context() { return CoreDataStack::shared().context(); }

    // Each call opens the root again and returns the list on top, so a later call sees preferences
    // set in between.
    MainVC* openList()
    {
        harness->openRoot();
        return harness->top<MainVC>();
    }
    Habit* habitStarted(const QString& name, qint16 position, double secondsAgo)
    {
        Habit* h = habit(context(), name, position);
        // secondsAgo is turned into milliseconds before the fixed moment: 3600 becomes -3 600 000
        // ms, a habit started exactly one hour before now.
        h->setLastUseDateOnCreation(now.addMSecs(qint64(-secondsAgo * 1000)));
        return h;
    }

private slots:
    // Runs before each case so locale, clock and recorded haptics start the same in every test,
    // with a new harness rather than a reused one.
    void init()
    {
        harness = std::make_unique<ScreenHarness>();
        // Both the app's text lookup and Qt's default locale are set, so looked-up texts and
        // QLocale-based formatting agree.
        Localization::configure(QLocale(QStringLiteral("en_US")));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        Clock::setNow(now);
        Haptics::shared().clear();
    }
    // Destroys the harness so the next case starts from a new one.
    void cleanup() { harness.reset(); }

    void emptyListThenFirstHabit()
    {
        MainVC* list = openList();
        // The tester watches the habits model for the whole case, including the inserts the new
        // habits below cause.
        QAbstractItemModelTester tester(list->habits(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(list->isEmpty());
        QCOMPARE(list->title(), QString());
        QVERIFY(!list->quoteCard()->isVisible());

        habitStarted(QStringLiteral("Sugar"), 1, 3600);
        // The insert is pushed through the context before the checks, so the already open list
        // sees its first habit.
        context().processPendingChanges();
        QVERIFY(!list->isEmpty());
        QCOMPARE(list->title(), QStringLiteral("Summary"));
        QVERIFY(list->quoteCard()->isVisible());
        QVERIFY(!list->quoteCard()->author().isEmpty());
        // Haptics was cleared in init, so exactly one medium feedback must come from the list
        // gaining its first habit.
        QCOMPARE(Haptics::shared().played(), QList<Haptics::Feedback>{Haptics::medium});

        // A title set in preferences replaces the default Summary heading once the next change
        // arrives.
        Preferences::setSummaryTitle(QStringLiteral("My year"));
        habitStarted(QStringLiteral("Coffee"), 2, 60);
        context().processPendingChanges();
        QCOMPARE(list->title(), QStringLiteral("My year"));
        QCOMPARE(list->habits()->rowCount(), 2);
    }

    void closingTheQuote()
    {
        habitStarted(QStringLiteral("Sugar"), 1, 3600);
        QuoteCard* quote = openList()->quoteCard();
        QVERIFY(quote->isVisible());
        quote->close();
        QVERIFY(!quote->isVisible());
        // Closing records the moment it happened and plays a heavy haptic; the card stays hidden
        // until a later day.
        QCOMPARE(Preferences::timeOfDayWhenHideQuoteOfTheDay(), std::optional<QDateTime>(now));
        QCOMPARE(Haptics::shared().played().constLast(), Haptics::heavy);
        // One full day, 86400 s, then a return to the foreground brings the card back.
        Clock::advance(86400);
        quote->updateWhenEnterForeground();
        QVERIFY(quote->isVisible());
    }

    // A language switch sets up again only the cards already made: the others are made when
    // they come on screen, in the new language.
    void aLanguageSwitchMakesNoCards()
    {
        // Five habits, each started an hour ago, fill rows 0 to 4; only row 0 is asked for a cell,
        // so rows 1 to 4 start unmade.
        for (int i = 0; i < 5; ++i)
            habitStarted(QStringLiteral("Habit %1").arg(i), qint16(i + 1), 3600);
        MainVC* list = openList();
        auto* shown = qobject_cast<HabitCell*>(list->habits()->cellAt(0));
        QVERIFY(shown);
        // Two language switches in a row; afterwards rows 1 to 4 must still have no cell and row 0
        // must keep the very same one.
        AppLanguage::shared().apply(QStringLiteral("de"));
        AppLanguage::shared().apply(QString());
        for (int row = 1; row < 5; ++row)
            QVERIFY(!list->habits()->madeCellAt(row));
        QCOMPARE(list->habits()->madeCellAt(0), shown);
    }

    // Back in the foreground on a new day, a card that stayed shown has the new day's quote.
    void aNewDayInTheForegroundBringsItsQuote()
    {
        habitStarted(QStringLiteral("Sugar"), 1, 3600);
        QuoteCard* quote = openList()->quoteCard();
        QVERIFY(quote->isVisible());
        // The text before the day change is kept to show the card does not just stay visible but
        // swaps to the new day's quote.
        const QString first = quote->text();
        Clock::advance(86400);
        quote->updateWhenEnterForeground();
        QVERIFY(quote->isVisible());
        QCOMPARE(quote->text(), QuoteManager::quoteOfTheDay().first);
        QVERIFY(quote->text() != first);
    }

    void pulseOnlyBeforeDiscovery()
    {
        MainVC* list = openList();
        // The hint pulses only while the habit overview is undiscovered and notification
        // permission has not been requested.
        QVERIFY(list->pulseHint());
        Preferences::setDidUserDiscoverHabitOverviewScreen(true);
        QVERIFY(!list->pulseHint());
        // Having been asked for notifications means having seen a habit's screens.
        Preferences::setDidUserDiscoverHabitOverviewScreen(false);
        Preferences::setNotificationPermissionRequested(true);
        // The last check uses a newly opened list after the flags change.
        QVERIFY(!openList()->pulseHint());
    }

    void raterCandidates_data()
    {
        // Each row gives two habits' age in seconds and total money saved over that age; expected
        // names which one chooseHabit returns.
        QTest::addColumn<double>("firstSeconds");
        QTest::addColumn<double>("firstMoney");
        QTest::addColumn<double>("secondSeconds");
        QTest::addColumn<double>("secondMoney");
        QTest::addColumn<int>("expected"); // 0: none, 1: the first (higher) habit, 2: the second
        // 86400 s is the threshold: at exactly one day the first habit qualifies, while 86399 s
        // leaves neither, since the second is only 100 s old.
        QTest::newRow("exactly one day") << 86400.0 << 0.0 << 100.0 << 0.0 << 1;
        QTest::newRow("a second less") << 86399.0 << 0.0 << 100.0 << 0.0 << 0;
        // With both past a day, more money saved wins, a tie goes to the habit shown higher, and
        // without savings the longer abstinence wins.
        QTest::newRow("more money wins") << 2 * 86400.0 << 5.0 << 2 * 86400.0 << 9.0 << 2;
        QTest::newRow("equal money: the higher habit") << 2 * 86400.0 << 5.0 << 2 * 86400.0 << 5.0 << 1;
        QTest::newRow("no savings: longest abstinence") << 2 * 86400.0 << 0.0 << 5 * 86400.0 << 0.0 << 2;
    }

    void raterCandidates()
    {
        QFETCH(double, firstSeconds);
        QFETCH(double, firstMoney);
        QFETCH(double, secondSeconds);
        QFETCH(double, secondMoney);
        QFETCH(int, expected);
        // First gets position 2 and Second position 1, so First is the higher one in
        // habitsInOrder.
        Habit* first = habitStarted(QStringLiteral("First"), 2, firstSeconds);
        // Daily spending is derived from the wanted total: 5 over 2 days gives 5 * 86400 / 172800
        // = 2.5 a day, so the saving at now comes to 5.
        first->setDailySpentMoney(firstMoney * 86400 / firstSeconds);
        Habit* second = habitStarted(QStringLiteral("Second"), 1, secondSeconds);
        second->setDailySpentMoney(secondMoney * 86400 / secondSeconds);
        // Habits are taken in the list's display order, which the tie rule depends on.
        const QList<Habit*> habits = openList()->habitsInOrder();
        Habit* chosen = RaterCard::chooseHabit(habits);
        QCOMPARE(chosen, expected == 0 ? nullptr : expected == 1 ? first : second);
        if (expected == 0) {
            QVERIFY(!RaterCard::content(habits));
        } else {
            const auto content = RaterCard::content(habits);
            QCOMPARE(content->habitIcon, QStringLiteral("habit-default"));
            // Saved money appears in the content only when the chosen habit saved something; no
            // row here fills in time saved.
            QCOMPARE(content->moneySaved.has_value(), (expected == 1 ? firstMoney : secondMoney) > 0);
            QVERIFY(!content->timeSaved);
        }
    }

    void openingAHabit()
    {
        // The tabs screen is registered to build a TabsStandIn, so the pushed screen exposes the
        // id it was handed.
        StoryboardRegistry::shared().registerScreen("Main", "HabitTabsBarController",
                                                    [] { return new TabsStandIn; });
        // The list's tabs segue is wired to that screen as a show, pushing it onto the navigation
        // stack.
        StoryboardRegistry::shared().registerSegue("MainVC", MainVC::habitTabsSegue,
                                                   "HabitTabsBarController",
                                                   StoryboardRegistry::SegueKind::show);
        Habit* older = habitStarted(QStringLiteral("Older"), 1, 60);
        Habit* newer = habitStarted(QStringLiteral("Newer"), 2, 60);
        MainVC* list = openList();
        // A link hands the habit itself, with no row selected.
        list->performSegue(QStringLiteral("toMainTabBarController"), QVariant::fromValue(older));
        auto* tabs = qobject_cast<TabsStandIn*>(list->navigationController()->topViewController());
        QVERIFY(tabs);
        QCOMPARE(tabs->habitId(), older->id());
        // Popping returns to the list so the row tap below is checked from the list again.
        list->navigationController()->popViewController();
        // A tap hands the habit of the row, newest first.
        list->selectRow(0);
        tabs = qobject_cast<TabsStandIn*>(list->navigationController()->topViewController());
        QCOMPARE(tabs->habitId(), newer->id());
    }

    void rateCardAnswers()
    {
        Habit* h = habitStarted(QStringLiteral("Smoking"), 1, 3 * 86400);
        // Three days at 4 a day make the $12 shown as money saved.
        h->setDailySpentMoney(4);
        // The open count is set before the list opens, when the card's visibility is decided.
        Preferences::setAppOpenCount(9);
        RaterCard* card = openList()->raterCard();
        QVERIFY(card->isVisible());
        QCOMPARE(card->moneyText(), QStringLiteral("$12"));
        QVERIFY(card->timeText().isEmpty());
        QVERIFY(!card->secondAttempt());
        // Later hides the card, records the choice and its moment, and plays a light haptic.
        card->onLater();
        QVERIFY(!card->isVisible());
        QVERIFY(Preferences::hasUserChoseLater());
        QCOMPARE(Preferences::raterLaterDate(), std::optional<QDateTime>(now));
        QCOMPARE(Haptics::shared().played().constLast(), Haptics::light);
        // A week later the card comes back as the second attempt.
        Clock::advance(8 * 86400);
        card = openList()->raterCard();
        QVERIFY(card->isVisible());
        QVERIFY(card->secondAttempt());
        // Dismissing forever keeps it hidden even on a newly opened list.
        card->onDismissForever();
        QVERIFY(!openList()->raterCard()->isVisible());
    }

    void cellFollowsItsHabit()
    {
        // 86400 + 303 s is one day plus 303 s, which is 5 min 3 s, so the counter reads 1d 0h 5m
        // 3s.
        Habit* h = habitStarted(QStringLiteral("Sugar"), 1, 86400 + 303);
        context().processPendingChanges();
        // A cell made on its own, outside the list, shows that setup alone ties it to the habit.
        HabitCell cell;
        cell.setup(h);
        QCOMPARE(cell.counterText(), QStringLiteral("1d 0h 5m 3s"));
        QCOMPARE(cell.counterTypeText(), Localization::text("label.timertype.abstinence"));
        QVERIFY(cell.currentGoalText().contains(h->goals().front()->name()));
        QVERIFY(cell.isTicking());
        Clock::advance(1);
        // The counter text moves one second only once refreshed after the clock advances.
        cell.refreshCounters();
        QCOMPARE(cell.counterText(), QStringLiteral("1d 0h 5m 4s"));
        // Renaming and processing the change updates the title without calling setup again.
        h->setName(QStringLiteral("Sweets"));
        context().processPendingChanges();
        QCOMPARE(cell.title(), QStringLiteral("Sweets"));
        // After the habit is deleted, a refresh stops the ticking.
        context().deleteObject(h);
        cell.refreshCounters();
        QVERIFY(!cell.isTicking());
    }
};

QTEST_MAIN(TestMainVC)
#include "tst_mainvc.moc"
