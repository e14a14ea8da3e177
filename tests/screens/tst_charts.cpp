/*
 * Tests the chart data built by ChartBars, the scrolling BarChartWindow that shows it, and the
 * ChartsAbstinenceVC screen. Habits come from StoreFixture with a fixed last use and resets three
 * days apart, while periods() chains back-to-back periods whose lengths cycle from 1 to 50 hours.
 * Bars are checked by x position, record index, fillers, slot count and highlight. The window is
 * checked by its size, offset, labels, axis and clamped movement. The screen is checked by its
 * labels after a selection, a switch between money and time, and a records option.
 */
#include "AlertController.h"
#include "BarChartWindow.h"
#include "ChartBars.h"
#include "ChartsAbstinenceVC.h"
#include "Clock.h"
#include "ColorHelpers.h"
#include "CoreDataStack.h"
#include "DateFormats.h"
#include "DurationFormatter.h"
#include "Haptics.h"
#include "Localization.h"
#include "MoneyManager.h"
#include "NamedColors.h"
#include "NavigationController.h"
#include "Preferences.h"
#include "ScreenHarness.h"
#include "StoreFixture.h"
#include "StoryboardRegistry.h"

#include <QSignalSpy>
#include <QTest>

using namespace StoreFixture;

namespace {
// The tests run with TZ=Europe/Berlin.
const QDateTime now(QDate(2026, 12, 13), QTime(14, 37), Qt::LocalTime);
// Every fixture is dated from here: periods start at it, and reset i of makeHabit falls 3i days
// later.
const QDateTime lastUse(QDate(2026, 1, 5), QTime(9, 0), Qt::LocalTime);

// Each period starts where the previous one ended, and its length grows one hour per step before
// repeating. For example, i=0 lasts 1 h, i=49 lasts 50 h and i=50 lasts 1 h again.
QList<AbstinencePeriod> periods(int count)
{
    QList<AbstinencePeriod> list;
    QDateTime start = lastUse;
    for (int i = 0; i < count; ++i) {
        const QDateTime end = start.addSecs(3600 * (i % 50 + 1));
        list.append({start, end});
        start = end;
    }
    return list;
}

// Returns the x positions of the filler bars only, in bar order.
QList<int> fillerXs(const ChartBars& bars)
{
    QList<int> xs;
    for (const ChartBars::Bar& bar : bars.bars())
        if (bar.isFiller())
            xs << bar.x;
    return xs;
}

// Both ends are included, so range(0, 8) has nine entries.
QList<int> range(int from, int to)
{
    QList<int> list;
    for (int x = from; x <= to; ++x)
        list << x;
    return list;
}
} // namespace

// The charts' bars (real ones, fillers, slots, the highlight) and the charts screen: limits,
// the money/time switch, selection labels and the records options.
class TestCharts : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenHarness> harness;
    // Keeps each screen alive after chartsOf returns its raw pointer; cleanup releases them.
    std::vector<std::unique_ptr<ChartsAbstinenceVC>> screens;
    ObjectContext& context() { return CoreDataStack::shared().context(); }

    // Reset i lies 3i days after the last use and costs i times the given money and time. With
    // money 3 and 24 resets, the newest reset therefore costs 72.
    Habit* makeHabit(int resets, double money = 0, double time = 0)
    {
        Habit* h = habit(context(), QStringLiteral("Smoking"), 1);
        h->setNamedColor(QStringLiteral("habitColor5"));
        h->setLastUseDateOnCreation(lastUse);
        for (int i = 1; i <= resets; ++i) {
            DiaryEntry* reset = diaryEntry(context(), h, lastUse.addDays(i * 3), true);
            reset->setSpentMoney(money * i);
            reset->setSpentTime(time * i);
        }
        return h;
    }
    // The screen as its presenter shows it: the habit handed over, loaded and appearing.
    ChartsAbstinenceVC* chartsOf(Habit* h)
    {
        screens.push_back(std::make_unique<ChartsAbstinenceVC>());
        ChartsAbstinenceVC* charts = screens.back().get();
        charts->setHabitId(h->id());
        charts->viewDidLoad();
        charts->viewWillAppear();
        return charts;
    }

private slots:
    // Both the texts and the default locale use en_US, so numeric dates come out as month/day/year
    // and number formats are fixed.
    void init()
    {
        harness = std::make_unique<ScreenHarness>();
        Localization::configure(QLocale(QStringLiteral("en_US")));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        Clock::setNow(now);
        Haptics::shared().clear();
    }
    void cleanup()
    {
        screens.clear();
        harness.reset();
    }

    // Real bars sit at x 0 and up. Fillers start at the newest real bar's x and pad the chart to
    // at least ten bars. For five periods, the real bars sit at 0-4 and the fillers at 4-8, making
    // nine slots.
    void periodBars_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("real");
        QTest::addColumn<QList<int>>("fillers");
        QTest::addColumn<int>("slotTotal");
        QTest::addColumn<int>("newestRecord");
        // The first filler shares its x with the newest real bar.
        QTest::newRow("running period only") << 1 << 10000 << 1 << range(0, 8) << 9 << 0;
        // A limit of 10 over 25 periods keeps records 15-24. A limit of 0 is treated as no limit.
        QTest::newRow("five") << 5 << 10000 << 5 << range(4, 8) << 9 << 4;
        QTest::newRow("nine") << 9 << 10000 << 9 << QList<int>{8} << 9 << 8;
        QTest::newRow("ten") << 10 << 10000 << 10 << QList<int>() << 10 << 9;
        QTest::newRow("25 at limit 10") << 25 << 10 << 10 << QList<int>() << 10 << 24;
        QTest::newRow("25 at limit 50") << 25 << 50 << 25 << QList<int>() << 25 << 24;
        QTest::newRow("limit 0 reads as all") << 12 << 0 << 12 << QList<int>() << 12 << 11;
    }

    void periodBars()
    {
        QFETCH(int, count);
        QFETCH(int, limit);
        QFETCH(int, real);
        QFETCH(QList<int>, fillers);
        QFETCH(int, slotTotal);
        QFETCH(int, newestRecord);
        const QList<AbstinencePeriod> list = periods(count);
        const ChartBars bars = ChartBars::forPeriods(list, limit);
        QCOMPARE(int(bars.realCount()), real);
        QCOMPARE(fillerXs(bars), fillers);
        QCOMPARE(int(bars.bars().size()), std::max(real, 10));
        // Real bars first, from x = 0, each as long as its period, the newest last.
        for (int i = 0; i < real; ++i) {
            // A bar's record is its period index. For 25 periods at limit 10, bar 0 is record 15.
            const ChartBars::Bar& bar = bars.bars().at(i);
            QCOMPARE(bar.x, i);
            QCOMPARE(int(bar.record), count - real + i);
            QCOMPARE(bar.y, list.at(bar.record).length());
        }
        QCOMPARE(bars.firstX(), 0);
        QCOMPARE(bars.slotCount(), slotTotal);
        // highlightX is the newest real bar's x, which the first filler shares.
        QCOMPARE(bars.highlightX(), real - 1);
        // The highlight lands on the newest real bar, not on the filler beside it.
        QCOMPARE(int(bars.slotRecord(bars.highlightSlot())), newestRecord);
        QCOMPARE(bars.slotValue(bars.highlightSlot()), list.constLast().length());
        // A slot past the last one has no record and returns -1.
        QCOMPARE(int(bars.slotRecord(slotTotal)), -1);
    }

    void spendingBars_data()
    {
        // The limit takes the newest resets before dropping those without the chosen spending. At
        // limit 3, resets 5-7 are kept and only 6 has money. At limit 1, only reset 7 is kept,
        // which has neither.
        QTest::addColumn<int>("kindValue");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QList<qsizetype>>("records");
        // Resets 0-3 cost money only, 4-5 time only, 6 both, 7 nothing.
        QTest::newRow("money") << int(SpendingType::money) << 10000 << QList<qsizetype>{0, 1, 2, 3, 6};
        QTest::newRow("time") << int(SpendingType::time) << 10000 << QList<qsizetype>{4, 5, 6};
        // The limit counts resets, before those without that spending are left out.
        QTest::newRow("money, newest three") << int(SpendingType::money) << 3 << QList<qsizetype>{6};
        QTest::newRow("time, newest one") << int(SpendingType::time) << 1 << QList<qsizetype>{};
    }

    void spendingBars()
    {
        QFETCH(int, kindValue);
        const auto kind = SpendingType(kindValue);
        QFETCH(int, limit);
        QFETCH(QList<qsizetype>, records);
        // The habit has no resets of its own, so the only resets are the eight built below, one
        // day apart.
        Habit* h = makeHabit(0);
        QList<DiaryEntry*> resets;
        for (int i = 0; i < 8; ++i) {
            DiaryEntry* reset = diaryEntry(context(), h, lastUse.addDays(i + 1), true);
            // Money is 2.5 times (i+1) for resets 0-3 and 6. Time is 600 s times (i+1) for resets
            // 4, 5 and 6.
            reset->setSpentMoney(i < 4 || i == 6 ? 2.5 * (i + 1) : 0);
            reset->setSpentTime(i == 4 || i == 5 || i == 6 ? 600 * (i + 1) : 0);
            resets << reset;
        }
        const ChartBars bars = ChartBars::forSpendings(resets, kind, limit);
        QList<qsizetype> shown;
        for (qsizetype i = 0; i < bars.realCount(); ++i) {
            const ChartBars::Bar& bar = bars.bars().at(i);
            QCOMPARE(bar.x, int(i));
            // For spendings, bar.record indexes the list that was passed in, and y is the raw
            // money or time of that reset.
            const DiaryEntry* entry = resets.at(bar.record);
            QCOMPARE(bar.y, kind == SpendingType::money ? entry->spentMoney() : entry->spentTime());
            shown << bar.record;
        }
        QCOMPARE(shown, records);
        // With no real bars, fillers fill x from -1 to 8, so the chart still has ten slots and its
        // highlight points at no record.
        if (records.isEmpty()) {
            QCOMPARE(fillerXs(bars), range(-1, 8));
            QCOMPARE(bars.firstX(), -1);
            QCOMPARE(bars.slotCount(), 10);
            QCOMPARE(int(bars.slotRecord(bars.highlightSlot())), -1);
        }
    }

    // A new width that holds as many bars as before moves neither the bars nor the axis: the
    // chart is told only of the width and the labels, or it would set its axis again from
    // inside its own layout.
    void plotWidthMovesTheWindowOnlyWhenTheBarsChange_data()
    {
        // The rows expect 305 to hold as many bars as 300, 320 to hold one more, and 250 to hold
        // fewer.
        QTest::addColumn<qreal>("to");
        QTest::addColumn<bool>("windowChanges");
        QTest::newRow("as many bars") << 305.0 << false;
        QTest::newRow("one more bar") << 320.0 << true;
        QTest::newRow("fewer bars") << 250.0 << true;
    }

    void plotWidthMovesTheWindowOnlyWhenTheBarsChange()
    {
        QFETCH(qreal, to);
        QFETCH(bool, windowChanges);
        BarChartWindow window;
        window.setBars(ChartBars::forPeriods(periods(10000), 10000), BarChartWindow::Scale::duration);
        window.setPlotWidth(300);
        // The bar count at width 300 is the baseline that the new width is compared with.
        const int shown = window.windowSize();
        QSignalSpy windowSpy(&window, &BarChartWindow::windowChanged);
        QSignalSpy labelsSpy(&window, &BarChartWindow::labelsChanged);
        QSignalSpy widthSpy(&window, &BarChartWindow::plotWidthChanged);
        // The width signal fires on every change, while the window and label signals fire only
        // when the bar count changes.
        window.setPlotWidth(to);
        QCOMPARE(widthSpy.count(), 1);
        QCOMPARE(window.windowSize() != shown, windowChanges);
        QCOMPARE(windowSpy.count(), windowChanges ? 1 : 0);
        if (windowChanges)
            QCOMPARE(labelsSpy.count(), 1);
    }

    void windowOverManyBars()
    {
        BarChartWindow window;
        window.setBars(ChartBars::forPeriods(periods(10000), 10000), BarChartWindow::Scale::duration);
        window.setPlotWidth(300);
        // The window holds as many slots as the width allows at the minimum slot width, truncated
        // by the int conversion.
        QCOMPARE(window.windowSize(), int(300 / BarChartWindow::minimumSlotWidth));
        // The newest bars are in view, the highlight on the newest one.
        QCOMPARE(window.offset(), 10000 - window.windowSize());
        // Highlighting the bars' own highlight slot picks the newest of the 10000 periods, slot
        // 9999.
        window.highlightSlot(window.bars().highlightSlot());
        QCOMPARE(window.highlightedSlot(), 9999);
        QCOMPARE(window.highlightValues().constLast() * 3600, periods(10000).constLast().length());
        // highlightValues are in hours, which is why multiplying by 3600 gives the period's length
        // in seconds. The highlighted slot reads 0 in values.
        QCOMPARE(window.values().constLast(), 0.0);
        // Record numbers, spaced out so that five digits do not run into each other.
        const QStringList labels = window.labels();
        QCOMPARE(labels.size(), window.windowSize());
        // Labels are 1-based record numbers, so slot 9999 reads "10000". Exactly five labels in
        // view are non-empty, five records apart.
        QCOMPARE(labels.constLast(), QStringLiteral("10000"));
        QCOMPARE(labels.at(labels.size() - 6), QStringLiteral("9995"));
        QVERIFY(labels.at(labels.size() - 2).isEmpty());
        QCOMPARE(labels.count(QString()), labels.size() - 5);
        // Whole-numbered ticks with the tallest bar in view below the top.
        const double tallest = window.bars().maximum(window.offset(), 10000) / 3600;
        QVERIFY(window.axisMaximum() >= tallest);
        QCOMPARE(window.axisTitle(), QStringLiteral("Hours"));
        // The axis top is split into tickCount-1 equal steps, and each step must be a whole number
        // of hours.
        const double step = window.axisMaximum() / (window.tickCount() - 1);
        QCOMPARE(step, std::round(step));
        // The keys move the pick, bringing it into view; scrolling stops at the ends.
        window.moveSelection(-1);
        QCOMPARE(window.highlightedSlot(), 9998);
        // A move past the first slot clamps to slot 0, and further moves leave it there. The
        // offset follows the selection back to 0.
        window.moveSelection(-10000);
        QCOMPARE(window.highlightedSlot(), 0);
        window.moveSelection(-1);
        QCOMPARE(window.highlightedSlot(), 0);
        QCOMPARE(window.offset(), 0);
        window.scrollBy(-5);
        QCOMPARE(window.offset(), 0);
        // Scrolling and setting the offset clamp to the range from 0 to bar count minus window
        // size.
        window.setOffset(20000);
        QCOMPARE(window.offset(), 10000 - window.windowSize());
    }

    void clicksPickRealBarsOnly()
    {
        BarChartWindow window;
        // Three periods give three real bars, with fillers at 2-8, so there are nine slots in a
        // window of size nine.
        window.setBars(ChartBars::forPeriods(periods(3), 10000), BarChartWindow::Scale::duration);
        QList<int> picked;
        connect(&window, &BarChartWindow::barSelected, this, [&](int slot) { picked << slot; });
        // Only slot 1 emits: slot 5 is a filler and 42 lies outside the window.
        window.selectVisibleBar(1);
        window.selectVisibleBar(5); // an empty slot
        window.selectVisibleBar(42);
        QCOMPARE(picked, QList<int>{1});
        QCOMPARE(window.axisTitle(), QStringLiteral("Hours"));
        QCOMPARE(window.windowSize(), 9);
    }

    void withoutResets()
    {
        ChartsAbstinenceVC* charts = chartsOf(makeHabit(0));
        const ChartBars& periods = charts->chartPeriods()->bars();
        QCOMPARE(int(periods.realCount()), 1);
        QCOMPARE(fillerXs(periods), range(0, 8));
        QCOMPARE(charts->chartPeriods()->highlightedSlot(), 0);
        // With no resets, the running period from the last use to now is the only bar and is
        // picked at once.
        QCOMPARE(charts->periodDuration(), DurationFormatter::counterShort(double(lastUse.secsTo(now)), false));
        QCOMPARE(charts->periodDates(), DateFormats::string(lastUse, DateFormats::Template::Numeric) + QStringLiteral(" – ")
                                            + DateFormats::string(now, DateFormats::Template::Numeric));
        QCOMPARE(charts->periodDates(), QStringLiteral("01/05/2026 – 12/13/2026"));
        const ChartBars& spendings = charts->chartSpendings()->bars();
        // The spendings chart has no real bars, so it shows its empty state and both of its labels
        // read "-".
        QCOMPARE(int(spendings.realCount()), 0);
        QCOMPARE(fillerXs(spendings), range(-1, 8));
        QCOMPARE(charts->emptyStateChartSpendings(), QStringLiteral("visible"));
        QCOMPARE(charts->spentValue(), QStringLiteral("-"));
        QCOMPARE(charts->spentDate(), QStringLiteral("-"));
        // The highlight is the habit colour darkened by 60 percent.
        const QColor color = NamedColors::shared().color(QStringLiteral("habitColor5"));
        QCOMPARE(charts->chartPeriods()->barColor(), color);
        QCOMPARE(charts->chartPeriods()->highlightColor(), ColorHelpers::adjusted(color, -60));
        QCOMPARE(charts->tintColor(), color);
    }

    void limitOfTenOutOf25()
    {
        // Only the periods limit is set to 10, so the spendings chart still shows all 24 resets.
        Preferences::setChartPeriodsMaxRecordsCount(10);
        // The 24 resets plus the running period make 25 periods. The limit keeps records 15-24,
        // and the newest reset costs 3 times 24, which is 72.
        Habit* h = makeHabit(24, 3);
        ChartsAbstinenceVC* charts = chartsOf(h);
        const ChartBars& bars = charts->chartPeriods()->bars();
        QCOMPARE(int(bars.realCount()), 10);
        QCOMPARE(int(bars.bars().constFirst().record), 15);
        // The running period is picked.
        const QDateTime lastReset = lastUse.addDays(24 * 3);
        QCOMPARE(charts->periodDuration(), DurationFormatter::counterShort(double(lastReset.secsTo(now)), false));
        QCOMPARE(int(charts->chartSpendings()->bars().realCount()), 24);
        QCOMPARE(charts->spentValue(), MoneyManager::currencyString(72));
        QCOMPARE(charts->spentDate(), DateFormats::string(lastReset, DateFormats::Template::Numeric));
        QCOMPARE(charts->emptyStateChartSpendings(), QStringLiteral("invisible"));
        // A click on an older bar shows that period.
        charts->chartPeriods()->selectVisibleBar(0);
        // Bar 0 is record 15, the period from reset 15, 45 days after the last use, to reset 16,
        // three days later.
        const QDateTime start = lastUse.addDays(15 * 3);
        QCOMPARE(charts->periodDuration(), DurationFormatter::counterShort(3.0 * 86400, false));
        QCOMPARE(charts->periodDates(), DateFormats::string(start, DateFormats::Template::Numeric) + QStringLiteral(" – ")
                                            + DateFormats::string(start.addDays(3), DateFormats::Template::Numeric));
    }

    void switchToTimeWithMoneyOnlyResets()
    {
        Habit* h = makeHabit(3, 4.5);
        h->setPreferredSpendingType(qint16(SpendingType::money));
        ChartsAbstinenceVC* charts = chartsOf(h);
        QCOMPARE(charts->segmentedControll(), 0);
        QCOMPARE(int(charts->chartSpendings()->bars().realCount()), 3);
        QCOMPARE(charts->spentValue(), MoneyManager::currencyString(13.5));
        // Segment 1 is time. Switching plays one light haptic and rebuilds the spendings from
        // time, which these resets never have.
        charts->onSementControllChange(1);
        QCOMPARE(Haptics::shared().played(), QList<Haptics::Feedback>{Haptics::light});
        QCOMPARE(charts->segmentedControll(), 1);
        QCOMPARE(int(charts->chartSpendings()->bars().realCount()), 0);
        QCOMPARE(charts->emptyStateChartSpendings(), QStringLiteral("visible"));
        QCOMPARE(charts->spentValue(), QStringLiteral("-"));
        QCOMPARE(charts->spentDate(), QStringLiteral("-"));
        // The habit's own preference stays.
        QCOMPARE(h->preferredSpendingType(), qint16(SpendingType::money));
    }

    void timeSpendingsLabel()
    {
        // Two resets with 1800 s and 3600 s spent. The label shows the newest reset, and the
        // screen opens on segment 1 because of the preferred type.
        Habit* h = makeHabit(2, 0, 1800);
        h->setPreferredSpendingType(qint16(SpendingType::time));
        ChartsAbstinenceVC* charts = chartsOf(h);
        QCOMPARE(charts->segmentedControll(), 1);
        QCOMPARE(charts->spentValue(), DurationFormatter::timeAmountFull(3600));
        QCOMPARE(charts->chartSpendings()->axisTitle(), QStringLiteral("Minutes"));
    }

    void recordsOptions_data()
    {
        QTest::addColumn<bool>("periodsChart");
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("stored");
        QTest::newRow("periods, 50") << true << "50" << 50;
        // "All records" is stored as 10000, the same value that other tests use as no limit.
        QTest::newRow("periods, all") << true << "All records" << 10000;
        QTest::newRow("spendings, 10") << false << "10" << 10;
        QTest::newRow("spendings, all") << false << "All records" << 10000;
    }

    void recordsOptions()
    {
        QFETCH(bool, periodsChart);
        QFETCH(QString, option);
        QFETCH(int, stored);
        // Both limits start at 100, so the test can see that only the chosen chart's limit
        // changes.
        Preferences::setChartPeriodsMaxRecordsCount(100);
        Preferences::setChartSpendingsMaxRecordsCount(100);
        harness->openRoot();
        // 60 resets give 61 periods, counting the running one, and 60 spendings, so the expected
        // counts are capped at 61 and 60.
        Habit* h = makeHabit(60, 1);
        CoreDataStack::shared().saveContext();
        // The screen is built from the storyboard and pushed on the navigation stack, as the app
        // does, so the option sheets are presented for real.
        auto* charts = qobject_cast<ChartsAbstinenceVC*>(
            StoryboardRegistry::shared().instantiate(QStringLiteral("TabStatistic"), QStringLiteral("ChartsAbstinenceVC")));
        QVERIFY(charts);
        HabitViewController::passHabitId(charts, h->id());
        harness->top()->navigationController()->pushViewController(charts);
        ScreenHarness::settle();
        QCOMPARE(harness->top(), static_cast<ViewController*>(charts));
        if (periodsChart)
            charts->onChartOptionsPressedPeriods();
        else
            charts->onChartOptionsPressedSpendings();
        AlertController* sheet = harness->alert();
        QVERIFY(sheet);
        QVERIFY(sheet->isActionSheet());
        QCOMPARE(sheet->title(), QStringLiteral("Show the last"));
        QStringList titles;
        for (const AlertAction* action : sheet->actions())
            titles << action->title();
        QCOMPARE(titles, (QStringList{"10", "50", "100", "All records", "Cancel"}));
        QVERIFY(sheet->actions().constLast()->isCancel());
        QVERIFY(harness->answerAlert(option));
        ScreenHarness::settle();
        QCOMPARE(periodsChart ? Preferences::chartPeriodsMaxRecordsCount()
                              : Preferences::chartSpendingsMaxRecordsCount(), stored);
        // Only the chart whose button was used changes.
        QCOMPARE(periodsChart ? Preferences::chartSpendingsMaxRecordsCount()
                              : Preferences::chartPeriodsMaxRecordsCount(), 100);
        // Each chart shows the smaller of its stored limit and its available records. For example,
        // a limit of 50 on periods shows 50 of the 61.
        QCOMPARE(int(charts->chartPeriods()->bars().realCount()), periodsChart ? std::min(stored, 61) : 61);
        QCOMPARE(int(charts->chartSpendings()->bars().realCount()), periodsChart ? 60 : std::min(stored, 60));
    }
};

// QTEST_MAIN runs every private slot, calling init before each test and cleanup after it.
QTEST_MAIN(TestCharts)
#include "tst_charts.moc"
