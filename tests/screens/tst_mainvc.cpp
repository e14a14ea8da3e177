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
#include "StoryboardRegistry.h"
#include "TestEnvironment.h"
#include "WindowShell.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace StoreFixture;

namespace {
const QDateTime now(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC);

// Stands in for the habit's tabs: keeps the id it was handed.
class TabsStandIn : public ViewController {
    Q_OBJECT
    Q_PROPERTY(QUuid habitId MEMBER habitId)
public:
    QUuid habitId;
};
} // namespace

class TestMainVC : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<WindowShell> shell;
    ObjectContext& context() { return CoreDataStack::shared().context(); }

    MainVC* openList()
    {
        shell = std::make_unique<WindowShell>();
        auto* list = static_cast<MainVC*>(StoryboardRegistry::shared().instantiate("Main", "MainVC"));
        shell->setRootViewController(new NavigationController(list));
        return list;
    }
    Habit* habitStarted(const QString& name, qint16 position, double secondsAgo)
    {
        Habit* h = habit(context(), name, position);
        h->setLastUseDateOnCreation(now.addMSecs(qint64(-secondsAgo * 1000)));
        return h;
    }

private slots:
    void initTestCase()
    {
        auto& registry = StoryboardRegistry::shared();
        registry.registerScreen("Main", "MainVC", [] { return new MainVC; });
        registry.registerScreen("Main", "HabitTabsBarController", [] { return new TabsStandIn; });
    }

    void init()
    {
        env = std::make_unique<TestEnvironment>();
        Localization::configure(QLocale(QStringLiteral("en_US")));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        Clock::setNow(now);
        Haptics::shared().clear();
    }
    void cleanup()
    {
        shell.reset();
        env.reset();
    }

    void emptyListThenFirstHabit()
    {
        MainVC* list = openList();
        QAbstractItemModelTester tester(list->habits(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(list->isEmpty());
        QCOMPARE(list->title(), QString());
        QVERIFY(!list->isQuoteOfTheDayVisible());

        habitStarted(QStringLiteral("Sugar"), 1, 3600);
        context().processPendingChanges();
        QVERIFY(!list->isEmpty());
        QCOMPARE(list->title(), QStringLiteral("Summary"));
        QVERIFY(list->isQuoteOfTheDayVisible());
        QVERIFY(!list->quoteAuthor().isEmpty());
        QCOMPARE(Haptics::shared().played(), QList<Haptics::Feedback>{Haptics::medium});

        Preferences::setSummaryTitle(QStringLiteral("My year"));
        habitStarted(QStringLiteral("Coffee"), 2, 60);
        context().processPendingChanges();
        QCOMPARE(list->title(), QStringLiteral("My year"));
        QCOMPARE(list->habits()->rowCount(), 2);
    }

    void closingTheQuote()
    {
        habitStarted(QStringLiteral("Sugar"), 1, 3600);
        MainVC* list = openList();
        QVERIFY(list->isQuoteOfTheDayVisible());
        list->quoteCloseButtonPressed();
        QVERIFY(!list->isQuoteOfTheDayVisible());
        QCOMPARE(Preferences::timeOfDayWhenHideQuoteOfTheDay(), std::optional<QDateTime>(now));
        QCOMPARE(Haptics::shared().played().constLast(), Haptics::heavy);
        Clock::advance(86400);
        list->updateQuoteStateWhenEnterForeground();
        QVERIFY(list->isQuoteOfTheDayVisible());
    }

    void pulseOnlyBeforeDiscovery()
    {
        MainVC* list = openList();
        QVERIFY(list->pulseHint());
        Preferences::setDidUserDiscoverHabitOverviewScreen(true);
        QVERIFY(!list->pulseHint());
        // Having been asked for notifications means having seen a habit's screens.
        Preferences::setDidUserDiscoverHabitOverviewScreen(false);
        Preferences::setNotificationPermissionRequested(true);
        QVERIFY(!openList()->pulseHint());
    }

    void raterCandidates_data()
    {
        QTest::addColumn<double>("firstSeconds");
        QTest::addColumn<double>("firstMoney");
        QTest::addColumn<double>("secondSeconds");
        QTest::addColumn<double>("secondMoney");
        QTest::addColumn<int>("expected"); // 0: none, 1: the first (higher) habit, 2: the second
        QTest::newRow("exactly one day") << 86400.0 << 0.0 << 100.0 << 0.0 << 1;
        QTest::newRow("a second less") << 86399.0 << 0.0 << 100.0 << 0.0 << 0;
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
        Habit* first = habitStarted(QStringLiteral("First"), 2, firstSeconds);
        first->setDailySpentMoney(firstMoney * 86400 / firstSeconds);
        Habit* second = habitStarted(QStringLiteral("Second"), 1, secondSeconds);
        second->setDailySpentMoney(secondMoney * 86400 / secondSeconds);
        MainVC* list = openList();
        Habit* chosen = list->raterCardHabit();
        QCOMPARE(chosen, expected == 0 ? nullptr : expected == 1 ? first : second);
        if (expected == 0) {
            QVERIFY(!list->raterContent());
        } else {
            const auto content = list->raterContent();
            QCOMPARE(content->habitIcon, QStringLiteral("habit-default"));
            QCOMPARE(content->moneySaved.has_value(), (expected == 1 ? firstMoney : secondMoney) > 0);
            QVERIFY(!content->timeSaved);
        }
    }

    void openingAHabit()
    {
        StoryboardRegistry::shared().registerSegue(
            "MainVC", "toMainTabBarController",
            {"Main", "HabitTabsBarController", StoryboardRegistry::SegueKind::show});
        Habit* older = habitStarted(QStringLiteral("Older"), 1, 60);
        Habit* newer = habitStarted(QStringLiteral("Newer"), 2, 60);
        MainVC* list = openList();
        // A link hands the habit itself, with no row selected.
        list->performSegue(QStringLiteral("toMainTabBarController"), QVariant::fromValue(older));
        auto* tabs = qobject_cast<TabsStandIn*>(list->navigationController()->topViewController());
        QVERIFY(tabs);
        QCOMPARE(tabs->habitId, older->id());
        list->navigationController()->popViewController();
        // A tap hands the habit of the row, newest first.
        list->selectRow(0);
        tabs = qobject_cast<TabsStandIn*>(list->navigationController()->topViewController());
        QCOMPARE(tabs->habitId, newer->id());
    }

    void rateCardAnswers()
    {
        Habit* h = habitStarted(QStringLiteral("Smoking"), 1, 3 * 86400);
        h->setDailySpentMoney(4);
        Preferences::setAppOpenCount(9);
        MainVC* list = openList();
        QVERIFY(list->isRaterCardVisible());
        QCOMPARE(list->raterMoneyText(), QStringLiteral("$12"));
        QVERIFY(list->raterTimeText().isEmpty());
        QVERIFY(!list->raterSecondAttempt());
        list->onLater();
        QVERIFY(!list->isRaterCardVisible());
        QVERIFY(Preferences::hasUserChoseLater());
        QCOMPARE(Preferences::raterLaterDate(), std::optional<QDateTime>(now));
        QCOMPARE(Haptics::shared().played().constLast(), Haptics::light);
        // A week later the card comes back as the second attempt.
        Clock::advance(8 * 86400);
        list = openList();
        QVERIFY(list->isRaterCardVisible());
        QVERIFY(list->raterSecondAttempt());
        list->onDismissForever();
        QVERIFY(!openList()->isRaterCardVisible());
    }

    void cellFollowsItsHabit()
    {
        Habit* h = habitStarted(QStringLiteral("Sugar"), 1, 86400 + 303);
        context().processPendingChanges();
        HabitCell cell;
        cell.setup(h);
        QCOMPARE(cell.counterText(), QStringLiteral("1d 0h 5m 3s"));
        QCOMPARE(cell.counterTypeText(), Localization::text("label.timertype.abstinence"));
        QVERIFY(cell.currentGoalText().contains(h->goals().front()->name()));
        QVERIFY(cell.isTicking());
        Clock::advance(1);
        cell.refreshCounters();
        QCOMPARE(cell.counterText(), QStringLiteral("1d 0h 5m 4s"));
        h->setName(QStringLiteral("Sweets"));
        context().processPendingChanges();
        QCOMPARE(cell.title(), QStringLiteral("Sweets"));
        context().deleteObject(h);
        cell.refreshCounters();
        QVERIFY(!cell.isTicking());
    }
};

QTEST_MAIN(TestMainVC)
#include "tst_mainvc.moc"
