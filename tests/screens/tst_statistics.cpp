/*
 * Checks one habit's statistics tab: the progress card's start date, reset count and periods, the
 * money and time cards, how they reload on the habitUpdated notification, and the way from the
 * progress card to the charts. Most tests build a TabStatisticVC directly through statisticsOf and
 * keep it in tabs until cleanup. tabOpensChartsOnce instead opens the habit's tabs from the list
 * through the harness. The clock is pinned and every habit's last use is lastUse, so each period
 * is a fixed number of seconds.
 */
#include "Clock.h"
#include "CoreDataStack.h"
#include "ChartsAbstinenceVC.h"
#include "DateFormats.h"
#include "DurationFormatter.h"
#include "HabitKinds.h"
#include "HabitTabsBarController.h"
#include "Haptics.h"
#include "Localization.h"
#include "MainVC.h"
#include "MoneyManager.h"
#include "NamedColors.h"
#include "NavigationController.h"
#include "NotificationCenter.h"
#include "Preferences.h"
#include "ScreenHarness.h"
#include "StatsMoneyCell.h"
#include "StatsProgressCell.h"
#include "StatsTimeCell.h"
#include "StoreFixture.h"
#include "TabStatisticVC.h"

#include <QTest>

using namespace StoreFixture;

namespace {
// The tests run with TZ=Europe/Berlin.
const QDateTime now(QDate(2026, 12, 13), QTime(14, 37), Qt::LocalTime);
// The last use of each habit; a period runs from here to now unless relapses split it.
const QDateTime lastUse(QDate(2026, 10, 20), QTime(9, 0), Qt::LocalTime);

// Turns the seconds between two times into text with the formatter the cards' figures are compared
// against.
QString period(const QDateTime& from, const QDateTime& to)
{
    return DurationFormatter::counterShort(double(from.secsTo(to)), false);
}
} // namespace

// The statistics tab: its three cards' figures, their refresh and the way to the charts.
class TestStatistics : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenHarness> harness;
    // Owns every tab a test builds, so the tabs live until cleanup, which clears them before the
    // harness.
    std::vector<std::unique_ptr<TabStatisticVC>> tabs;
    ObjectContext& context() { return CoreDataStack::shared().context(); }

    Habit* makeHabit()
    {
        Habit* h = habit(context(), QStringLiteral("Smoking"), 1);
        h->setNamedColor(QStringLiteral("habitColor5"));
        h->setLastUseDateOnCreation(lastUse);
        return h;
    }
    // The tab is given only the habit's id.
    TabStatisticVC* statisticsOf(Habit* h)
    {
        tabs.push_back(std::make_unique<TabStatisticVC>());
        tabs.back()->setHabitId(h->id());
        return tabs.back().get();
    }
    HabitTabsBarController* openTabs(Habit* h)
    {
        // Saved first, so the list that the root loads shows the habit.
        CoreDataStack::shared().saveContext();
        harness->openRoot();
        auto* list = harness->top<MainVC>();
        list->performSegue(QLatin1String(MainVC::habitTabsSegue), QVariant::fromValue(h));
        ScreenHarness::settle();
        // After the segue the tabs controller is on top of the list's navigation stack;
        // qobject_cast gives null if something else is.
        return qobject_cast<HabitTabsBarController*>(list->navigationController()->topViewController());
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
        tabs.clear();
        harness.reset();
    }

    void withoutResets()
    {
        StatsProgressCell* cell = statisticsOf(makeHabit())->progressCell();
        // The start date is the last use, in the long form with the weekday.
        QCOMPARE(cell->startingsPoint(), DateFormats::string(lastUse, DateFormats::Template::WeekdayLong));
        QCOMPARE(cell->startingsPoint(), QStringLiteral("Tuesday, October 20, 2026"));
        QCOMPARE(cell->totalResets(), QStringLiteral("0"));
        // The running period is the only one: it is the average, the shortest and the longest.
        const QString running = period(lastUse, now);
        QCOMPARE(cell->averagePeriod(), running);
        QCOMPARE(cell->minPeriod(), running);
        QCOMPARE(cell->maxPeriod(), running);
        // "-" when no period has finished yet.
        QCOMPARE(cell->previousPeriod(), QStringLiteral("-"));
        QCOMPARE(cell->actionCardColor(), NamedColors::shared().color(QStringLiteral("habitColor5")));
    }

    void periodsAfterResets()
    {
        Habit* h = makeHabit();
        const QDateTime first = lastUse.addDays(10);
        const QDateTime second = first.addDays(2);
        // The relapses are entered newest first; the count and the periods must still follow their
        // dates.
        diaryEntry(context(), h, second, true);
        diaryEntry(context(), h, first, true);
        diaryEntry(context(), h, first.addDays(1)); // a note, not a relapse
        StatsProgressCell* cell = statisticsOf(h)->progressCell();
        QCOMPARE(cell->totalResets(), QStringLiteral("2"));
        // The period before the running one, by date, whatever order the entries were made in.
        QCOMPARE(cell->previousPeriod(), period(first, second));
        // Periods: last use to first is 10 days, first to second is 2 days, and second to now runs
        // for weeks; so the shortest is the 2-day one and the longest is the running one.
        QCOMPARE(cell->minPeriod(), period(first, second));
        QCOMPARE(cell->maxPeriod(), period(second, now));
        // The average is taken over all three periods, the running one included.
        const double average = (lastUse.secsTo(first) + first.secsTo(second) + second.secsTo(now)) / 3.0;
        QCOMPARE(cell->averagePeriod(), DurationFormatter::counterShort(average, false));
    }

    void onlyResetDeleted()
    {
        Habit* h = makeHabit();
        DiaryEntry* reset = diaryEntry(context(), h, lastUse.addDays(3), true);
        // Saved before the tab is built, so the tab starts with one finished period.
        CoreDataStack::shared().saveContext();
        TabStatisticVC* tab = statisticsOf(h);
        QCOMPARE(tab->progressCell()->previousPeriod(), period(lastUse, lastUse.addDays(3)));
        context().deleteObject(reset);
        CoreDataStack::shared().saveContext();
        // The tab learns of the deletion through habitUpdated, as in reloadsOnHabitUpdated.
        NotificationCenter::defaultCenter().post("habitUpdated");
        // No finished period is left, so none is shown as the previous one.
        QCOMPARE(tab->progressCell()->totalResets(), QStringLiteral("0"));
        QCOMPARE(tab->progressCell()->previousPeriod(), QStringLiteral("-"));
    }

    void reloadsOnHabitUpdated()
    {
        Habit* h = makeHabit();
        TabStatisticVC* tab = statisticsOf(h);
        QCOMPARE(tab->progressCell()->totalResets(), QStringLiteral("0"));
        // Not saved before the notification, yet the reload counts the relapse and its 12.5 spent.
        DiaryEntry* reset = diaryEntry(context(), h, now.addSecs(-3600), true);
        reset->setSpentMoney(12.5);
        NotificationCenter::defaultCenter().post("habitUpdated");
        QCOMPARE(tab->progressCell()->totalResets(), QStringLiteral("1"));
        QCOMPARE(tab->moneyCell()->moneyOnHabit(), MoneyManager::currencyString(12.5));
    }

    void moneyAndTimeCards()
    {
        Habit* h = makeHabit();
        DiaryEntry* relapse = diaryEntry(context(), h, lastUse.addDays(4), true);
        relapse->setSpentMoney(7);
        relapse->setSpentTime(5400);
        reward(context(), h, 1, true);        // $10
        reward(context(), h, 2, true, true);  // $20, bought, then removed from the list
        reward(context(), h, 3, false);       // not bought
        // Two investments: one of 3600 seconds that is kept, and one of 1800 seconds that is
        // marked removed.
        for (const bool removed : {false, true}) {
            auto* investment = child<Investment>(context(), h);
            investment->setTimeInvested(removed ? 1800 : 3600);
            investment->setRemoved(removed);
        }
        TabStatisticVC* tab = statisticsOf(h);
        // Only the relapse's 7 counts as money spent on the habit.
        QCOMPARE(tab->moneyCell()->moneyOnHabit(), MoneyManager::currencyString(7));
        // 10 + 20 = 30, for the two rewards bought, the removed one included; the reward not
        // bought is left out.
        QCOMPARE(tab->moneyCell()->moneyOnRewards(), MoneyManager::currencyString(30));
        QCOMPARE(tab->moneyCell()->rewardsPurchased(), QStringLiteral("2"));
        QCOMPARE(tab->timeCell()->timeOnHabit(), DurationFormatter::timeAmountFull(5400));
        // 3600 + 1800 = 5400 seconds, with the removed investment included, which also makes the
        // count 2.
        QCOMPARE(tab->timeCell()->timeOnInvestments(), DurationFormatter::timeAmountFull(5400));
        QCOMPARE(tab->timeCell()->numberOfInvestments(), QStringLiteral("2"));
        // Three rows: row 2 is the time card, and row 3, past the end, gives null.
        QCOMPARE(tab->rowCount(), 3);
        QCOMPARE(tab->cellForRow(2), static_cast<QObject*>(tab->timeCell()));
        QCOMPARE(tab->cellForRow(3), nullptr);
    }

    void otherSpendingTypeShowsZero()
    {
        Habit* h = makeHabit();
        // With time as the preferred spending type, the money figure is still currency text and
        // both counts read 0.
        h->setPreferredSpendingType(qint16(SpendingType::time));
        TabStatisticVC* tab = statisticsOf(h);
        QCOMPARE(tab->moneyCell()->moneyOnHabit(), MoneyManager::currencyString(0));
        QCOMPARE(tab->moneyCell()->rewardsPurchased(), QStringLiteral("0"));
        QCOMPARE(tab->timeCell()->numberOfInvestments(), QStringLiteral("0"));
    }

    void tabOpensChartsOnce()
    {
        Habit* h = makeHabit();
        HabitTabsBarController* tabBar = openTabs(h);
        QVERIFY(tabBar);
        // The statistics tab is the tab bar's second controller; value(1) gives null if it is
        // missing, and the check catches that.
        auto* tab = qobject_cast<TabStatisticVC*>(tabBar->viewControllers().value(1));
        QVERIFY(tab);
        QCOMPARE(tab->habit(), h);
        QCOMPARE(tab->tabTitle(), QStringLiteral("Statistics"));
        tabBar->setSelectedIndex(1);
        ScreenHarness::settle();
        NavigationController* navigation = tabBar->navigationController();
        // The depth before the press, so exactly one pushed screen can be checked.
        const qsizetype depth = navigation->viewControllers().size();
        // Cleared, so only the feedback from the press is counted.
        Haptics::shared().clear();
        tab->progressCell()->onActionButtonPressed();
        ScreenHarness::settle();
        QCOMPARE(navigation->viewControllers().size(), depth + 1);
        auto* charts = harness->top<ChartsAbstinenceVC>();
        QVERIFY(charts);
        QCOMPARE(charts->habit(), h);
        QCOMPARE(charts->habitId(), h->id());
        // The press plays exactly one light feedback and nothing else.
        QCOMPARE(Haptics::shared().played(), QList<Haptics::Feedback>{Haptics::light});
        // Back on the tab, the back button names it.
        QCOMPARE(tabBar->backButtonTitle(), QStringLiteral("Statistics"));
    }
};

QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
