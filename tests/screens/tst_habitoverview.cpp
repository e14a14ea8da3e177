/*
 * Checks a habit's tabs, its overview calendar and its current-goal card against a fixed clock and
 * an en_US locale. In init, the four screens the overview can open are registered with
 * ScreenHarness::standIn; cases then read identifier() and properties such as intention from
 * harness->top. openTabs drives the real path: it saves the store, opens the list and performs the
 * habit segue. overviewOf builds a TabOverviewVC for a habit id without tabs, which lets cases
 * read the calendar page, counters and progress ring directly.
 */
#include "AlertController.h"
#include "CalendarMonth.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "HabitCreation.h"
#include "HabitTabsBarController.h"
#include "HabitTemplate.h"
#include "Haptics.h"
#include "KTTextSwitcher.h"
#include "Localization.h"
#include "MainVC.h"
#include "NamedColors.h"
#include "NavigationController.h"
#include "NotificationCenter.h"
#include "NotificationPermissionVC.h"
#include "OverviewCardCalendarCell.h"
#include "OverviewCardCurrentGoalCell.h"
#include "Preferences.h"
#include "ScreenHarness.h"
#include "StoreFixture.h"
#include "TabOverviewVC.h"
#include "UserNotificationCenter.h"

#include <QSignalSpy>
#include <QTest>

using namespace StoreFixture;

namespace {
// Noon in Berlin on a Sunday; the tests run with TZ=Europe/Berlin.
const QDateTime now(QDate(2026, 12, 13), QTime(14, 37), Qt::LocalTime);

// Builds a local wall-clock time, at noon unless an hour is given.
QDateTime local(int y, int m, int d, int h = 12, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime);
}

// Three entries, newest first, the way the diary fetch hands them over.
QList<DiaryEntry*> newestFirst(QList<DiaryEntry*> entries)
{
    // Sorted by date, newest first.
    std::sort(entries.begin(), entries.end(),
              [](DiaryEntry* a, DiaryEntry* b) { return a->date() > b->date(); });
    return entries;
}
} // namespace

class TestHabitOverview : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenHarness> harness;
    // Overviews made without the tabs; gone before the store they show.
    std::vector<std::unique_ptr<TabOverviewVC>> overviews;
    // Store context for the fixtures; openTabs saves it before the list reads it.
    ObjectContext& context() { return CoreDataStack::shared().context(); }

    // Every habit is named "Smoking" with habitColor5; by default it was last used at 9:00 on the
    // 20th of the second month before the clock's month.
    Habit* makeHabit(const QDateTime& lastUse = local(2026, 10, 20, 9))
    {
        Habit* h = habit(context(), QStringLiteral("Smoking"), 1);
        h->setNamedColor(QStringLiteral("habitColor5"));
        h->setLastUseDateOnCreation(lastUse);
        return h;
    }
    // The list with the habit opened from it, and its tabs on top.
    HabitTabsBarController* openTabs(Habit* h)
    {
        // Saved first so that the list opened next finds the new habit.
        CoreDataStack::shared().saveContext();
        harness->openRoot();
        auto* list = harness->top<MainVC>();
        list->performSegue(QLatin1String(MainVC::habitTabsSegue), QVariant::fromValue(h));
        ScreenHarness::settle();
        // This is the navigation stack's top; a presented permission screen does not replace it,
        // and cases read that screen through harness->top instead.
        return qobject_cast<HabitTabsBarController*>(list->navigationController()->topViewController());
    }
    // The vector owns each overview, and cleanup clears it before the harness and store go.
    TabOverviewVC* overviewOf(Habit* h)
    {
        overviews.push_back(std::make_unique<TabOverviewVC>());
        overviews.back()->setHabitId(h->id());
        return overviews.back().get();
    }

private slots:
    void init()
    {
        harness = std::make_unique<ScreenHarness>();
        Localization::configure(QLocale(QStringLiteral("en_US")));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        // Every date check below is relative to this fixed instant unless a case moves the clock.
        Clock::setNow(now);
        // Cleared so that each case sees only its own haptic feedback.
        Haptics::shared().clear();
        Preferences::setNotificationPermissionRequested(true);
        for (const char* screen : {"GoalsVC", "AffirmationsVC", "DiaryVC", "DiaryEntryVC"})
            ScreenHarness::standIn(QStringLiteral("TabOverview"), QLatin1String(screen));
    }
    void cleanup()
    {
        overviews.clear();
        harness.reset();
    }

    void tabsGetTheHabit()
    {
        Habit* h = makeHabit();
        // Cleared before opening, so that the check after opening shows that opening set it.
        Preferences::setDidUserDiscoverHabitOverviewScreen(false);
        HabitTabsBarController* tabs = openTabs(h);
        QVERIFY(tabs);
        QCOMPARE(tabs->habit(), h);
        QCOMPARE(tabs->title(), QStringLiteral("Smoking"));
        QStringList titles;
        for (ViewController* tab : tabs->viewControllers())
            titles << tab->tabTitle();
        // Five tabs, with the overview first; other cases rely on that order.
        QCOMPARE(titles, (QStringList{"Overview", "Statistics", "Incentives", "Motivation", "Settings"}));
        auto* overview = qobject_cast<TabOverviewVC*>(tabs->viewControllers().constFirst());
        QVERIFY(overview);
        QCOMPARE(overview->habit(), h);
        const QColor color = NamedColors::shared().color(QStringLiteral("habitColor5"));
        QCOMPARE(tabs->selectedTintColor(), color);
        QCOMPARE(tabs->navigationController()->barTintColor(), color);
        // The list's cards stop pulsing once a habit has been opened.
        QVERIFY(Preferences::didUserDiscoverHabitOverviewScreen());
        tabs->navigationController()->popViewController();
        ScreenHarness::settle();
        QVERIFY(!harness->top<MainVC>()->pulseHint());
        // After the pop, the list's bar tint is fully transparent again rather than the habit's
        // colour.
        QCOMPARE(harness->top<MainVC>()->navigationController()->barTintColor().alpha(), 0);
    }

    void tabsFollowSettings()
    {
        Habit* h = makeHabit();
        HabitTabsBarController* tabs = openTabs(h);
        h->setName(QStringLiteral("Cigarettes"));
        h->setNamedColor(QStringLiteral("habitColor9"));
        // The title and tint are checked right after posting habitSettingsUpdated, the
        // notification the tabs follow.
        NotificationCenter::defaultCenter().post("habitSettingsUpdated");
        QCOMPARE(tabs->title(), QStringLiteral("Cigarettes"));
        QCOMPARE(tabs->selectedTintColor(), NamedColors::shared().color(QStringLiteral("habitColor9")));
    }

    // The first open presents the permission screen full screen, records the request and plays a
    // light haptic; declining leaves the status undetermined, and a second open, with the flag now
    // set, presents nothing.
    void permissionOfferedOnce()
    {
        Preferences::setNotificationPermissionRequested(false);
        HabitTabsBarController* tabs = openTabs(makeHabit());
        QVERIFY(harness->top<NotificationPermissionVC>());
        QVERIFY(harness->top()->isPresentedFullScreen());
        QVERIFY(Preferences::notificationPermissionRequested());
        QVERIFY(Haptics::shared().played().contains(Haptics::light));
        harness->top<NotificationPermissionVC>()->onNegativeButtonPressed();
        ScreenHarness::settle();
        // Once declined, the overview tab is back on top.
        QCOMPARE(harness->top(), static_cast<ViewController*>(tabs->viewControllers().constFirst()));
        QCOMPARE(UserNotificationCenter::current().authorizationStatus(),
                 UserNotificationCenter::AuthorizationStatus::notDetermined);
        tabs->navigationController()->popViewController();
        ScreenHarness::settle();
        openTabs(makeHabit());
        QVERIFY(!harness->top<NotificationPermissionVC>());
    }

    void allowingSchedulesAtOnce()
    {
        Preferences::setNotificationPermissionRequested(false);
        HabitTemplate smoking(Predefined::smoking);
        smoking.lastUsedDate = now.addDays(-5);
        // The habit comes from a predefined template, last used five days before now, so it has
        // goals that reminders can be scheduled for.
        openTabs(HabitCreation::create(&smoking));
        auto* permission = harness->top<NotificationPermissionVC>();
        QVERIFY(permission);
        permission->onPositiveButtonPressed();
        QTRY_VERIFY(!harness->top<NotificationPermissionVC>());
        QCOMPARE(UserNotificationCenter::current().authorizationStatus(),
                 UserNotificationCenter::AuthorizationStatus::authorized);
        // The habit made before the permission has its reminders without a restart.
        QTRY_COMPARE((UserNotificationCenter::current().sync(),
                      UserNotificationCenter::current().pendingNotificationRequests().size()),
                     6);
    }

    void daySelection_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("withEntry");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<QDateTime>("date");
        // With no entry, the picked day opens a new entry at the clock's time of day on that date;
        // a day with an entry opens the diary at that day's midnight; tomorrow opens nothing and
        // raises an alert.
        QTest::newRow("today") << QDate(2026, 12, 13) << false << "DiaryEntryVC" << local(2026, 12, 13, 14, 37);
        QTest::newRow("a past day") << QDate(2026, 11, 2) << false << "DiaryEntryVC" << local(2026, 11, 2, 14, 37);
        QTest::newRow("a day with an entry") << QDate(2026, 11, 2) << true << "DiaryVC" << local(2026, 11, 2, 0, 0);
        QTest::newRow("tomorrow") << QDate(2026, 12, 14) << false << "" << QDateTime();
    }

    void daySelection()
    {
        QFETCH(QDate, day);
        QFETCH(bool, withEntry);
        QFETCH(QString, opens);
        QFETCH(QDateTime, date);
        Habit* h = makeHabit();
        if (withEntry)
            diaryEntry(context(), h, local(day.year(), day.month(), day.day(), 23, 50));
        TabOverviewVC* overview = openTabs(h) ? harness->top<TabOverviewVC>() : nullptr;
        QVERIFY(overview);
        // Cleared again after opening, so that only the selection's feedback is compared: light,
        // then error for the future day.
        Haptics::shared().clear();
        overview->calendarCell()->didSelectDate(day);
        ScreenHarness::settle();
        ViewController* shown = harness->top();
        if (opens.isEmpty()) {
            AlertController* alert = harness->alert();
            QVERIFY(alert);
            QCOMPARE(alert->title(), Localization::text("title.alert.error.illegal"));
            QCOMPARE(alert->message(), Localization::text("message.alert.error.future.date"));
            QCOMPARE(Haptics::shared().played(), (QList<Haptics::Feedback>{Haptics::light, Haptics::error}));
            return;
        }
        QCOMPARE(shown->identifier(), opens);
        if (opens == QLatin1String("DiaryVC")) {
            QCOMPARE(shown->property("intention").toString(), QStringLiteral("showByDate"));
            QCOMPARE(shown->property("dateForEntries").toDateTime(), date);
        } else {
            QCOMPARE(shown->property("intention").toString(), QStringLiteral("create"));
            QCOMPARE(shown->property("entryDate").toDateTime(), date);
        }
    }

    void resetAndDiaryCards()
    {
        TabOverviewVC* overview = openTabs(makeHabit()) ? harness->top<TabOverviewVC>() : nullptr;
        // Reset opens a new entry with intention reset, dated now.
        overview->calendarCell()->onResetButtonPressed();
        QCOMPARE(harness->top()->identifier(), QStringLiteral("DiaryEntryVC"));
        QCOMPARE(harness->top()->property("intention").toString(), QStringLiteral("reset"));
        QCOMPARE(harness->top()->property("entryDate").toDateTime(), now);
        // The entry screen is dismissed, while the diary and goals screens are popped from the
        // navigation stack.
        harness->top()->dismiss();
        ScreenHarness::settle();
        overview->calendarCell()->onActionButtonPressed();
        QCOMPARE(harness->top()->identifier(), QStringLiteral("DiaryVC"));
        QCOMPARE(harness->top()->property("intention").toString(), QStringLiteral("showAll"));
        harness->top()->navigationController()->popViewController();
        ScreenHarness::settle();
        overview->currentGoalCell()->onActionButtonPressed();
        QCOMPARE(harness->top()->identifier(), QStringLiteral("GoalsVC"));
        harness->top()->navigationController()->popViewController();
        ScreenHarness::settle();
        overview->currentGoalCell()->onProgressRingPressed();
        QCOMPARE(harness->top()->identifier(), QStringLiteral("AffirmationsVC"));
    }

    void calendarMarks()
    {
        Habit* h = makeHabit(local(2026, 11, 3, 9));
        DiaryEntry* reset = diaryEntry(context(), h, local(2026, 11, 10, 21), true);
        DiaryEntry* first = diaryEntry(context(), h, local(2026, 11, 20, 8));
        DiaryEntry* second = diaryEntry(context(), h, local(2026, 11, 20, 23, 59));
        const QList<DiaryEntry*> entries = newestFirst({reset, first, second});
        // The month starts on the 1st; the minimum is the habit's first day and today is the
        // clock's day.
        const QList<CalendarMonth::Day> days =
            CalendarMonth::build(QDate(2026, 11, 1), 1, entries, QDate(2026, 11, 3), QDate(2026, 12, 13));
        const auto on = [&](QDate date) {
            // Dereferences the result unchecked, so every date asked for must lie in the built
            // grid.
            return *std::find_if(days.cbegin(), days.cend(), [&](auto& d) { return d.date == date; });
        };
        // A reset-only day: the icon, no dot, no chain.
        QVERIFY(on(QDate(2026, 11, 10)).resetDay);
        QCOMPARE(on(QDate(2026, 11, 10)).events, 0);
        QVERIFY(!on(QDate(2026, 11, 10)).chain);
        // Two notes: two dots, and the chain of an abstinent day.
        QCOMPARE(on(QDate(2026, 11, 20)).events, 2);
        QVERIFY(on(QDate(2026, 11, 20)).chain);
        // The day before the habit began is marked beforeMinimum and has no chain, while its first
        // day already has one.
        QVERIFY(!on(QDate(2026, 11, 2)).chain);
        QVERIFY(on(QDate(2026, 11, 2)).beforeMinimum);
        QVERIFY(on(QDate(2026, 11, 3)).chain);
        // The entries handed on for a day include its relapse.
        QCOMPARE(CalendarMonth::entriesOn(QDate(2026, 11, 10), entries), QList<DiaryEntry*>{reset});
    }

    void todayAndYesterday()
    {
        // The habit began on the 1st of the clock's month, and this morning brought a relapse at
        // 7:00.
        Habit* h = makeHabit(local(2026, 12, 1, 9));
        diaryEntry(context(), h, local(2026, 12, 13, 7), true);
        OverviewCardCalendarCell* cell = overviewOf(h)->calendarCell();
        const auto day = [&](QDate date) {
            for (const auto& d : cell->page())
                if (d.date == date)
                    return d;
            // A default Day is returned for dates not on the page, so every flag reads false
            // there.
            return CalendarMonth::Day();
        };
        // Yesterday keeps its chain; today is a reset day, with no chain and no event dot, because
        // the relapse does not count as an event.
        QVERIFY(day(QDate(2026, 12, 12)).chain);
        QVERIFY(day(QDate(2026, 12, 13)).isToday);
        QVERIFY(day(QDate(2026, 12, 13)).resetDay);
        QVERIFY(!day(QDate(2026, 12, 13)).chain);
        QVERIFY(day(QDate(2026, 12, 14)).isFuture);
        QVERIFY(cell->isResetDay(QDate(2026, 12, 13)));
        QCOMPARE(cell->numberOfEventsForDate(QDate(2026, 12, 13)), 0);
    }

    void firstWeekday_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QDate>("gridStart");
        QTest::addColumn<QString>("firstSymbol");
        // December 2026 starts on a Tuesday.
        QTest::newRow("unset: Sunday") << QVariant() << QDate(2026, 11, 29) << "Sun";
        QTest::newRow("1: Sunday") << QVariant(1) << QDate(2026, 11, 29) << "Sun";
        QTest::newRow("2: Monday") << QVariant(2) << QDate(2026, 11, 30) << "Mon";
        QTest::newRow("7 (Qt's Sunday): Sunday") << QVariant(7) << QDate(2026, 11, 29) << "Sun";
    }

    void firstWeekday()
    {
        QFETCH(QVariant, stored);
        QFETCH(QDate, gridStart);
        QFETCH(QString, firstSymbol);
        // Only rows with a stored value write the preference.
        if (stored.isValid())
            Preferences::setFirstDayOfTheWeek(stored.toInt());
        OverviewCardCalendarCell* cell = overviewOf(makeHabit())->calendarCell();
        // The grid starts on the week's first day before the 1st: Sunday the 29th, or Monday the
        // 30th.
        QCOMPARE(cell->page().constFirst().date, gridStart);
        QCOMPARE(cell->weekdays().constFirst(), firstSymbol);
        QCOMPARE(cell->monthTitle(), QStringLiteral("December 2026"));
    }

    void dayAfterSpringForward()
    {
        // Clocks went forward in the night to 29 March 2026; half past midnight on the 30th is
        // 22:30 UTC on the 29th, and still the 30th here.
        Clock::setNow(local(2026, 4, 2, 10, 5));
        Habit* h = makeHabit(local(2026, 3, 1, 9));
        DiaryEntry* entry = diaryEntry(context(), h, QDateTime(QDate(2026, 3, 29), QTime(22, 30), Qt::UTC));
        OverviewCardCalendarCell* cell = overviewOf(h)->calendarCell();
        cell->showMonth(QDate(2026, 3, 1));
        // The UTC entry counts on the local day it falls on, the 30th, and not on the 29th.
        QCOMPARE(cell->numberOfEventsForDate(QDate(2026, 3, 30)), 1);
        QCOMPARE(cell->numberOfEventsForDate(QDate(2026, 3, 29)), 0);
        QDateTime picked;
        QList<DiaryEntry*> handed;
        cell->callbackDidSelectDate = [&](const QDateTime& day, const QList<DiaryEntry*>& entries) {
            picked = day;
            handed = entries;
        };
        cell->didSelectDate(QDate(2026, 3, 30));
        // The picked day is handed on as local midnight, together with the entries of that day.
        QCOMPARE(picked, local(2026, 3, 30, 0, 0));
        QCOMPARE(handed, QList<DiaryEntry*>{entry});
        // A new entry on the 29th gets the wall-clock time, not one shifted by the lost hour.
        QCOMPARE(TabOverviewVC::entryDateForDay(local(2026, 3, 29, 0, 0)), local(2026, 3, 29, 10, 5));
    }

    void monthsPageWithinTheHabit()
    {
        // The habit began in October and the clock is in December, so paging covers three months.
        OverviewCardCalendarCell* cell = overviewOf(makeHabit(local(2026, 10, 20, 9)))->calendarCell();
        QCOMPARE(cell->month(), QDate(2026, 12, 1));
        // The current month is the last one; showNextMonth then leaves it unchanged.
        QVERIFY(!cell->canShowNextMonth());
        cell->showNextMonth();
        QCOMPARE(cell->month(), QDate(2026, 12, 1));
        cell->showPreviousMonth();
        cell->showPreviousMonth();
        QCOMPARE(cell->month(), QDate(2026, 10, 1));
        // October is the habit's first month, so paging back stops there.
        QVERIFY(!cell->canShowPreviousMonth());
        cell->showPreviousMonth();
        QCOMPARE(cell->month(), QDate(2026, 10, 1));
        // Days before the habit cannot be picked.
        bool called = false;
        cell->callbackDidSelectDate = [&](const QDateTime&, const QList<DiaryEntry*>&) { called = true; };
        // The 19th lies before the habit's 20th, so the callback never runs.
        cell->didSelectDate(QDate(2026, 10, 19));
        QVERIFY(!called);
    }

    void goalName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("personal");
        QTest::addColumn<QString>("shown");
        // Personal names are cut to ten characters; the emoji row also shows ten, counting the
        // emoji sequence as one, so the cut never splits it. Default names are shown whole.
        QTest::newRow("personal, long") << "Marathon training" << true << "Marathon t";
        QTest::newRow("personal, ten") << "Ten chars!" << true << "Ten chars!";
        QTest::newRow("personal, short") << "Run" << true << "Run";
        QTest::newRow("personal, emoji kept whole") << "Go 🏃🏽‍♀️ go go go go" << true << "Go 🏃🏽‍♀️ go go";
        QTest::newRow("default, long") << "10 Months and more" << false << "10 Months and more";
    }

    void goalName()
    {
        QFETCH(QString, name);
        QFETCH(bool, personal);
        QFETCH(QString, shown);
        // Last use an hour ago against a 7200-second goal keeps that goal current.
        Habit* h = makeHabit(now.addSecs(-3600));
        Goal* goal = child<Goal>(context(), h);
        goal->setName(name);
        goal->setPersonal(personal);
        goal->setDuration(7200);
        QCOMPARE(overviewOf(h)->currentGoalCell()->currentGoalLabel(), shown);
    }

    void countersAndRing()
    {
        // 3605 seconds ago against 7200: shown as 1 hr, 0 min, 5 sec, with 3595 seconds, 59 min 55
        // sec, left, and a ring at 3605/7200 = 50.07%, which rounds to 50.
        Habit* h = makeHabit(now.addSecs(-(3600 + 5)));
        Goal* goal = child<Goal>(context(), h);
        goal->setName(QStringLiteral("2 Hours"));
        goal->setDuration(7200);
        OverviewCardCurrentGoalCell* cell = overviewOf(h)->currentGoalCell();
        QVERIFY(cell->isTicking());
        QCOMPARE(cell->abstinanceTimeText(), QStringLiteral("1\u00A0hr, 0\u00A0min, 5\u00A0sec"));
        QCOMPARE(cell->remainingTimeText(), QStringLiteral("59\u00A0min, 55\u00A0sec"));
        QVERIFY(cell->abstinanceTimeCounter().contains(QStringLiteral("font-size:28px")));
        QCOMPARE(qRound(cell->progressRing()), 50);
        // Every goal reached: the ring stays full and nothing is left.
        Clock::advance(10 * 86400);
        cell->refresh();
        QCOMPARE(cell->progressRing(), 100.0);
        QCOMPARE(cell->remainingTimeText(), QStringLiteral("0\u00A0sec"));
    }

    void affirmationsEveryFifthTick()
    {
        Habit* h = makeHabit();
        // Created with positions 3, 2, 1; the switcher lists them by ascending position, not in
        // creation order.
        for (int i = 0; i < 3; ++i) {
            Affirmation* a = child<Affirmation>(context(), h);
            a->setText(QStringLiteral("Affirmation %1").arg(3 - i));
            a->setPosition(qint16(3 - i));
        }
        OverviewCardCurrentGoalCell* cell = overviewOf(h)->currentGoalCell();
        KTTextSwitcher* switcher = cell->textSwitcher();
        QVERIFY(switcher);
        QCOMPARE(switcher->arrData(), (QStringList{"Affirmation 1", "Affirmation 2", "Affirmation 3"}));
        // With no delay, a slide starts as soon as it is due.
        switcher->setDelay(0);
        QSignalSpy slides(switcher, &KTTextSwitcher::slideStarted);
        // The setup's refresh was the first tick.
        for (int tick = 2; tick <= 9; ++tick) {
            cell->refresh();
            // Lets queued events run, so a started slide is already counted.
            QTest::qWait(1);
            QCOMPARE(slides.size(), tick >= 5 ? 1 : 0);
        }
        cell->refresh();
        // The tenth tick starts the second slide, five ticks after the first.
        QTRY_COMPARE(slides.size(), 2);
    }

    void noAffirmationsNoStop()
    {
        // Without affirmations, the switcher exists with empty data.
        OverviewCardCurrentGoalCell* cell = overviewOf(makeHabit())->currentGoalCell();
        QVERIFY(cell->textSwitcher());
        QVERIFY(cell->textSwitcher()->arrData().isEmpty());
        // Six refreshes pass the fifth tick, at which a slide would start, and the cell must keep
        // ticking.
        for (int tick = 0; tick < 6; ++tick)
            cell->refresh();
        QVERIFY(cell->isTicking());
    }

};

QTEST_MAIN(TestHabitOverview)
#include "tst_habitoverview.moc"
