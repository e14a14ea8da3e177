#include "AllocationCounter.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "HabitCell.h"
#include "Localization.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"
#include "WholeSecondTimer.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

using namespace StoreFixture;

namespace {
constexpr double day = 86400;
const QDateTime now(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC);

// Delivers the timer's expiry at once, as the event loop would when its time has come.
void expire(QTimer* timer)
{
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}
} // namespace

// A habit card's per-second refresh: on the clock's whole second, and handing the view only
// the texts that changed.
class TestHabitCell : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    ObjectContext& context() { return CoreDataStack::shared().context(); }

    // A habit with goals of one day and of a week, started `secondsAgo` before the clock.
    Habit* habitStarted(double secondsAgo)
    {
        Habit* h = habit(context(), QStringLiteral("Sugar"), 1);
        h->setLastUseDateOnCreation(Clock::now().addMSecs(qint64(-secondsAgo * 1000)));
        Goal* week = child<Goal>(context(), h);
        week->setName(QStringLiteral("1 Week"));
        week->setDuration(7 * day);
        return h;
    }
    Goal* goalOf(Habit* h, double duration)
    {
        for (Goal* goal : h->goals())
            if (goal->duration() == duration)
                return goal;
        return nullptr;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        Localization::configure(QLocale(QStringLiteral("en_US")));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        Clock::setNow(now);
    }
    void cleanup() { env.reset(); }

    void msecsToNextSecond_data()
    {
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<int>("msecs");
        QTest::newRow("on a whole second") << now << 1000;
        QTest::newRow("just after") << now.addMSecs(1) << 999;
        QTest::newRow("half way") << now.addMSecs(500) << 500;
        QTest::newRow("just before") << now.addMSecs(999) << 1;
        QTest::newRow("before 1970")
            << QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 250), Qt::UTC) << 750;
    }

    void msecsToNextSecond()
    {
        QFETCH(QDateTime, at);
        QFETCH(int, msecs);
        QCOMPARE(WholeSecondTimer::msecsToNextSecond(at), msecs);
    }

    // Cards set up at different moments all refresh on the same whole second, and keep doing
    // so from the clock, whenever their timer actually ran.
    void cardsTickOnTheClocksSecond_data()
    {
        QTest::addColumn<int>("firstAt");
        QTest::addColumn<int>("secondAt");
        QTest::addColumn<int>("firedAt");
        QTest::newRow("both early in the second, fired on time") << 20 << 130 << 1000;
        QTest::newRow("one at the end of the second, fired late") << 0 << 999 << 1017;
        QTest::newRow("fired a little early") << 300 << 450 << 998;
    }

    void cardsTickOnTheClocksSecond()
    {
        QFETCH(int, firstAt);
        QFETCH(int, secondAt);
        QFETCH(int, firedAt);
        Habit* h = habitStarted(3600);
        HabitCell first, second;
        Clock::setNow(now.addMSecs(firstAt));
        first.setup(h);
        Clock::setNow(now.addMSecs(secondAt));
        second.setup(h);
        QVERIFY(first.isTicking() && second.isTicking());
        QCOMPARE(firstAt + first.msecsToNextRefresh(), 1000);
        QCOMPARE(secondAt + second.msecsToNextRefresh(), 1000);

        Clock::setNow(now.addMSecs(firedAt));
        QSignalSpy counter(&first, &HabitCell::counterTextChanged);
        expire(first.findChild<QTimer*>());
        QCOMPARE(counter.count(), firedAt >= 1000 ? 1 : 0);
        QVERIFY(first.isTicking());
        QCOMPARE(first.msecsToNextRefresh(), WholeSecondTimer::msecsToNextSecond(Clock::now()));
        QCOMPARE((firedAt + first.msecsToNextRefresh()) % 1000, 0);
    }

    // A card scrolled out of every view stops ticking, and shows the right counter at once
    // when it comes back; a card no view ever reported (the widget's) ticks always.
    void onlyCardsOnShowTick()
    {
        Habit* h = habitStarted(3600);
        HabitCell card;
        card.setup(h);
        QVERIFY(card.isTicking());
        card.addViewer();
        card.addViewer();
        card.removeViewer();
        QVERIFY(card.isTicking());
        card.removeViewer();
        QVERIFY(!card.isTicking());
        // Edits while hidden refresh the texts but start nothing.
        card.setup(h);
        QVERIFY(!card.isTicking());
        const QString hidden = card.counterText();
        Clock::setNow(Clock::now().addSecs(90));
        QCOMPARE(card.counterText(), hidden);
        QSignalSpy counter(&card, &HabitCell::counterTextChanged);
        card.addViewer();
        QVERIFY(card.isTicking());
        QCOMPARE(counter.count(), 1);
        QVERIFY(card.counterText() != hidden);
    }

    // Only what changed is handed to the view again; the rest is not even rebuilt.
    void onlyChangedTextsAreHandedOn_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<double>("startedAgo");
        QTest::addColumn<bool>("counter");
        QTest::addColumn<bool>("goal");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<bool>("progress");
        QTest::newRow("the same second again")
            << "nothing" << 3600.0 << false << false << false << false;
        QTest::newRow("the next second") << "second" << 3600.0 << true << false << false << true;
        QTest::newRow("a whole percent more")
            << "percent" << 3600.0 << true << false << true << true;
        QTest::newRow("a goal reached") << "second" << day - 0.5 << true << true << true << true;
        QTest::newRow("the current goal renamed")
            << "rename" << 3600.0 << false << true << false << false;
        QTest::newRow("another goal other than the current renamed")
            << "rename other" << 3600.0 << false << false << false << false;
        QTest::newRow("a longer goal pinned") << "pin" << 3600.0 << false << true << true << true;
        QTest::newRow("a relapse") << "relapse" << 7200.0 << true << false << true << true;
    }

    void onlyChangedTextsAreHandedOn()
    {
        QFETCH(QString, change);
        QFETCH(double, startedAgo);
        QFETCH(bool, counter);
        QFETCH(bool, goal);
        QFETCH(bool, percent);
        QFETCH(bool, progress);
        Habit* h = habitStarted(startedAgo);
        HabitCell cell;
        cell.setup(h);
        const QString counterText = cell.counterText(), goalText = cell.currentGoalText(),
                      percentText = cell.percentText();
        QSignalSpy counterSpy(&cell, &HabitCell::counterTextChanged);
        QSignalSpy goalSpy(&cell, &HabitCell::currentGoalTextChanged);
        QSignalSpy percentSpy(&cell, &HabitCell::percentTextChanged);
        QSignalSpy progressSpy(&cell, &HabitCell::progressChanged);

        if (change == "second")
            Clock::advance(1);
        else if (change == "percent")
            Clock::advance(qint64(0.01 * day));
        else if (change == "rename")
            goalOf(h, day)->setName(QStringLiteral("First day"));
        else if (change == "rename other")
            goalOf(h, 7 * day)->setName(QStringLiteral("First week"));
        else if (change == "pin")
            goalOf(h, 7 * day)->setForceCurrent(true);
        else if (change == "relapse")
            diaryEntry(context(), h, Clock::now().addSecs(-1800), true);
        cell.refreshCounters();

        QCOMPARE(counterSpy.count(), counter ? 1 : 0);
        QCOMPARE(goalSpy.count(), goal ? 1 : 0);
        QCOMPARE(percentSpy.count(), percent ? 1 : 0);
        QCOMPARE(progressSpy.count(), progress ? 1 : 0);
        QCOMPARE(cell.counterText() != counterText, counter);
        QCOMPARE(cell.currentGoalText() != goalText, goal);
        QCOMPARE(cell.percentText() != percentText, percent);
    }

    // A screen reader reads the card as one sentence: the habit, its counter to the minute,
    // the current goal and the percentage.
    void accessibleTextReadsTheCard_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("counterType");
        QTest::addColumn<QString>("expected");
        QTest::newRow("abstinence") << "en_US" << 300
                                    << "Sugar, without it for 2 days, 4 hours, current goal 1 Week, 30%";
        QTest::newRow("time left") << "en_US" << 200
                                   << "Sugar, 4 days, 19 hours left to the current goal 1 Week, 30%";
        QTest::newRow("German") << "de_DE" << 300
                                << "Sugar, schon 2 Tage, 4 Stunden ohne, aktuelles Ziel 1 Week, 30 %";
    }

    void accessibleTextReadsTheCard()
    {
        QFETCH(QString, locale);
        QFETCH(int, counterType);
        QFETCH(QString, expected);
        Localization::configure(QLocale(locale));
        QLocale::setDefault(QLocale(locale));
        Habit* h = habitStarted(2 * day + 4 * 3600 + 125);
        h->setCounterType(qint16(counterType));
        HabitCell cell;
        cell.setup(h);
        QString text = cell.accessibleText();
        text.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
        QCOMPARE(text, expected);
    }

    // Read aloud, a card must not change every second: only when its minute, goal or
    // percentage does.
    void accessibleTextChangesAtMostOnceAMinute()
    {
        Habit* h = habitStarted(3 * 3600 + 30);
        HabitCell cell;
        cell.setup(h);
        QSignalSpy spy(&cell, &HabitCell::accessibleTextChanged);
        QSignalSpy counter(&cell, &HabitCell::counterTextChanged);
        for (int second = 0; second < 180; ++second) {
            Clock::advance(1);
            cell.refreshCounters();
        }
        QCOMPARE(counter.count(), 180);
        // 3 h 0 m 30 s to 3 h 3 m 30 s: three new minutes, and no percentage step between.
        QCOMPARE(spy.count(), 3);
        QVERIFY(cell.accessibleText().contains(QStringLiteral("3\u00A0hours, 3\u00A0minutes")));
    }

    // A refresh that changes no text allocates nothing; one a second later builds the one new
    // counter text, however long the habit has been counting (once every count of seconds has
    // been shown: each unit's text is made once, on first use).
    void refreshAllocatesOnlyNewTexts_data()
    {
        QTest::addColumn<double>("startedAgo");
        QTest::addColumn<int>("counterType");
        QTest::newRow("an hour") << 3600.0 << 300;
        QTest::newRow("half a year, on the local calendar") << 183 * day << 300;
        QTest::newRow("time left to a goal") << 3600.0 << 200;
    }

    void refreshAllocatesOnlyNewTexts()
    {
        QFETCH(double, startedAgo);
        QFETCH(int, counterType);
        Habit* h = habitStarted(startedAgo);
        h->setCounterType(qint16(counterType));
        HabitCell cell;
        cell.setup(h);
        for (int second = 0; second <= 60; ++second) {
            Clock::advance(1);
            cell.refreshCounters();
        }

        std::uint64_t before = AllocationCounter::count();
        cell.refreshCounters();
        QCOMPARE(AllocationCounter::count() - before, std::uint64_t(0));
        Clock::advance(1);
        before = AllocationCounter::count();
        cell.refreshCounters();
        QCOMPARE(AllocationCounter::count() - before, std::uint64_t(1));
    }
};

QTEST_GUILESS_MAIN(TestHabitCell)
#include "tst_habitcell.moc"
