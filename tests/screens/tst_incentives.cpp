/*
 * Exercises a habit's incentives tab: reward and investment rows, buying and investing, the reward
 * and investment editors, the balance screen, the potential savings screen and the QML layout of
 * the header. Tests first build unsaved records through fixture helpers. openIncentives then saves
 * them and opens the tab with the haptics log cleared. Each test acts on rows, header buttons or
 * editors, then checks stored values, pending changes, haptics, toasts and the figures shown. By
 * default makeHabit costs 10 money and an hour a day over three days, so 30 and 3 hours are saved
 * before anything is spent.
 */
#include "AlertController.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "CurrentBalanceVC.h"
#include "DateFormats.h"
#include "HabitSavings.h"
#include "HabitTabsBarController.h"
#include "Haptics.h"
#include "InvestmentCell.h"
#include "InvestmentCreationVC.h"
#include "Localization.h"
#include "MainVC.h"
#include "MoneyManager.h"
#include "DurationFormatter.h"
#include "DateWheelPicker.h"
#include "Investment.h"
#include "Reward.h"
#include "NavigationController.h"
#include "PotentianlSavingsVC.h"
#include "Preferences.h"
#include "ResultsListModel.h"
#include "RewardCell.h"
#include "RewardCreationVC.h"
#include "RewardsTabHeader.h"
#include "ScreenHarness.h"
#include "StoreFixture.h"
#include "TabIncentivesVC.h"
#include "TextInputDialog.h"
#include "IconProvider.h"
#include "QmlModules.h"
#include "QuickTestSupport.h"
#include "TimeIntervalPicker.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

using namespace StoreFixture;

namespace {
// Mid-afternoon in Berlin; the tests run with TZ=Europe/Berlin.
const QDateTime now(QDate(2026, 12, 13), QTime(14, 37), Qt::LocalTime);
} // namespace

// The incentives tab, its rows and flows, the two editors, the balance and the potential
// savings, on a pinned clock.
class TestIncentives : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenHarness> harness;
    ObjectContext& context() { return CoreDataStack::shared().context(); }

    // Ten a day, started three days ago: 30 saved.
    Habit* makeHabit(double dailyMoney = 10, double dailyTime = 3600, qint16 spendingType = 0)
    {
        // Left unsaved, so the rewards, investments and diary entries added next are saved
        // together when openIncentives runs.
        Habit* h = habit(context(), QStringLiteral("Smoking"), 1);
        h->setNamedColor(QStringLiteral("habitColor5"));
        h->setLastUseDateOnCreation(now.addDays(-3));
        h->setDailySpentMoney(dailyMoney);
        h->setDailySpentTime(dailyTime);
        // The spending type picks money or time for the tab; the tests use 0 and 1, and
        // damagedSpendingTypeReadsAsMoney shows that 7 is read as money.
        h->setPreferredSpendingType(spendingType);
        return h;
    }
    // Purchased rewards count against the balance; position orders the list.
    Reward* makeReward(Habit* h, double price, qint16 position = 1, bool purchased = false)
    {
        Reward* r = reward(context(), h, position, purchased);
        r->setPrice(price);
        return r;
    }
    // Investments are named Guitar N after their position; removed ones stay in the store with the
    // flag set.
    Investment* makeInvestment(Habit* h, double seconds, qint16 position = 1, bool removed = false)
    {
        Investment* i = child<Investment>(context(), h);
        i->setName(QStringLiteral("Guitar %1").arg(position));
        i->setPosition(position);
        i->setTimeInvested(seconds);
        i->setRemoved(removed);
        return i;
    }
    // The habit's tabs opened from the list, on the incentives tab.
    TabIncentivesVC* openIncentives(Habit* h)
    {
        CoreDataStack::shared().saveContext();
        harness->openRoot();
        auto* list = harness->top<MainVC>();
        list->performSegue(QLatin1String(MainVC::habitTabsSegue), QVariant::fromValue(h));
        ScreenHarness::settle();
        auto* tabs = harness->find<HabitTabsBarController>();
        if (!tabs)
            return nullptr;
        tabs->setSelectedIndex(2);
        ScreenHarness::settle();
        auto* tab = harness->top<TabIncentivesVC>();
        Haptics::shared().clear();
        return tab;
    }
    // Chooses the rewards or the investments model from the cell type at compile time, then casts
    // the row's cell; the cast gives null if the row holds the other kind.
    template <class Cell> Cell* cell(TabIncentivesVC* tab, int row)
    {
        ResultsListModel* list = std::is_same_v<Cell, RewardCell> ? tab->resultControllerRewards()
                                                                   : tab->resultControllerInvestments();
        return qobject_cast<Cell*>(list->cellAt(row));
    }


private slots:
    // Runs once per run: registers the app's QML modules and sets the Material style before any
    // QML engine loads.
    void initTestCase()
    {
        QmlModules::import();
        QQuickStyle::setStyle(QStringLiteral("Material"));
    }

    // A fresh harness, fixed locale, currency and clock for each test, so formatted figures such
    // as $30 stay the same.
    void init()
    {
        harness = std::make_unique<ScreenHarness>();
        Localization::configure(QLocale(QStringLiteral("en_US")));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        Preferences::setUserCurrency(QStringLiteral("USD"));
        Preferences::setNotificationPermissionRequested(true);
        Clock::setNow(now);
        Haptics::shared().clear();
    }
    void cleanup() { harness.reset(); }

    // The header starts ticking on open and shows the 30 saved; the model testers check both
    // result models' structure as they stand on opening.
    void tabIsMadeByTheHabitsTabs()
    {
        TabIncentivesVC* tab = openIncentives(makeHabit());
        QVERIFY(tab);
        QCOMPARE(tab->tabTitle(), QStringLiteral("Incentives"));
        QVERIFY(tab->header()->isTicking());
        QCOMPARE(tab->header()->currentBalance(), QStringLiteral("$30"));
        QAbstractItemModelTester rewards(tab->resultControllerRewards());
        QAbstractItemModelTester investments(tab->resultControllerInvestments());
    }

    // Each row gives the daily money, the cost of one relapse (0 for none), the reward's price and
    // purchased flag, and the expected progress, percentage and state. Progress is the balance
    // over the price, kept within 0 to 1. For example, 30 / 40 = 0.75, and the missing 10 at 10 a
    // day takes 1 day.
    void rewardStates_data()
    {
        QTest::addColumn<double>("dailyMoney");
        QTest::addColumn<double>("resetCost");
        QTest::addColumn<double>("price");
        QTest::addColumn<bool>("purchased");
        QTest::addColumn<double>("progress");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("state");
        // 30 saved in every row but the ones that say otherwise.
        // The moment it becomes affordable is now.
        QTest::newRow("price equals the balance") << 10.0 << 0.0 << 30.0 << false << 1.0 << "100%" << "now";
        QTest::newRow("price above the balance") << 10.0 << 0.0 << 40.0 << false << 0.75 << "75%" << "in 1 day";
        QTest::newRow("price below the balance") << 10.0 << 0.0 << 20.0 << false << 1.0 << "100%" << "Available now";
        // Relapses cost 50: -20 to make up before the 10 of the price.
        QTest::newRow("negative balance") << 10.0 << 50.0 << 10.0 << false << 0.0 << "0%" << "in 3 days";
        // Without a daily cost the price is never reached, so the state is a dash and progress
        // stays 0.
        QTest::newRow("no daily cost") << 0.0 << 0.0 << 10.0 << false << 0.0 << "0%" << "-";
        // A bought reward shows full progress and Bought, whatever its price against the balance.
        QTest::newRow("purchased") << 10.0 << 0.0 << 500.0 << true << 1.0 << "100%" << "Bought";
    }

    void rewardStates()
    {
        QFETCH(double, dailyMoney);
        QFETCH(double, resetCost);
        QFETCH(double, price);
        QFETCH(bool, purchased);
        QFETCH(double, progress);
        QFETCH(QString, percent);
        QFETCH(QString, state);
        Habit* h = makeHabit(dailyMoney);
        if (resetCost > 0)
            diaryEntry(context(), h, now.addDays(-1), true)->setSpentMoney(resetCost);
        makeReward(h, price, 1, purchased);
        TabIncentivesVC* tab = openIncentives(h);
        RewardCell* row = cell<RewardCell>(tab, 0);
        QVERIFY(row);
        QCOMPARE(row->progress(), progress);
        QCOMPARE(row->compleatedPercentage(), percent);
        // A state of "now" is compared with the app's own wording for a zero offset, not with a
        // fixed string.
        QCOMPARE(row->purchaseState(), state == "now" ? DateFormats::relativeString(0.0) : state);
        // Affordable is expected exactly when progress reaches 1, purchased rows included.
        QCOMPARE(row->isAffordable(), progress >= 1);
        QCOMPARE(row->isPurchased(), purchased);
        QCOMPARE(row->price(), MoneyManager::currencyString(price));
    }

    // Equal to the balance is enough; the purchase is dated now and lowers the balance.
    void purchaseAtTheBalance()
    {
        Habit* h = makeHabit();
        Reward* r = makeReward(h, 30);
        TabIncentivesVC* tab = openIncentives(h);
        cell<RewardCell>(tab, 0)->onPurchaseButtonPressed();
        AlertController* sheet = harness->alert();
        QVERIFY(sheet);
        QVERIFY(sheet->isActionSheet());
        QCOMPARE(sheet->title(), QStringLiteral("Buy this reward?"));
        // Two actions, the second a cancel, and the sheet is tinted in the habit colour.
        QCOMPARE(sheet->actions().size(), 2);
        QVERIFY(sheet->actions().at(1)->isCancel());
        QCOMPARE(sheet->tintColor(), tab->habitColor());
        QVERIFY(harness->answerAlert(QStringLiteral("Buy")));
        QVERIFY(r->isPurchased());
        QCOMPARE(r->purchaseDate(), now);
        QVERIFY(!context().hasChanges());
        // A light tap when the sheet opens, then success after the purchase.
        QCOMPARE(Haptics::shared().played(), (QList<Haptics::Feedback>{Haptics::light, Haptics::success}));
        // 30 - 30 is compared within 1e-9 instead of for exact equality, since the balance is a
        // double.
        QVERIFY(qAbs(HabitSavings::moneySaved(*h)) < 1e-9);
        QCOMPARE(cell<RewardCell>(tab, 0)->purchaseState(), QStringLiteral("Bought"));
        QCOMPARE(tab->header()->currentBalance(), QStringLiteral("$0"));
    }

    // At 31 against 30 saved, the row refuses before any sheet appears: one shake, an error tap
    // and a toast.
    void purchaseRefusedBelowThePrice()
    {
        Habit* h = makeHabit();
        Reward* r = makeReward(h, 31);
        TabIncentivesVC* tab = openIncentives(h);
        RewardCell* row = cell<RewardCell>(tab, 0);
        QSignalSpy shakes(row, &RewardCell::shakeRequested);
        row->onPurchaseButtonPressed();
        QCOMPARE(shakes.size(), 1);
        QCOMPARE(Haptics::shared().played(), QList<Haptics::Feedback>{Haptics::error});
        QCOMPARE(harness->shell().toastText(), QStringLiteral("You have not saved enough for this reward yet."));
        QVERIFY(!harness->alert());
        // The screen's own check holds too when the balance fell after the row was drawn.
        tab->purchase(r);
        QVERIFY(!harness->alert());
        QVERIFY(!r->isPurchased());
    }

    // The rows follow the header's per-second refresh: what becomes affordable can be bought
    // without leaving the tab.
    void rowsFollowTheBalance()
    {
        Habit* h = makeHabit();
        Reward* r = makeReward(h, 31);
        TabIncentivesVC* tab = openIncentives(h);
        RewardCell* row = cell<RewardCell>(tab, 0);
        QVERIFY(!row->isAffordable());
        QSignalSpy states(row, &RewardCell::purchaseStateChanged);
        Clock::advance(8640); // a tenth of a day: 1 more saved
        tab->header()->refresh();
        QVERIFY(row->isAffordable());
        QCOMPARE(row->compleatedPercentage(), QStringLiteral("100%"));
        // Crossing from unaffordable to affordable emits the state change exactly once.
        QCOMPARE(states.size(), 1);
        QCOMPARE(tab->header()->currentBalance(), QStringLiteral("$31"));
        row->onPurchaseButtonPressed();
        QVERIFY(harness->answerAlert(QStringLiteral("Buy")));
        QVERIFY(r->isPurchased());
        // Seconds that change nothing shown rewrite nothing.
        states.clear();
        Clock::advance(1);
        tab->header()->refresh();
        QCOMPARE(states.size(), 0);
    }

    // A bought reward of 12 leaves 30 - 12 = 18. Selecting the bought row offers a destructive
    // removal, which only flags the reward. It leaves the list but stays alive, and the 18 is
    // unchanged.
    void removedPurchaseStillCounts()
    {
        Habit* h = makeHabit();
        Reward* r = makeReward(h, 12, 1, true);
        makeReward(h, 50, 2);
        TabIncentivesVC* tab = openIncentives(h);
        QCOMPARE(tab->numberOfRows(), 2);
        QCOMPARE(HabitSavings::moneySaved(*h), 18.0);
        tab->didSelectRow(0);
        AlertController* sheet = harness->alert();
        QVERIFY(sheet);
        QCOMPARE(sheet->title(), QStringLiteral("Remove this reward?"));
        QVERIFY(sheet->actions().at(0)->isDestructive());
        QVERIFY(harness->answerAlert(QStringLiteral("Remove")));
        QVERIFY(r->isRemoved());
        QVERIFY(r->isAlive());
        QCOMPARE(tab->numberOfRows(), 1);
        QCOMPARE(HabitSavings::moneySaved(*h), 18.0);
        QCOMPARE(tab->header()->currentBalance(), QStringLiteral("$18"));
        // The balance screen still lists it and counts it.
        tab->header()->onViewBalancePressed();
        ScreenHarness::settle();
        auto* balance = harness->top<CurrentBalanceVC>();
        QVERIFY(balance);
        // Covered, the tab's figures stand still; back on show they run again.
        QVERIFY(!tab->header()->isTicking());
        QCOMPARE(balance->purchasedRewards(), QList<Reward*>{r});
        // The removed purchase still appears on the balance screen, with its 12 shown as a
        // deduction.
        QCOMPARE(balance->lbRewardsOrInvestmentsTotal(), QStringLiteral("-$12"));
        QCOMPARE(balance->backButtonTitle(), QStringLiteral("Incentives"));
        balance->navigationController()->popViewController();
        ScreenHarness::settle();
        QVERIFY(tab->header()->isTicking());
    }

    // The empty view adds 278 to the header's estimate: 862 with no rows and 584 with one, since
    // 862 - 584 = 278. Saving a new or deleted reward and settling is enough to update the rows
    // and the empty state.
    void emptyStateFollowsTheList()
    {
        Habit* h = makeHabit();
        TabIncentivesVC* tab = openIncentives(h);
        RewardsTabHeader* header = tab->header();
        QVERIFY(tab->showEmptyView());
        QCOMPARE(header->emptyViewHeight(), 278);
        QCOMPARE(tab->estimatedHeaderHeight(), 862);
        QCOMPARE(header->emptyViewImage(), QStringLiteral("empty-state-rewards"));
        Reward* r = makeReward(h, 5);
        CoreDataStack::shared().saveContext();
        ScreenHarness::settle();
        QCOMPARE(tab->numberOfRows(), 1);
        QVERIFY(!tab->showEmptyView());
        QCOMPARE(header->emptyViewHeight(), 0);
        QCOMPARE(tab->estimatedHeaderHeight(), 584);
        context().deleteObject(r);
        CoreDataStack::shared().saveContext();
        ScreenHarness::settle();
        QVERIFY(tab->showEmptyView());
        QCOMPARE(header->emptyViewHeight(), 278);
    }

    // The switch applies after 0.2 s, shows the other list and its empty state, and keeps the
    // choice with the habit.
    void spendingTypeSwitch()
    {
        Habit* h = makeHabit();
        makeReward(h, 5);
        TabIncentivesVC* tab = openIncentives(h);
        // The tap plays at once, but the type still reads 0 right after the call; QTRY_COMPARE
        // polls until the delayed switch lands.
        QCOMPARE(tab->spendingTypeValue(), 0);
        QVERIFY(!tab->showEmptyView());
        tab->header()->onSpendingTypeChange(1);
        QCOMPARE(Haptics::shared().played(), QList<Haptics::Feedback>{Haptics::light});
        QCOMPARE(tab->spendingTypeValue(), 0);
        QTRY_COMPARE(tab->spendingTypeValue(), 1);
        // The choice is stored on the habit and saved.
        QCOMPARE(h->preferredSpendingType(), qint16(1));
        QVERIFY(!context().hasChanges());
        // Only a reward exists, so the investments list shows its own empty state.
        QVERIFY(tab->showEmptyView());
        QCOMPARE(tab->header()->emptyViewImage(), QStringLiteral("empty-state-investments"));
        QCOMPARE(tab->header()->sectionName(), QStringLiteral("Investments"));
        // 3 hours since the start at an hour a day, counted to the second.
        QCOMPARE(tab->header()->currentBalanceText(), DurationFormatter::counterShort(3 * 3600, true));
    }

    // A damaged spending type reads as money and is logged; the tab still opens.
    void damagedSpendingTypeReadsAsMoney()
    {
        Habit* h = makeHabit(10, 3600, 7);
        CrashReporter::clearRecent();
        TabIncentivesVC* tab = openIncentives(h);
        QVERIFY(tab);
        QCOMPARE(tab->spendingTypeValue(), 0);
        // The stored 7 is left as it is; only the tab's reading of it falls back to 0.
        QCOMPARE(h->preferredSpendingType(), qint16(7));
        QVERIFY(CrashReporter::recentLines().join(QLatin1Char('\n')).contains(QStringLiteral("unknown spending type 7")));
    }

    void headerFigures()
    {
        Habit* h = makeHabit();
        // A relapse a day ago that cost 4: since it 10, since the start 30 - 4, balance 26.
        diaryEntry(context(), h, now.addDays(-1), true)->setSpentMoney(4);
        // A bought reward of 6 comes off the balance only: 26 - 6 = 20, while both savings figures
        // are unchanged by it.
        makeReward(h, 6, 1, true);
        TabIncentivesVC* tab = openIncentives(h);
        QCOMPARE(tab->header()->currentBalance(), QStringLiteral("$20"));
        QCOMPARE(tab->header()->savingsFromReset(), QStringLiteral("$10"));
        QCOMPARE(tab->header()->savingsFromBegining(), QStringLiteral("$26"));
    }

    void investing_data()
    {
        QTest::addColumn<double>("relapseTime");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<bool>("accepted");
        // 3 hours saved less the 10 minutes invested, unless a relapse took more.
        QTest::newRow("0 minutes, balance not negative") << 0.0 << 0 << true;
        QTest::newRow("within the balance") << 0.0 << 90 << true;
        QTest::newRow("the whole balance") << 0.0 << 170 << true;
        QTest::newRow("beyond the balance") << 0.0 << 171 << false;
        // A relapse of 4 hours puts the time balance below zero (3 h - 4 h - 10 min), so even 0
        // minutes is refused.
        QTest::newRow("0 minutes, negative balance") << 4.0 * 3600 << 0 << false;
    }

    // Type 1 makes the tab show investments. The picker opens at 0 with a cap of 1439 minutes, one
    // short of a day. Accepted amounts add to the 600 s already invested and are saved with a
    // success tap. Refused ones leave 600, play an error tap, shake the row and show a toast.
    void investing()
    {
        QFETCH(double, relapseTime);
        QFETCH(int, minutes);
        QFETCH(bool, accepted);
        Habit* h = makeHabit(10, 3600, 1);
        if (relapseTime > 0)
            diaryEntry(context(), h, now.addDays(-1), true)->setSpentTime(relapseTime);
        Investment* investment = makeInvestment(h, 600);
        TabIncentivesVC* tab = openIncentives(h);
        QCOMPARE(tab->spendingTypeValue(), 1);
        InvestmentCell* row = cell<InvestmentCell>(tab, 0);
        QCOMPARE(row->timeInvestedText(), DurationFormatter::timeAmountShort(600));
        QSignalSpy shakes(row, &InvestmentCell::shakeRequested);
        row->onInvestButtonPressed();
        AlertController* sheet = harness->alert();
        QVERIFY(sheet);
        QCOMPARE(sheet->title(), QStringLiteral("How much time do you invest?"));
        auto* picker = qobject_cast<TimeIntervalPicker*>(sheet->contentObject());
        QVERIFY(picker);
        QCOMPARE(picker->seconds(), 0.0);
        QCOMPARE(picker->maxMinutes(), 1439);
        picker->setMinutesValue(minutes);
        // Cleared so that only taps from answering the sheet are compared.
        Haptics::shared().clear();
        QVERIFY(harness->answerAlert(QStringLiteral("Invest")));
        if (accepted) {
            QCOMPARE(investment->timeInvested(), 600.0 + minutes * 60);
            QVERIFY(!context().hasChanges());
            QCOMPARE(Haptics::shared().played(), QList<Haptics::Feedback>{Haptics::success});
            QCOMPARE(shakes.size(), 0);
            QVERIFY(harness->shell().toastText().isEmpty());
            QCOMPARE(row->timeInvestedText(), DurationFormatter::timeAmountShort(600 + minutes * 60));
        } else {
            QCOMPARE(investment->timeInvested(), 600.0);
            QCOMPARE(Haptics::shared().played(), QList<Haptics::Feedback>{Haptics::error});
            QCOMPARE(shakes.size(), 1);
            QCOMPARE(harness->shell().toastText(), QStringLiteral("You have not saved that much time yet."));
        }
    }

    // A reward is not saved without a price; cancelling leaves nothing behind.
    void newRewardNeedsAPrice()
    {
        Habit* h = makeHabit();
        TabIncentivesVC* tab = openIncentives(h);
        tab->header()->onAddButtonPressed();
        auto* editor = harness->top<RewardCreationVC>();
        QVERIFY(editor);
        QCOMPARE(Haptics::shared().played(), QList<Haptics::Feedback>{Haptics::light});
        QCOMPARE(editor->nameButtonTitle(), QStringLiteral("New reward"));
        QCOMPARE(editor->priceButtonTitle(), QStringLiteral("$0"));
        QCOMPARE(editor->tintColor(), tab->habitColor());
        QSignalSpy shakes(editor, &RewardCreationVC::shakeRequested);
        Haptics::shared().clear();
        editor->onSavePressed();
        QCOMPARE(shakes.size(), 1);
        // The shake names the control at fault in its first argument.
        QCOMPARE(shakes.constFirst().constFirst().toString(), QStringLiteral("priceButton"));
        QCOMPARE(Haptics::shared().played(), QList<Haptics::Feedback>{Haptics::error});
        QCOMPARE(harness->shell().toastText(), QStringLiteral("Give the reward a price first."));
        QCOMPARE(harness->top<RewardCreationVC>(), editor);
        // The editor works on a draft reward from the start; its id is kept so it can be looked up
        // after the cancel.
        Reward* draft = editor->reward();
        const QUuid draftId = draft->id();
        // Cancelling deletes the draft: it is not alive, not found by id, leaves no pending change
        // and adds no row.
        editor->onCancelPressed();
        ScreenHarness::settle();
        QCOMPARE(harness->top<TabIncentivesVC>(), tab);
        QVERIFY(!context().hasChanges());
        QVERIFY(!draft->isAlive());
        QVERIFY(!Reward::getReward(draftId));
        QCOMPARE(tab->numberOfRows(), 0);
    }

    void newRewardWithNameAndPrice_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("price");
        QTest::newRow("whole") << "12" << 12.0;
        QTest::newRow("point") << "12.50" << 12.5;
        QTest::newRow("comma") << "12,50" << 12.5;
    }

    // The dialogs over the editor are not a departure: their edits survive until the save.
    void newRewardWithNameAndPrice()
    {
        QFETCH(QString, typed);
        QFETCH(double, price);
        Habit* h = makeHabit();
        makeReward(h, 100);
        TabIncentivesVC* tab = openIncentives(h);
        // addIncentive opens the same reward editor that the header's add button opens in
        // newRewardNeedsAPrice.
        tab->addIncentive();
        auto* editor = harness->top<RewardCreationVC>();
        editor->onNameButtonPressed();
        auto* dialog = qobject_cast<TextInputDialog*>(harness->alert()->contentObject());
        QVERIFY(dialog);
        QCOMPARE(dialog->text(), QStringLiteral("New reward"));
        QVERIFY(dialog->selectsAllOnShow());
        dialog->setText(QStringLiteral("Concert"));
        QVERIFY(harness->answerAlert(QStringLiteral("Save")));
        editor->onPriceButtonPressed();
        dialog = qobject_cast<TextInputDialog*>(harness->alert()->contentObject());
        QVERIFY(dialog->text().isEmpty());
        QVERIFY(dialog->hasDecimalKeypad());
        dialog->setText(QStringLiteral("12.5"));
        // One digit after the separator keeps OK disabled; the data rows use none or two.
        QVERIFY(!dialog->isOkEnabled());
        dialog->setText(typed);
        QVERIFY(harness->answerAlert(QStringLiteral("Save")));
        QCOMPARE(harness->top<RewardCreationVC>(), editor);
        QCOMPARE(editor->priceButtonTitle(), MoneyManager::currencyString(price));
        Haptics::shared().clear();
        editor->onSavePressed();
        ScreenHarness::settle();
        // Saving a new reward plays a medium tap.
        QCOMPARE(Haptics::shared().played(), QList<Haptics::Feedback>{Haptics::medium});
        QCOMPARE(harness->top<TabIncentivesVC>(), tab);
        QCOMPARE(tab->numberOfRows(), 2);
        Reward* saved = tab->resultControllerRewards()->at<Reward>(1);
        QCOMPARE(saved->name(), QStringLiteral("Concert"));
        QCOMPARE(saved->price(), price);
        QCOMPARE(saved->habit(), h);
        // The new reward comes after the one made before it, at position 2 and row 1.
        QCOMPARE(saved->position(), qint16(2));
    }

    void renameThenCancelRestores_data()
    {
        QTest::addColumn<bool>("bySwipe");
        QTest::newRow("cancel") << false;
        QTest::newRow("swiped away") << true;
    }

    // The name dialog writes to the reward at once, giving Car. Leaving the editor by Cancel or by
    // dismissal rolls the name back to Bike, both in the store and in the row, with nothing left
    // pending.
    void renameThenCancelRestores()
    {
        QFETCH(bool, bySwipe);
        Habit* h = makeHabit();
        Reward* r = makeReward(h, 100);
        r->setName(QStringLiteral("Bike"));
        TabIncentivesVC* tab = openIncentives(h);
        tab->didSelectRow(0);
        auto* editor = harness->top<RewardCreationVC>();
        QVERIFY(editor);
        QCOMPARE(editor->reward(), r);
        editor->onNameButtonPressed();
        qobject_cast<TextInputDialog*>(harness->alert()->contentObject())->setText(QStringLiteral("Car"));
        QVERIFY(harness->answerAlert(QStringLiteral("Save")));
        QCOMPARE(r->name(), QStringLiteral("Car"));
        if (bySwipe)
            editor->dismiss();
        else
            editor->onCancelPressed();
        ScreenHarness::settle();
        QCOMPARE(r->name(), QStringLiteral("Bike"));
        QVERIFY(!context().hasChanges());
        QCOMPARE(cell<RewardCell>(tab, 0)->name(), QStringLiteral("Bike"));
    }

    // A new investment is placed one past the highest position, removed ones included. Position 2
    // is held by a removed investment, so the new one gets 3 although only one row shows.
    void newInvestmentComesLast()
    {
        Habit* h = makeHabit(10, 3600, 1);
        makeInvestment(h, 0, 1);
        makeInvestment(h, 60, 2, true); // removed, still holds its position
        TabIncentivesVC* tab = openIncentives(h);
        QCOMPARE(tab->numberOfRows(), 1);
        tab->header()->onAddButtonPressed();
        auto* editor = harness->top<InvestmentCreationVC>();
        QVERIFY(editor);
        // Saved untouched, it keeps the default name and no invested time.
        editor->onSavePressed();
        ScreenHarness::settle();
        QCOMPARE(tab->numberOfRows(), 2);
        Investment* saved = tab->resultControllerInvestments()->at<Investment>(1);
        QCOMPARE(saved->name(), QStringLiteral("New investment"));
        QCOMPARE(saved->timeInvested(), 0.0);
        QCOMPARE(saved->position(), qint16(3));
        QCOMPARE(saved->habit(), h);
        QVERIFY(!context().hasChanges());
    }

    void balanceScreen_data()
    {
        QTest::addColumn<int>("spendingType");
        QTest::addColumn<double>("balance");
        QTest::addColumn<double>("savings");
        QTest::addColumn<double>("resetsTotal");
        QTest::addColumn<double>("spentTotal");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("spentRows");
        // Relapses 2 + 3 (600 s + 1,200 s); rewards bought 5 (removed since) + 10; invested
        // 1,200 s (removed since) + 2,400 s + 0.
        QTest::newRow("money") << 0 << 10.0 << 30.0 << -5.0 << -15.0 << "Rewards bought" << 2;
        // Time: 3 h saved is 10800 s, relapses take 1800 s and all three investments 3600 s, so
        // the balance is 10800 - 1800 - 3600 = 5400 s.
        QTest::newRow("time") << 1 << 5400.0 << 10800.0 << -1800.0 << -3600.0 << "Investments" << 3;
    }

    // The sum that explains the balance, with removed records in it.
    void balanceScreen()
    {
        QFETCH(int, spendingType);
        QFETCH(double, balance);
        QFETCH(double, savings);
        QFETCH(double, resetsTotal);
        QFETCH(double, spentTotal);
        QFETCH(QString, section);
        QFETCH(int, spentRows);
        const bool time = spendingType == 1;
        // Totals use the abbreviated counter in time and currency in money; the balance figure
        // itself uses counterShort.
        const auto amount = [time](double value) {
            return time ? DurationFormatter::counterAbbreviated(value, false) : MoneyManager::currencyString(value);
        };
        Habit* h = makeHabit(10, 3600, qint16(spendingType));
        DiaryEntry* older = diaryEntry(context(), h, now.addDays(-2), true);
        older->setSpentMoney(2);
        older->setSpentTime(600);
        DiaryEntry* newer = diaryEntry(context(), h, now.addDays(-1), true);
        newer->setSpentMoney(3);
        newer->setSpentTime(1200);
        // Its 100 of spent money must show up in none of the figures below.
        diaryEntry(context(), h, now.addDays(-1))->setSpentMoney(100); // a note, not a relapse
        makeReward(h, 5, 1, true)->setRemoved(true);
        makeReward(h, 10, 2, true);
        makeReward(h, 10, 3);
        makeInvestment(h, 1200, 1, true);
        makeInvestment(h, 2400, 2);
        makeInvestment(h, 0, 3);
        TabIncentivesVC* tab = openIncentives(h);
        tab->header()->onViewBalancePressed();
        ScreenHarness::settle();
        auto* screen = harness->top<CurrentBalanceVC>();
        QVERIFY(screen);
        QCOMPARE(screen->title(), QStringLiteral("Current balance"));
        QCOMPARE(screen->currentBalanceText(), time ? DurationFormatter::counterShort(balance, false)
                                                    : MoneyManager::currencyString(balance));
        QCOMPARE(screen->lbSavings(), amount(savings));
        QCOMPARE(screen->lbSavingsPeriod(),
                 DateFormats::string(now.addDays(-3), DateFormats::Template::Numeric) + QStringLiteral(" – ")
                     + DateFormats::string(now, DateFormats::Template::Numeric));
        QCOMPARE(screen->lbResetsTotal(), amount(resetsTotal));
        QCOMPARE(screen->lbRewardsOrInvestmentsTotal(), amount(spentTotal));
        QCOMPARE(screen->lbRewardsOrInvestmentsTotalSections(), section);
        // Relapses only, newest first.
        QCOMPARE(screen->resets(), (QList<DiaryEntry*>{newer, older}));
        // Each table row is 84 high, so each table's height is its row count times 84.
        QCOMPARE(screen->tableViewResetsHeight(), 2 * 84);
        QCOMPARE(screen->tableViewRewardsOrInvestmentsHeight(), spentRows * 84);
        QCOMPARE(screen->rewardsOrInvestmentsRows().size(), spentRows);
        // The first reset row carries the newer relapse's date and its 3 in money, or its 1200 s
        // written in full in time.
        const QVariantMap firstReset = screen->resetRows().constFirst().toMap();
        QCOMPARE(firstReset.value(QStringLiteral("lbTitle")).toString(),
                 DateFormats::string(newer->date(), DateFormats::Template::Numeric));
        QCOMPARE(firstReset.value(QStringLiteral("lbValue")).toString(),
                 time ? DurationFormatter::timeAmountFull(1200) : MoneyManager::currencyString(3));
    }

    // With no relapses the resets table is empty, has zero height, and totals $0.
    void balanceWithoutResets()
    {
        Habit* h = makeHabit();
        TabIncentivesVC* tab = openIncentives(h);
        tab->header()->onViewBalancePressed();
        ScreenHarness::settle();
        auto* screen = harness->top<CurrentBalanceVC>();
        QVERIFY(screen);
        QVERIFY(screen->resetRows().isEmpty());
        QCOMPARE(screen->tableViewResetsHeight(), 0);
        QCOMPARE(screen->lbResetsTotal(), QStringLiteral("$0"));
    }

    // Daily amount for the kind tested; makeHabit sets the other kind's daily amount to 0.
    void potentialSavings_data()
    {
        QTest::addColumn<int>("spendingType");
        QTest::addColumn<double>("daily");
        QTest::newRow("money") << 0 << 10.0;
        QTest::newRow("no daily cost") << 0 << 0.0;
        QTest::newRow("time") << 1 << 1800.0;
    }

    // Today is nothing yet; yesterday is a day's cost, shown as negative.
    void potentialSavings()
    {
        QFETCH(int, spendingType);
        QFETCH(double, daily);
        const bool time = spendingType == 1;
        const auto projected = [time](double value) {
            return time ? DurationFormatter::timeAmountShort(value) : MoneyManager::currencyString(value);
        };
        const auto toDate = [time](double value) {
            return time ? DurationFormatter::counterShort(value, false) : MoneyManager::currencyString(value);
        };
        Habit* h = makeHabit(time ? 0 : daily, time ? daily : 0, qint16(spendingType));
        TabIncentivesVC* tab = openIncentives(h);
        tab->header()->onViewFutureSavingsPressed();
        ScreenHarness::settle();
        auto* screen = harness->top<PotentianlSavingsVC>();
        QVERIFY(screen);
        QCOMPARE(screen->title(), time ? QStringLiteral("Time") : QStringLiteral("Money"));
        QCOMPARE(screen->titleImage(), time ? QStringLiteral("screen-title-potential-savings-time")
                                            : QStringLiteral("screen-title-potential-savings-money"));
        // Weekly, monthly and yearly projections are 7, 30 and 365 days of the daily amount: 70,
        // 300 and 3650 at 10 a day.
        QCOMPARE((QStringList{screen->spendingsWeeklyLabel(), screen->spendingsMonthlyLabel(),
                              screen->spendingsYearlyLabel()}),
                 (QStringList{projected(daily * 7), projected(daily * 30), projected(daily * 365)}));
        if (daily == 0)
            QCOMPARE(screen->spendingsYearlyLabel(), QStringLiteral("$0"));
        QCOMPARE(screen->savingsToDateSectionLabel(), QStringLiteral("Saved by this date"));
        // On today's date nothing has been saved yet.
        QCOMPARE(screen->savingsToDateText(), toDate(0));
        // The wheels give the start of the picked day.
        screen->onDatePickerChange(QDateTime(now.date().addDays(-1), QTime(0, 0)));
        QCOMPARE(screen->savingsToDateSectionLabel(),
                 time ? QStringLiteral("Time given to the habit since that day")
                      : QStringLiteral("Spent on the habit since that day"));
        QCOMPARE(screen->savingsToDateText(), toDate(0.0 - daily));
        QVERIFY(daily == 0 || screen->savingsToDateText().startsWith(QLatin1Char('-')));
        // Moving the day wheel to tomorrow gives one day's saving, positive again.
        screen->datePicker()->setDay(now.date().addDays(1).day());
        QCOMPARE(screen->savingsToDateSectionLabel(), QStringLiteral("Saved by this date"));
        QCOMPARE(screen->savingsToDateText(), toDate(daily));
    }

    // The balance card's two figures sit apart (side by side, or one above the other) however
    // the tab's first width comes and changes, in money and in time.
    void headerFiguresStayApartAsTheTabGetsItsWidth_data()
    {
        QTest::addColumn<int>("segment");
        QTest::addColumn<int>("firstWidth");
        QTest::addColumn<int>("laterWidth");
        // Two kinds times three width pairs give six rows; the window height stays 844 throughout.
        for (int segment : {0, 1}) {
            const char* kind = segment == 0 ? "money" : "time";
            QTest::addRow("%s, narrow to wide", kind) << segment << 280 << 800;
            QTest::addRow("%s, wide to narrow", kind) << segment << 800 << 280;
            QTest::addRow("%s, phone width", kind) << segment << 390 << 390;
        }
    }
    // Loads the tab's QML view in a real window at the first width, then resizes it after a short
    // wait. It switches the spending type so that texts of other lengths arrive, and waits past
    // the delayed switch for the savings figure to appear. The layout check must report no
    // problem, and QML must have logged no warning since the log was emptied.
    void headerFiguresStayApartAsTheTabGetsItsWidth()
    {
        QFETCH(int, segment);
        QFETCH(int, firstWidth);
        QFETCH(int, laterWidth);
        Habit* h = makeHabit();
        h->setPreferredSpendingType(qint16(segment));
        TabIncentivesVC* tab = openIncentives(h);
        QVERIFY(tab);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // Imports resolve from the resource path and icons from the icons image provider, which
        // the engine takes ownership of.
        engine.addImageProvider(QStringLiteral("icons"), new IconProvider);
        // Collection starts and the log is emptied before the view loads, so only this view's
        // warnings are judged.
        QuickTestSupport::collectWarnings();
        QuickTestSupport::clearWarnings();
        QQuickWindow window;
        window.resize(firstWidth, 844);
        QString error;
        std::unique_ptr<QObject> view = QuickTestSupport::showView(engine, window, tab->viewSource(), tab, &error);
        QVERIFY2(view, qPrintable(error));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        window.resize(laterWidth, 844);
        // The other kind: other texts, of other lengths, come into the laid-out card.
        tab->header()->onSpendingTypeChange(1 - segment);
        // Waits longer than the delayed switch, so the card is laid out with the other kind's
        // texts.
        QTest::qWait(400);
        QTRY_VERIFY(QuickTestSupport::findItem(window.contentItem(), QStringLiteral("savingsFromBegining")));
        QTest::qWait(50);
        // Each savings figure under its own caption, none drawn over another.
        const QString problem = QuickTestSupport::captionedLayoutProblem(
            window.contentItem(), {QStringLiteral("savingsFromResetCaption"), QStringLiteral("savingsFromReset"),
                     QStringLiteral("savingsFromBeginingCaption"), QStringLiteral("savingsFromBegining")});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(QuickTestSupport::warnings().isEmpty(), qPrintable(QuickTestSupport::warnings().join(u'\n')));
    }
};

QTEST_MAIN(TestIncentives)
#include "tst_incentives.moc"
