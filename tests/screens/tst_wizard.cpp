/*
 * Drives the habit creation wizard end to end through a ScreenHarness instead of a window. Helpers
 * open the habit list, press its create button and select template rows; each test then calls the
 * step screens' button handlers and answers their dialogs through the harness's alert. init
 * rebuilds the harness and pins the locale, the clock and the haptics log before every test, and
 * cleanup drops the harness, so no test sees another test's screens. A save is checked in three
 * places: the habitCreated notification, the habits fetched from the store, and the list's order.
 * The last two tests call PendingHabitCreation::schedule directly, to cover quitting before the
 * delay and a store that rejects the insert.
 */
#include "AlertController.h"
#include "Affirmation.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "CurrencyPickerModel.h"
#include "DateFormats.h"
#include "ActionSheet.h"
#include "MoneyManager.h"
#include "DateWheelPicker.h"
#include "Goal.h"
#include "Habit.h"
#include "HabitCreationStep1VC.h"
#include "HabitCreationStep2VC.h"
#include "HabitCreationStep3VC.h"
#include "HabitSelectionVC.h"
#include "HabitTemplate.h"
#include "Haptics.h"
#include "IconSelectionVC.h"
#include "Localization.h"
#include "MainVC.h"
#include "NamedColors.h"
#include "NavControllerHabitCreation.h"
#include "NotificationCenter.h"
#include "ObjectContext.h"
#include "PendingHabitCreation.h"
#include "Preferences.h"
#include "Reason.h"
#include "ScreenHarness.h"
#include "TextInputDialog.h"
#include "TimeIntervalPicker.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

// The creation wizard driven as a user drives it, without a window: the list's + opens it,
// each step edits one template, and Save creates the habit half a second after the wizard
// has gone.
class TestWizard : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenHarness> harness;
    // Fixed instant that init installs as the clock. Its 30 seconds matter in
    // lastUseCannotBeInTheFuture, where the wheels' upper bound keeps only the hour and minute.
    const QDateTime now{QDate(2026, 12, 13), QTime(12, 0, 30), Qt::UTC};

    // Opens the root screen afresh and returns the list on top; every other helper starts from
    // here.
    MainVC* openList()
    {
        harness->openRoot();
        return harness->top<MainVC>();
    }
    // Presses the list's create button and returns the template list the wizard shows first.
    HabitSelectionVC* openWizard()
    {
        openList()->onCreateHabitButtonPressed();
        return harness->top<HabitSelectionVC>();
    }
    // Picks the template of `kind` from the list and returns the step it opens.
    ViewController* pick(Predefined kind)
    {
        // The row index equals the Predefined value, an order that listButtonOpensTheTemplates
        // checks row by row.
        openWizard()->selectRow(int(kind));
        return harness->top();
    }
    TextInputDialog* dialog() const
    {
        // Null when no alert is up or when its content is another kind of object, such as a time
        // or currency picker.
        AlertController* alert = harness->alert();
        return alert ? qobject_cast<TextInputDialog*>(alert->contentObject()) : nullptr;
    }
    // Counts what Habit::fetchHabits returns, so a habit still waiting in PendingHabitCreation
    // does not count yet.
    static int storedHabits() { return int(Habit::fetchHabits().size()); }

private slots:
    void init()
    {
        // The harness is made first so that the locale, clock and haptics set below apply to every
        // screen it opens. Clearing haptics lets each test compare the full list of feedback it
        // caused.
        harness = std::make_unique<ScreenHarness>();
        Localization::configure(QLocale(QStringLiteral("en_US")));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        Clock::setNow(now);
        Haptics::shared().clear();
    }
    // Dropping the harness between tests closes every screen and alert a test left open.
    void cleanup() { harness.reset(); }

    void listButtonOpensTheTemplates()
    {
        MainVC* list = openList();
        list->onCreateHabitButtonPressed();
        auto* wizard = harness->find<NavControllerHabitCreation>();
        QVERIFY(wizard);
        QVERIFY(wizard->isPresentedFullScreen());
        // Exactly one light tap for the button, because init cleared the log.
        QCOMPARE(Haptics::shared().played(), QList<Haptics::Feedback>{Haptics::light});
        auto* templates = harness->top<HabitSelectionVC>();
        QVERIFY(templates);
        QVERIFY(wizard->isNavigationBarHidden());
        const QVariantList rows = templates->templateRows();
        // 26 templates: custom first with the default icon and name, quarrel last.
        QCOMPARE(int(rows.size()), 26);
        QCOMPARE(rows.first().toMap().value("icon").toString(), QStringLiteral("habit-default"));
        QCOMPARE(rows.first().toMap().value("name").toString(), QStringLiteral("My Habit"));
        QCOMPARE(rows.last().toMap().value("icon").toString(), QStringLiteral("habit-quarrel"));
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(rows[i].toMap().value("icon").toString(), HabitTemplate::iconName(Predefined(i)));
    }

    void templateChoosesTheFirstStep_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("stepClass");
        QTest::addColumn<QString>("stepText");
        // A custom habit starts at the name and icon step, three steps in all. A predefined
        // template already has a name and icon, so it opens on the cost step, counted as step 1 of
        // 2.
        QTest::newRow("custom: name and icon") << int(Predefined::custom) << "HabitCreationStep1VC" << "Step 1 of 3";
        QTest::newRow("alcohol: daily cost") << int(Predefined::alcohol) << "HabitCreationStep2VC" << "Step 1 of 2";
        QTest::newRow("quarrel: daily cost") << int(Predefined::quarrel) << "HabitCreationStep2VC" << "Step 1 of 2";
    }

    void templateChoosesTheFirstStep()
    {
        QFETCH(int, kind);
        QFETCH(QString, stepClass);
        QFETCH(QString, stepText);
        auto* step = qobject_cast<HabitCreationStepBaseVC*>(pick(Predefined(kind)));
        QVERIFY(step);
        QCOMPARE(QString::fromLatin1(step->metaObject()->className()), stepClass);
        QCOMPARE(step->stepText(), stepText);
        QCOMPARE(step->habitTemplate()->predefinedHabit, Predefined(kind));
        QCOMPARE(step->habitIcon(), HabitTemplate::iconName(Predefined(kind)));
        auto* wizard = harness->find<NavControllerHabitCreation>();
        // The bar is shown on every step and hidden only on the template list.
        QVERIFY(!wizard->isNavigationBarHidden());
        // Back returns to the list, which hides the bar again.
        step->goBack();
        // settle lets the pop finish before top() is read; the same call follows each navigation
        // below.
        ScreenHarness::settle();
        QVERIFY(harness->top<HabitSelectionVC>());
        QVERIFY(wizard->isNavigationBarHidden());
    }

    void goingBackKeepsTheEdits()
    {
        // The template objects belong to the template list rather than to the step screen, so an
        // amount saved before going back shows again when the same row is chosen.
        auto* step = qobject_cast<HabitCreationStep2VC*>(pick(Predefined::coffee));
        step->onButtonSpendingsPressed();
        // Typed as 3.20 and stored as the number 3.2.
        dialog()->setText(QStringLiteral("3.20"));
        QVERIFY(harness->answerAlert(QStringLiteral("Save")));
        step->goBack();
        ScreenHarness::settle();
        harness->top<HabitSelectionVC>()->selectRow(int(Predefined::coffee));
        QCOMPARE(harness->top<HabitCreationStep2VC>()->habitTemplate()->dailySpentMoney, 3.2);
    }

    void closingStoresNothing()
    {
        QSignalSpy created(&NotificationCenter::defaultCenter(), &NotificationCenter::habitCreatedPosted);
        auto* step = qobject_cast<HabitCreationStep2VC*>(pick(Predefined::smoking));
        step->onButtonSpendingsPressed();
        dialog()->setText(QStringLiteral("8"));
        QVERIFY(harness->answerAlert(QStringLiteral("Save")));
        step->goBack();
        ScreenHarness::settle();
        harness->top<HabitSelectionVC>()->closeButtonPressd();
        ScreenHarness::settle();
        QVERIFY(harness->top<MainVC>());
        QVERIFY(!harness->find<NavControllerHabitCreation>());
        // Waiting past the creation delay shows that closing scheduled nothing that could still
        // run.
        QTest::qWait(PendingHabitCreation::delayMsecs + 100);
        QCOMPARE(storedHabits(), 0);
        QCOMPARE(created.count(), 0);
        // No unsaved changes: editing in the wizard inserted nothing into the shared context.
        QVERIFY(!CoreDataStack::shared().context().hasChanges());
    }

    void nameDialog()
    {
        auto* step = qobject_cast<HabitCreationStep1VC*>(pick(Predefined::custom));
        step->onNameButtonPressed();
        TextInputDialog* name = dialog();
        QVERIFY(name);
        QCOMPARE(name->text(), QStringLiteral("My Habit"));
        // The name dialog capitalises words, selects the whole name when shown and enables OK only
        // for a non-empty text.
        QCOMPARE(name->capitalization(), int(TextInputDialog::words));
        QVERIFY(name->selectsAllOnShow());
        QVERIFY(name->isOkEnabled());
        name->setText(QString());
        QVERIFY(!name->isOkEnabled());
        // Return is refused while OK is disabled, so the alert stays up.
        QVERIFY(!name->returnPressed());
        QVERIFY(harness->alert()); // refused: still open
        // Spaces around the name are not part of it.
        name->setText(QStringLiteral("  Late Nights "));
        QVERIFY(name->returnPressed());
        ScreenHarness::settle();
        QVERIFY(!harness->alert());
        QCOMPARE(step->nameButtonTitle(), QStringLiteral("Late Nights"));
        step->onNameButtonPressed();
        dialog()->setText(QStringLiteral("Other"));
        // Cancel leaves the template as the last Save left it.
        QVERIFY(harness->answerAlert(QStringLiteral("Cancel")));
        QCOMPARE(step->habitTemplate()->name, QStringLiteral("Late Nights"));
    }

    void iconPicker()
    {
        auto* step = qobject_cast<HabitCreationStep1VC*>(pick(Predefined::custom));
        // The target image pulses until it is tapped for the first time.
        QVERIFY(step->isTargetPulsing());
        Haptics::shared().clear();
        step->onTargetImageTapped();
        QVERIFY(!step->isTargetPulsing());
        QCOMPARE(Haptics::shared().played(), QList<Haptics::Feedback>{Haptics::light});
        auto* picker = harness->top<IconSelectionVC>();
        QVERIFY(picker);
        // 57 icons; index 5 is habit-weed, as the check after the selection shows.
        QCOMPARE(int(picker->icons().size()), 57);
        QCOMPARE(picker->icons().constLast(), QStringLiteral("habit-toxic"));
        // The picker tints icons with habitColor1, the same colour a saved habit starts with.
        QCOMPARE(picker->iconsColor(), NamedColors::shared().color(QStringLiteral("habitColor1")));
        QCOMPARE(picker->currentIcon(), step->habitIcon());
        // Counts template changes caused by the picker; choosing an icon also pops the picker back
        // to the step.
        QSignalSpy changed(step, &HabitCreationStepBaseVC::templateChanged);
        picker->selectItem(5);
        ScreenHarness::settle();
        QCOMPARE(harness->top(), step);
        QCOMPARE(step->habitIcon(), QStringLiteral("habit-weed"));
        QCOMPARE(changed.count(), 1);
        // Opened again, it marks the icon chosen; closing chooses nothing.
        step->onTargetImageTapped();
        QCOMPARE(harness->top<IconSelectionVC>()->currentIcon(), QStringLiteral("habit-weed"));
        harness->top<IconSelectionVC>()->onCloseButtonPressed();
        ScreenHarness::settle();
        QCOMPARE(step->habitIcon(), QStringLiteral("habit-weed"));
    }

    void moneyTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("amount");
        // Accepted money texts are digits with no decimals or exactly two after a point or a
        // comma. Rejected rows keep the daily money at 0, and the title then shows 0 as currency.
        QTest::newRow("whole") << "12" << true << 12.0;
        QTest::newRow("two decimals after a point") << "12.50" << true << 12.5;
        QTest::newRow("two decimals after a comma") << "12,50" << true << 12.5;
        QTest::newRow("one decimal") << "12.5" << false << 0.0;
        QTest::newRow("trailing point") << "12." << false << 0.0;
        QTest::newRow("three decimals") << "1.234" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
    }

    void moneyTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(double, amount);
        auto* step = qobject_cast<HabitCreationStep2VC*>(pick(Predefined::sugar));
        QCOMPARE(step->selectedSegment(), int(HabitCreationStep2VC::money));
        step->onButtonSpendingsPressed();
        TextInputDialog* money = dialog();
        QVERIFY(money);
        QVERIFY(money->hasDecimalKeypad());
        // A daily money of 0 opens an empty field, and OK waits for a valid text.
        QCOMPARE(money->text(), QString());
        QVERIFY(!money->isOkEnabled());
        money->setText(text);
        QCOMPARE(money->isOkEnabled(), accepted);
        // returnPressed answers as OK would: it closes the dialog only for an accepted text.
        QCOMPARE(money->returnPressed(), accepted);
        ScreenHarness::settle();
        if (!accepted)
            QVERIFY(harness->answerAlert(QStringLiteral("Cancel")));
        QVERIFY(!harness->alert());
        QCOMPARE(step->habitTemplate()->dailySpentMoney, amount);
        QCOMPARE(step->spendingsTitle(), MoneyManager::currencyString(amount));
    }

    void moneyFieldShowsAnAmountItAccepts()
    {
        auto* step = qobject_cast<HabitCreationStep2VC*>(pick(Predefined::sugar));
        // Set directly on the step's template before the dialog opens.
        step->habitTemplate()->dailySpentMoney = 12.5;
        step->onButtonSpendingsPressed();
        // 12.5 is shown with two decimals, a form the dialog itself accepts, so OK is enabled from
        // the start.
        QCOMPARE(dialog()->text(), QStringLiteral("12.50"));
        QVERIFY(dialog()->isOkEnabled());
    }

    void currencyButtonFollowsTheSegment()
    {
        auto* step = qobject_cast<HabitCreationStep2VC*>(pick(Predefined::alcohol));
        QVERIFY(!step->isCurrencyButtonHidden());
        // The visible currency button sits at offset 4; once hidden for the time segment it moves
        // to -24.
        QCOMPARE(step->currencyButtonTopConstraint(), 4);
        QCOMPARE(step->currencyAnimationDuration(), 0); // the first fill is not animated
        Haptics::shared().clear();
        // Switching the segment taps once and animates the currency button over 250 ms.
        step->onSementControllChange(HabitCreationStep2VC::time);
        QCOMPARE(Haptics::shared().played(), QList<Haptics::Feedback>{Haptics::light});
        QVERIFY(step->isCurrencyButtonHidden());
        QCOMPARE(step->currencyButtonTopConstraint(), -24);
        QCOMPARE(step->currencyAnimationDuration(), 250);
        // With no daily time the title reads 0 minutes, joined by a no-break space.
        QCOMPARE(step->spendingsTitle(), QStringLiteral("0\u00A0minutes"));
        step->onSementControllChange(HabitCreationStep2VC::money);
        QVERIFY(!step->isCurrencyButtonHidden());
        QCOMPARE(step->currencyAnimationDuration(), 250);

        step->onChangeCurrencyButtonPressed();
        auto* codes = qobject_cast<CurrencyPickerModel*>(harness->alert()->contentObject());
        QVERIFY(codes);
        QCOMPARE(codes->selectedCode(), QStringLiteral("USD"));
        // The picker's row is looked up by code, so the test does not depend on the list's order.
        codes->setSelectedRow(int(codes->codes().indexOf(QStringLiteral("EUR"))));
        QVERIFY(harness->answerAlert(QStringLiteral("Save")));
        // Saving writes the user's currency preference; the step's titles follow it, and this
        // redraw is not animated.
        QCOMPARE(Preferences::userCurrency(), QStringLiteral("EUR"));
        QCOMPARE(step->currencyTitle(), QStringLiteral("EUR"));
        QVERIFY2(step->spendingsTitle().contains(QStringLiteral("€")), qPrintable(step->spendingsTitle()));
        QCOMPARE(step->currencyAnimationDuration(), 0);
    }

    void lastUseCannotBeInTheFuture()
    {
        auto* step2 = qobject_cast<HabitCreationStep2VC*>(pick(Predefined::tv));
        // Next on the cost step opens the last-use step on the same template.
        step2->onNextButtonPressed();
        auto* step = harness->top<HabitCreationStep3VC>();
        QVERIFY(step);
        // A new template's last use defaults to the clock's now.
        QCOMPARE(step->habitTemplate()->lastUsedDate, now);
        step->onTimestampButtonPressed();
        QCOMPARE(step->datePickerSheet(), harness->alert());
        auto* wheels = qobject_cast<DateWheelPicker*>(harness->alert()->contentObject());
        QVERIFY(wheels);
        QVERIFY(wheels->withTime());
        // Every wheel holds the bound: a later year, month, day, hour or minute than now.
        const QDateTime local = now.toLocalTime();
        wheels->setYear(local.date().year() + 1);
        // A later year is pulled back to now with seconds dropped: the wheels work at minute
        // precision.
        QCOMPARE(wheels->value(), QDateTime(local.date(), QTime(local.time().hour(), local.time().minute())));
        wheels->setHour(23);
        QCOMPARE(wheels->hour(), local.time().hour());
        wheels->setDay(31);
        QCOMPARE(wheels->day(), local.date().day());
        // An earlier moment is taken, and the sheet's title follows it.
        wheels->setMonth(3);
        wheels->setDay(5);
        wheels->setHour(16);
        wheels->setMinute(7);
        // Built in local time like the wheels' value; its weekday is what the title check below
        // looks for.
        const QDateTime chosen(QDate(2026, 3, 5), QTime(16, 7));
        QCOMPARE(harness->alert()->attributedTitle(),
                 ActionSheet::sheetTitle(DateFormats::string(chosen, DateFormats::Template::WeekdayLong)));
        QVERIFY(harness->alert()->attributedTitle().contains(QStringLiteral("Thursday")));
        QVERIFY(harness->answerAlert(QStringLiteral("Save")));
        QCOMPARE(step->habitTemplate()->lastUsedDate, chosen);
        // Once saved, the button title shows the long date with time.
        QCOMPARE(step->timestampTitle(), DateFormats::string(chosen, DateFormats::Template::LongWithTime));
    }

    void savingCreatesTheEditedHabit_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("spending");
        QTest::addColumn<int>("reasons");
        // Expected reasons: none for a custom habit, three for each of these templates.
        QTest::newRow("custom, time") << int(Predefined::custom) << int(SpendingType::time) << 0;
        QTest::newRow("smoking, money") << int(Predefined::smoking) << int(SpendingType::money) << 3;
        QTest::newRow("porn, changed to money") << int(Predefined::porn) << int(SpendingType::money) << 3;
    }

    void savingCreatesTheEditedHabit()
    {
        QFETCH(int, kind);
        QFETCH(int, spending);
        QFETCH(int, reasons);
        QSignalSpy created(&NotificationCenter::defaultCenter(), &NotificationCenter::habitCreatedPosted);
        ViewController* first = pick(Predefined(kind));
        // Only a custom template opens on step 1, where a name and an icon are chosen before Next.
        if (auto* step1 = qobject_cast<HabitCreationStep1VC*>(first)) {
            step1->onNameButtonPressed();
            dialog()->setText(QStringLiteral("Late Nights"));
            QVERIFY(harness->answerAlert(QStringLiteral("Save")));
            step1->onTargetImageTapped();
            // The icon is looked up by name, so the index does not depend on the icon list's
            // order.
            harness->top<IconSelectionVC>()->selectItem(int(IconSelectionVC::icons().indexOf(QStringLiteral("habit-napping"))));
            ScreenHarness::settle();
            step1->onNextButtonPressed();
        }
        auto* step2 = harness->top<HabitCreationStep2VC>();
        QVERIFY(step2);
        // The step's template, read again after the save to compare with the stored habit.
        const std::shared_ptr<HabitTemplate> edited = step2->habitTemplate();
        // The segment is switched only when the template's starting segment differs from the
        // row's, so the call's haptic and animation happen only then.
        if (step2->selectedSegment() != spending)
            step2->onSementControllChange(spending);
        step2->onButtonSpendingsPressed();
        if (spending == int(SpendingType::time)) {
            auto* picker = qobject_cast<TimeIntervalPicker*>(harness->alert()->contentObject());
            QVERIFY(picker);
            // 120 minutes, stored as 7200 seconds.
            picker->setMinutesValue(120);
        } else {
            // A comma decimal, stored as 7.25.
            dialog()->setText(QStringLiteral("7,25"));
        }
        QVERIFY(harness->answerAlert(QStringLiteral("Save")));
        step2->onNextButtonPressed();
        auto* step3 = harness->top<HabitCreationStep3VC>();
        step3->onTimestampButtonPressed();
        // Day 1 of the current month is never later than now, so the wheels keep it.
        qobject_cast<DateWheelPicker*>(harness->alert()->contentObject())->setDay(1);
        QVERIFY(harness->answerAlert(QStringLiteral("Save")));
        const QDateTime lastUse = edited->lastUsedDate;
        QCOMPARE(lastUse.date().day(), 1);

        step3->onSaveButtonPressed();
        step3->onSaveButtonPressed(); // a second click saves nothing more
        ScreenHarness::settle();
        QVERIFY(harness->top<MainVC>());
        QCOMPARE(created.count(), 1);
        QCOMPARE(storedHabits(), 0); // not yet: the list fades the card in once the wizard is gone
        // QTRY polls until the delayed creation has run; waiting one more delay afterwards shows
        // that no second habit follows.
        QTRY_COMPARE(storedHabits(), 1);
        QTest::qWait(PendingHabitCreation::delayMsecs);
        QCOMPARE(storedHabits(), 1);

        Habit* habit = Habit::fetchHabits().constFirst();
        QCOMPARE(habit->name(), edited->name);
        QCOMPARE(habit->namedIcon(), kind == int(Predefined::custom) ? QStringLiteral("habit-napping")
                                                                      : HabitTemplate::iconName(Predefined(kind)));
        // A new habit gets habitColor1 and, on an empty list, position 1.
        QCOMPARE(habit->namedColor(), QStringLiteral("habitColor1"));
        QCOMPARE(habit->position(), qint16(1));
        QCOMPARE(habit->preferredSpendingType(), qint16(spending));
        QCOMPARE(habit->dailySpentTime(), spending == int(SpendingType::time) ? 7200.0 : 0.0);
        QCOMPARE(habit->dailySpentMoney(), spending == int(SpendingType::money) ? 7.25 : 0.0);
        QCOMPARE(habit->lastUseDateOnCreation(), lastUse);
        // 45 goals and 4 affirmations for every kind in the table; only the reasons depend on the
        // template.
        QCOMPARE(habit->goals().size(), size_t(45));
        QCOMPARE(habit->affirmations().size(), size_t(4));
        QCOMPARE(int(habit->reasons().size()), reasons);
        if (kind == int(Predefined::custom))
            QCOMPARE(habit->name(), QStringLiteral("Late Nights"));
        // The list shows it at once.
        QCOMPARE(harness->top<MainVC>()->habitsInOrder().constFirst(), habit);
    }

    void quittingBeforeTheHabitIsCreated()
    {
        // Schedules a creation directly, skipping the wizard, with the list as the screen that
        // receives the new habit.
        auto habitTemplate = std::make_shared<HabitTemplate>(Predefined::coffee);
        habitTemplate->dailySpentMoney = 2.5;
        PendingHabitCreation::schedule(habitTemplate, openList());
        QCOMPARE(storedHabits(), 0);
        // Quits the event loop at once, long before the delay, yet the habit is stored by the time
        // exec returns.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        QCOMPARE(storedHabits(), 1);
        // It is in the store, not only in memory.
        TestEnvironment::relaunch();
        const QList<Habit*> stored = Habit::fetchHabits();
        QCOMPARE(int(stored.size()), 1);
        QCOMPARE(stored.constFirst()->dailySpentMoney(), 2.5);
    }

    void storeThatRefusesTheHabit()
    {
        MainVC* list = openList();
        sqlite3* db = nullptr;
        // Opens the same store file with a separate connection and adds a trigger that aborts
        // every Goal insert, so the habit's save fails partway through.
        QCOMPARE(sqlite3_open(QFile::encodeName(harness->environment().storePath()).constData(), &db), SQLITE_OK);
        sqlite3_exec(db, "CREATE TRIGGER refuse BEFORE INSERT ON Goal BEGIN SELECT RAISE(ABORT, 'no'); END",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
        PendingHabitCreation* pending =
            PendingHabitCreation::schedule(std::make_shared<HabitTemplate>(Predefined::sugar), list);
        // The finished signal's first argument tells whether the creation succeeded.
        QSignalSpy finished(pending, &PendingHabitCreation::finished);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        // The user is told, and nothing of the habit stays.
        QVERIFY(harness->alert());
        QCOMPARE(harness->alert()->title(), QStringLiteral("Habit not saved"));
        // The failure ends with an error haptic.
        QCOMPARE(Haptics::shared().played().constLast(), Haptics::error);
        QCOMPARE(storedHabits(), 0);
        ObjectContext& context = CoreDataStack::shared().context();
        // No goal, reason or affirmation of the failed habit is left behind, and the context holds
        // no pending changes.
        QCOMPARE(context.objects(EntityKind::Goal).size(), size_t(0));
        QCOMPARE(context.objects(EntityKind::Reason).size(), size_t(0));
        QCOMPARE(context.objects(EntityKind::Affirmation).size(), size_t(0));
        QVERIFY(!context.hasChanges());
    }
};

// QTEST_MAIN builds the application object that the harness and its timers need and runs every
// private slot as a test.
QTEST_MAIN(TestWizard)
#include "tst_wizard.moc"
