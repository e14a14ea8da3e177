/*
 * Tests the diary entry editor (DiaryEntryVC) and the diary list (DiaryVC), driven through
 * ScreenHarness with the clock fixed at `now`. Habits, goals and entries are built with
 * StoreFixture. The screens are opened the way the app does it: instantiated from the storyboard,
 * given a habit id and dynamic properties, then presented or pushed. Each test then checks the
 * saved context, habitUpdated posts on NotificationCenter, the requests pending in
 * UserNotificationCenter, the haptics log and the alerts shown. runSql works on the store file
 * directly with SQLite, to make inserts fail and to allow them again.
 */
#include "AlertController.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "DateFormats.h"
#include "DateWheelPicker.h"
#include "DiaryEntryCell.h"
#include "DiaryEntryVC.h"
#include "DiaryVC.h"
#include "DurationFormatter.h"
#include "GoalNotifications.h"
#include "HabitCreation.h"
#include "HabitTemplate.h"
#include "HabitTiming.h"
#include "HabitViewController.h"
#include "Haptics.h"
#include "Localization.h"
#include "MainVC.h"
#include "MoneyManager.h"
#include "NavigationController.h"
#include "NotificationCenter.h"
#include "Preferences.h"
#include "ResultsListModel.h"
#include "ScreenHarness.h"
#include "StoreFixture.h"
#include "StoryboardRegistry.h"
#include "TextInputDialog.h"
#include "UserNotificationCenter.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <sqlite3.h>

using namespace StoreFixture;

namespace {
// Seconds in a day, as a double so fractional day counts such as 0.25 convert without truncation
// until the final qint64 cast.
constexpr double day = 86400;
// A Sunday afternoon in Berlin, on a whole minute; the tests run with TZ=Europe/Berlin.
const QDateTime now(QDate(2026, 12, 13), QTime(14, 37), Qt::LocalTime);

UserNotificationCenter& center() { return UserNotificationCenter::current(); }

// Opens the store file directly with SQLite, outside the app's context, and runs one statement
// without a result callback. The tests use it to create and drop a trigger.
void runSql(const QString& storePath, const char* sql)
{
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(storePath).constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Syncs the center first, so requests added or removed asynchronously show up, and then returns
// the identifiers of all pending requests.
QStringList pendingIds()
{
    center().sync();
    QStringList ids;
    for (const NotificationRequest& request : center().pendingNotificationRequests())
        ids << request.identifier;
    return ids;
}

// An uppercase UUID without braces. This is the identifier form the goal reminders are compared
// against.
QString requestId(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}
} // namespace

// The diary entry editor and the diary list: relapses, notes, their goals and reminders.
class TestDiary : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenHarness> harness;
    ObjectContext& context() { return CoreDataStack::shared().context(); }

    // A saved habit whose abstinence started `daysAgo` days ago, with one default goal of a day.
    Habit* savedHabit(double daysAgo)
    {
        // The offset is computed in seconds. For example, daysAgo 0.25 gives -21600 seconds, a
        // last use six hours before `now`.
        Habit* h = habit(context(), QStringLiteral("Smoking"), 1);
        h->setLastUseDateOnCreation(now.addSecs(qint64(-daysAgo * day)));
        CoreDataStack::shared().saveContext();
        return h;
    }
    // Adds an unsaved goal of `days` days, with its duration stored in seconds and a name such as
    // "7 days". `pinned` sets forceCurrent. Callers save the context themselves.
    Goal* goal(Habit* h, double days, bool personal, bool pinned = false)
    {
        Goal* g = child<Goal>(context(), h);
        g->setName(QStringLiteral("%1 days").arg(days));
        g->setDuration(days * day);
        g->setPersonal(personal);
        g->setForceCurrent(pinned);
        g->setHexColor(QStringLiteral("4B7BEC"));
        return g;
    }
    // The editor as a presenter opens it, over the root list.
    DiaryEntryVC* openEditor(Habit* h, const QString& intention, const QDateTime& date = now,
                             const QUuid& entryId = {})
    {
        // The habit id and all three dynamic properties are set before the screen is presented and
        // settled. A default-constructed entryId is passed when no existing entry is meant.
        // Returns null if the instantiated screen is not a DiaryEntryVC.
        auto* root = harness->openRoot();
        ViewController* screen = StoryboardRegistry::shared().instantiate(
            QStringLiteral("TabOverview"), QStringLiteral("DiaryEntryVC"));
        HabitViewController::passHabitId(screen, h->id());
        screen->setProperty("intention", intention);
        screen->setProperty("entryDate", date);
        screen->setProperty("entryId", entryId);
        root->present(screen);
        ScreenHarness::settle();
        return qobject_cast<DiaryEntryVC*>(screen);
    }
    DiaryVC* openDiary(Habit* h, const QString& intention, const QDateTime& day = {})
    {
        // Unlike the editor, the list is pushed on the root's navigation controller. An invalid
        // `day` is passed for the showAll intention.
        auto* root = harness->openRoot();
        ViewController* screen = StoryboardRegistry::shared().instantiate(
            QStringLiteral("TabOverview"), QStringLiteral("DiaryVC"));
        HabitViewController::passHabitId(screen, h->id());
        screen->setProperty("intention", intention);
        screen->setProperty("dateForEntries", day);
        root->navigationController()->pushViewController(screen);
        ScreenHarness::settle();
        return qobject_cast<DiaryVC*>(screen);
    }
    // The money dialog is the content object of the current alert. Returns null when no alert is
    // shown or its content is of another kind.
    TextInputDialog* moneyDialog()
    {
        return harness->alert() ? qobject_cast<TextInputDialog*>(harness->alert()->contentObject())
                                : nullptr;
    }

private slots:
    // Localization and the default locale are both set to en_US, so Localization::text and the
    // currency strings agree. The haptics log is cleared so each test sees only what it played.
    void init()
    {
        harness = std::make_unique<ScreenHarness>();
        Localization::configure(QLocale(QStringLiteral("en_US")));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        Clock::setNow(now);
        Haptics::shared().clear();
        Preferences::setNotificationPermissionRequested(true);
    }
    void cleanup() { harness.reset(); }

    // The habit started 20 days ago and already has a reset 10 days ago. A reset back-dated 3 days
    // is the newest and becomes the start. One back-dated 15 days is older than the existing
    // reset, so the start stays 10 days ago.
    void backdatedReset_data()
    {
        QTest::addColumn<int>("daysBack");
        QTest::addColumn<int>("startDaysAgo");
        QTest::newRow("after the earlier reset") << 3 << 3;
        QTest::newRow("before the earlier reset") << 15 << 10;
    }
    void backdatedReset()
    {
        QFETCH(int, daysBack);
        QFETCH(int, startDaysAgo);
        Habit* h = savedHabit(20);
        diaryEntry(context(), h, now.addDays(-10), true);
        CoreDataStack::shared().saveContext();
        DiaryEntryVC* editor = openEditor(h, QStringLiteral("reset"));
        QVERIFY(editor);
        QVERIFY(editor->isReset());
        editor->onDateButtonPressed();
        auto* picker = qobject_cast<DateWheelPicker*>(harness->alert()->contentObject());
        QVERIFY(picker);
        // Only the day wheel is set, plus the month wheel when the chosen day lies in another
        // month. The year is left as it is.
        picker->setDay(now.addDays(-daysBack).date().day());
        if (now.addDays(-daysBack).date().month() != now.date().month())
            picker->setMonth(now.addDays(-daysBack).date().month());
        QVERIFY(harness->answerAlert(Localization::text("button.save")));
        // The spy is attached after the date is chosen and before saving. Exactly one
        // habit-updated post must follow the save.
        QSignalSpy updated(&NotificationCenter::defaultCenter(), &NotificationCenter::habitUpdatedPosted);
        editor->onSaveButtonPressed();
        ScreenHarness::settle();
        QCOMPARE(updated.count(), 1);
        QVERIFY(!harness->top<DiaryEntryVC>());
        QVERIFY(!context().hasChanges());
        // Saved as chosen; the latest reset by date starts the abstinence.
        QCOMPARE(HabitTiming::resetEntries(*h).size(), 2);
        QCOMPARE(HabitTiming::abstinenceStartDate(*h), now.addDays(-startDaysAgo));
        QCOMPARE(h->preferredSpendingType(), 0);
        QVERIFY(Haptics::shared().played().contains(Haptics::medium));
    }

    void resetPreparesTheGoalLadder()
    {
        // The habit has 3 days of abstinence. The 2-day personal goal is already reached, the
        // pinned 5-day personal goal lies ahead, and a 7-day non-personal goal is also pinned.
        // With the fixture's one default goal there are four goals. The reset deletes only the
        // reached one, leaving three, and drops the pin only from the non-personal goal.
        Habit* h = savedHabit(3);
        Goal* reached = goal(h, 2, true);
        Goal* ahead = goal(h, 5, true, true);
        Goal* pinnedDefault = goal(h, 7, false, true);
        CoreDataStack::shared().saveContext();
        center().setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::authorized);
        // A reminder for the reached goal that was never delivered (the app was closed).
        NotificationRequest stale;
        stale.identifier = requestId(reached->id());
        stale.fireDate = now.addDays(1);
        center().add(stale);
        // The id is copied before saving because the reset deletes this goal, after which
        // `reached` can no longer be used.
        const QUuid reachedId = reached->id();
        DiaryEntryVC* editor = openEditor(h, QStringLiteral("reset"));
        editor->onSaveButtonPressed();
        ScreenHarness::settle();
        QVERIFY(!context().existing<Goal>(reachedId));
        QCOMPARE(h->goals().size(), size_t(3));
        QVERIFY(ahead->isForceCurrent());
        QVERIFY(!pinnedDefault->isForceCurrent());
        QVERIFY(!context().hasChanges());
        // No reminder is left for the deleted goal; the rest count from the relapse.
        QTRY_VERIFY(!pendingIds().contains(requestId(reachedId)));
        QTRY_VERIFY(pendingIds().contains(requestId(ahead->id())));
    }

    // This is the counterpart of the goal-ladder test. Here a reset dated before the goal's length
    // had passed keeps the 7-day personal goal.
    void backdatedResetKeepsGoalsNeverReached()
    {
        Habit* h = savedHabit(10);
        Goal* seven = goal(h, 7, true);
        CoreDataStack::shared().saveContext();
        // The relapse happened 5 days in: the 7-day goal was not reached before it.
        DiaryEntryVC* editor = openEditor(h, QStringLiteral("reset"), now.addDays(-5));
        editor->onSaveButtonPressed();
        ScreenHarness::settle();
        QVERIFY(context().existing<Goal>(seven->id()));
    }

    void notificationsFollowTheNewStart()
    {
        // Created from the predefined smoking template with a last use 3 days and 1 hour ago.
        // Before the reset, the earliest reminder is therefore not one day after `now`. The reset
        // is saved without settling, and QTRY polls until the reminders have been rescheduled from
        // the relapse.
        HabitTemplate smoking(Predefined::smoking);
        smoking.lastUsedDate = now.addDays(-3).addSecs(-3600);
        Habit* h = HabitCreation::create(&smoking);
        center().setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::authorized);
        GoalNotifications::scheduleNotifications(h);
        const auto earliest = [] {
            center().sync();
            QDateTime first;
            for (const NotificationRequest& r : center().pendingNotificationRequests())
                if (!first.isValid() || r.fireDate < first)
                    first = r.fireDate;
            return first;
        };
        QTRY_VERIFY(earliest().isValid());
        QVERIFY(earliest() != now.addDays(1));
        DiaryEntryVC* editor = openEditor(h, QStringLiteral("reset"));
        editor->onSaveButtonPressed();
        // At once, not at the next launch: the one-day goal counts from the relapse.
        QTRY_COMPARE(earliest(), now.addDays(1));
    }

    void switchingOffClearsAFormerResetsSpending()
    {
        // An existing reset with money and time spent is opened for editing by its id. Turning the
        // reset switch off must hide the reset views. After saving, both spendings are cleared and
        // the abstinence start falls back to the habit's creation date.
        Habit* h = savedHabit(10);
        DiaryEntry* entry = diaryEntry(context(), h, now.addDays(-2), true);
        entry->setSpentMoney(12.5);
        entry->setSpentTime(3600);
        CoreDataStack::shared().saveContext();
        DiaryEntryVC* editor = openEditor(h, QStringLiteral("edit"), {}, entry->id());
        QVERIFY(editor->isReset());
        QSignalSpy shown(editor, &DiaryEntryVC::resetViewsShown);
        editor->onResetTimerSwithced(false);
        QCOMPARE(shown.constLast().constFirst().toBool(), false);
        editor->onSaveButtonPressed();
        ScreenHarness::settle();
        QVERIFY(!entry->isReset());
        QCOMPARE(entry->spentMoney(), 0.0);
        QCOMPARE(entry->spentTime(), 0.0);
        QCOMPARE(HabitTiming::abstinenceStartDate(*h), h->lastUseDateOnCreation());
    }

    void cancelAndLeavingLeaveNothing_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("swiped away") << "dismiss";
    }
    // A note and an amount of 12.50 are entered, the amount through the money dialog, and then the
    // context is saved as if the app had gone to the background. Whether the editor is cancelled
    // or dismissed, nothing may remain afterwards: no unsaved changes, no entry, and the pinned
    // goal keeps its pin.
    void cancelAndLeavingLeaveNothing()
    {
        QFETCH(QString, ending);
        Habit* h = savedHabit(3);
        Goal* pinned = goal(h, 7, false, true);
        CoreDataStack::shared().saveContext();
        DiaryEntryVC* editor = openEditor(h, QStringLiteral("reset"));
        editor->textViewDidChange(QStringLiteral("A bad day"));
        // A dialog over the editor is not leaving it: its entry stays.
        editor->onSpentButtonPressed();
        QVERIFY(moneyDialog());
        moneyDialog()->setText(QStringLiteral("12.50"));
        moneyDialog()->ok();
        ScreenHarness::settle();
        QCOMPARE(editor->spentMoney(), 12.5);
        // Going to the background saves the context: nothing half-made may be stored.
        CoreDataStack::shared().saveContext();
        if (ending == "cancel")
            editor->onCancelButtonPressed();
        else
            editor->dismiss();
        ScreenHarness::settle();
        QVERIFY(!context().hasChanges());
        QVERIFY(DiaryEntry::fetchDiaryEntries(h).isEmpty());
        QVERIFY(pinned->isForceCurrent());
    }

    // Escape, a swipe or closing the window must not throw a typed note away at once: the
    // editor asks first. An untouched editor, and the Cancel button, close at once.
    void dismissingATypedNoteAsksFirst_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("answer");
        QTest::newRow("untouched") << QString() << QString();
        QTest::newRow("typed, keep editing") << "A bad day" << "Keep Editing";
        QTest::newRow("typed, discard") << "A bad day" << "Discard";
    }
    // The QPointer shows whether the editor was destroyed. Closing the window needs no
    // confirmation while nothing is typed, and needs one once a note is typed.
    void dismissingATypedNoteAsksFirst()
    {
        QFETCH(QString, note);
        QFETCH(QString, answer);
        Habit* h = savedHabit(3);
        DiaryEntryVC* editor = openEditor(h, QStringLiteral("reset"));
        QPointer<DiaryEntryVC> alive(editor);
        if (!note.isEmpty())
            editor->textViewDidChange(note);
        QCOMPARE(editor->hasTypedChanges(), !note.isEmpty());
        QCOMPARE(harness->shell().confirmClosing(), note.isEmpty());
        if (note.isEmpty()) {
            editor->requestDismissal();
            ScreenHarness::settle();
            QVERIFY(!alive);
            return;
        }
        AlertController* question = harness->alert();
        QVERIFY(question);
        QCOMPARE(question->title(), Localization::text("alert.discard.title"));
        // Asked once, however often the window or Escape asks again.
        editor->requestDismissal();
        QCOMPARE(harness->alert(), question);
        QVERIFY(harness->answerAlert(answer));
        ScreenHarness::settle();
        if (answer == QLatin1String("Keep Editing")) {
            QVERIFY(alive);
            QCOMPARE(editor->note(), note);
            QVERIFY(!harness->alert());
        } else {
            QVERIFY(!alive);
            QVERIFY(DiaryEntry::fetchDiaryEntries(h).isEmpty());
            // After discarding, the window may close without asking again.
            QVERIFY(harness->shell().confirmClosing());
        }
    }

    // Accepted amounts are whole numbers or exactly two decimals, with a point or a comma. One or
    // three decimals and negative values disable OK.
    void moneyRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("amount");
        QTest::newRow("whole") << "12" << true << 12.0;
        QTest::newRow("point") << "12.50" << true << 12.5;
        QTest::newRow("comma") << "12,50" << true << 12.5;
        QTest::newRow("one decimal") << "12.5" << false << 0.0;
        QTest::newRow("three decimals") << "12.505" << false << 0.0;
        QTest::newRow("negative") << "-3" << false << 0.0;
    }
    void moneyRule()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(double, amount);
        DiaryEntryVC* editor = openEditor(savedHabit(3), QStringLiteral("reset"));
        editor->onSpentButtonPressed();
        TextInputDialog* dialog = moneyDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), Localization::text("label.habit.reset.spendings"));
        dialog->setText(text);
        QCOMPARE(dialog->isOkEnabled(), accepted);
        // ok() is called even when OK is disabled; for rejected text the editor's amount must stay
        // 0.
        dialog->ok();
        ScreenHarness::settle();
        QCOMPARE(editor->spentMoney(), amount);
    }

    void timeAmountFromTheSheet()
    {
        Habit* h = savedHabit(3);
        DiaryEntryVC* editor = openEditor(h, QStringLiteral("reset"));
        // After switching the segment to time, the spent button opens a sheet instead of the money
        // dialog. Saving the sheet unchanged gives a zero amount in the full time format.
        editor->onSpendingTypeChange(DiaryEntryVC::time);
        editor->onSpentButtonPressed();
        QVERIFY(harness->alert());
        QVERIFY(harness->answerAlert(Localization::text("button.save")));
        QCOMPARE(editor->buttonSpentTitle(), DurationFormatter::timeAmountFull(0));
        editor->onSaveButtonPressed();
        ScreenHarness::settle();
        // The segment the user left on is the habit's preferred kind of spending.
        QCOMPARE(h->preferredSpendingType(), 1);
    }

    void entryDateStaysWithinItsBounds()
    {
        // The last use is six hours before `now`. The editor is asked for 06:00 today, which is
        // earlier than that, so it starts at the last use date instead. Moving the year forward or
        // back keeps the picker between the last use and `now`. Cancelling the picker leaves the
        // editor's date unchanged.
        Habit* h = savedHabit(0.25); // the last use was this morning
        DiaryEntryVC* editor = openEditor(h, QStringLiteral("create"), QDateTime(now.date(), QTime(6, 0)));
        QCOMPARE(editor->date(), h->lastUseDateOnCreation());
        editor->onDateButtonPressed();
        auto* picker = qobject_cast<DateWheelPicker*>(harness->alert()->contentObject());
        QVERIFY(picker);
        picker->setYear(now.date().year() + 1);
        QVERIFY(picker->value() <= now);
        picker->setYear(now.date().year() - 1);
        QVERIFY(picker->value() >= h->lastUseDateOnCreation());
        QVERIFY(harness->answerAlert(Localization::text("button.cancel")));
        QCOMPARE(editor->date(), h->lastUseDateOnCreation());
    }

    void failedSaveKeepsTheEditorOpen()
    {
        Habit* h = savedHabit(3);
        // The trigger aborts every insert into DiaryEntry, so the editor's save fails in the
        // store. No habit-updated post may follow, a generic error alert appears and the editor
        // stays on top with its text.
        runSql(harness->environment().storePath(),
               "CREATE TRIGGER refuse BEFORE INSERT ON DiaryEntry BEGIN SELECT RAISE(ABORT, 'refused'); END");
        DiaryEntryVC* editor = openEditor(h, QStringLiteral("reset"));
        editor->textViewDidChange(QStringLiteral("Kept"));
        QSignalSpy updated(&NotificationCenter::defaultCenter(), &NotificationCenter::habitUpdatedPosted);
        editor->onSaveButtonPressed();
        ScreenHarness::settle();
        QCOMPARE(updated.count(), 0);
        QVERIFY(harness->alert());
        QCOMPARE(harness->alert()->title(), Localization::text("error.generic.title"));
        QVERIFY(harness->answerAlert(Localization::text("button.ok")));
        QCOMPARE(harness->top(), static_cast<ViewController*>(editor));
        // Once the store takes it again, the same editor saves what was typed.
        runSql(harness->environment().storePath(), "DROP TRIGGER refuse");
        editor->onSaveButtonPressed();
        ScreenHarness::settle();
        QCOMPARE(updated.count(), 1);
        const QList<DiaryEntry*> entries = DiaryEntry::fetchDiaryEntries(h);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.constFirst()->note(), QStringLiteral("Kept"));
        QVERIFY(entries.constFirst()->isReset());
    }

    // QAbstractItemModelTester checks the list model's consistency through every later insert and
    // removal, and reports problems as QtTest failures.
    void diaryListAndItsEmptyState()
    {
        Habit* h = savedHabit(10);
        DiaryVC* all = openDiary(h, QStringLiteral("showAll"));
        QVERIFY(all);
        QAbstractItemModelTester tester(all->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(all->isEmpty());
        QCOMPARE(all->title(), Localization::text("title.diary"));
        DiaryEntry* older = diaryEntry(context(), h, now.addDays(-3));
        older->setNote(QStringLiteral("Older"));
        DiaryEntry* newer = diaryEntry(context(), h, now.addDays(-1), true);
        newer->setSpentMoney(5);
        CoreDataStack::shared().saveContext();
        // The list picks up the newly saved entries only once the event loop has run. They are
        // ordered newest first.
        ScreenHarness::settle();
        QCOMPARE(all->diaryEntries(), (QList<DiaryEntry*>{newer, older}));
        DiaryEntryCell* cell = all->cellAt(0);
        QVERIFY(cell && cell->isReset() && cell->hasSpentMoney() && !cell->hasSpentTime());
        // A reset with only money spent shows "-" for time and the currency string for the amount.
        QCOMPARE(cell->labelSpentTime(), QStringLiteral("-"));
        QCOMPARE(cell->labelSpentMoney(), MoneyManager::currencyString(5));
        // A plain note goes at once; the list shows the empty state after the last one.
        QSignalSpy updated(&NotificationCenter::defaultCenter(), &NotificationCenter::habitUpdatedPosted);
        all->deleteRow(1);
        ScreenHarness::settle();
        QCOMPARE(updated.count(), 1);
        QCOMPARE(all->diaryEntries(), (QList<DiaryEntry*>{newer}));
        // A relapse moves the counter back: only after a confirmation.
        all->deleteRow(0);
        QVERIFY(harness->alert());
        QCOMPARE(harness->alert()->title(), Localization::text("title.alert.delete.reset"));
        QVERIFY(harness->answerAlert(Localization::text("button.cancel")));
        QCOMPARE(all->diaryEntries().size(), 1);
        all->deleteRow(0);
        QVERIFY(harness->answerAlert(Localization::text("button.delete")));
        QVERIFY(all->isEmpty());
        QCOMPARE(updated.count(), 2);
        QCOMPARE(HabitTiming::abstinenceStartDate(*h), h->lastUseDateOnCreation());
    }

    void oneDayAndItsAddButton()
    {
        Habit* h = savedHabit(10);
        // The shown day is midnight two days back. It has one entry at 20:00, and a second entry
        // four days back falls outside it. The list title uses the numeric date format.
        const QDateTime shownDay(now.date().addDays(-2), QTime(0, 0));
        diaryEntry(context(), h, shownDay.addSecs(3600 * 20));
        diaryEntry(context(), h, now.addDays(-4));
        CoreDataStack::shared().saveContext();
        DiaryVC* diary = openDiary(h, QStringLiteral("showByDate"), shownDay);
        QCOMPARE(diary->diaryEntries().size(), 1);
        QCOMPARE(diary->title(), DateFormats::string(shownDay, DateFormats::Template::Numeric));
        diary->onAddButtonPressed();
        ScreenHarness::settle();
        auto* editor = harness->top<DiaryEntryVC>();
        QVERIFY(editor);
        QCOMPARE(editor->intention(), QStringLiteral("create"));
        // A new entry from the day view takes the shown day with the current time of day, 14:37.
        QCOMPARE(editor->date(), QDateTime(shownDay.date(), QTime(14, 37)));
        editor->textViewDidChange(QStringLiteral("Evening"));
        editor->onSaveButtonPressed();
        ScreenHarness::settle();
        QCOMPARE(diary->diaryEntries().size(), 2);
        // A row opens its entry for editing (the new one is the earlier of the day).
        diary->didSelectRow(1);
        ScreenHarness::settle();
        QCOMPARE(harness->top<DiaryEntryVC>()->intention(), QStringLiteral("edit"));
        QCOMPARE(harness->top<DiaryEntryVC>()->note(), QStringLiteral("Evening"));
    }

    void habitListDiaryAction()
    {
        // The root list's diary action for the only habit opens the create editor at once, without
        // settling. It is dated `now`, is not a reset, and plays the light haptic.
        Habit* h = savedHabit(3);
        harness->openRoot();
        ScreenHarness::settle();
        auto* list = harness->top<MainVC>();
        QVERIFY(list);
        list->openDiaryEntry(0);
        auto* editor = harness->top<DiaryEntryVC>();
        QVERIFY(editor);
        QCOMPARE(editor->habit(), h);
        QCOMPARE(editor->intention(), QStringLiteral("create"));
        QCOMPARE(editor->date(), now);
        QVERIFY(!editor->isReset());
        QVERIFY(Haptics::shared().played().contains(Haptics::light));
    }
};

// QTEST_MAIN supplies main(); the moc include is required for the Q_OBJECT class declared in this
// file.
QTEST_MAIN(TestDiary)
#include "tst_diary.moc"
