/*
 * Drives the app's view-controller shell without rendering: navigation stacks, modal
 * presentations, alerts, picker action sheets, bar buttons and tabs. initTestCase fills the shared
 * StoryboardRegistry once with three Screen factories and two segues out of ListVC. init then
 * builds a fresh WindowShell for each test, whose root is a NavigationController holding the
 * registry's initial "Main" screen titled "Habits", and clears the recorded haptics. cleanup drops
 * the shell. Each test acts through root and navigation and checks stack contents, presenting
 * links, callbacks and haptics. Screen records what its segues prepared and how often it appeared,
 * so tests can see those calls.
 */
#include "ActionSheet.h"
#include "AlertController.h"
#include "AlertDialog.h"
#include "BarButtonItem.h"
#include "CurrencyPickerModel.h"
#include "Clock.h"
#include "DateWheelPicker.h"
#include "DateFormats.h"
#include "Haptics.h"
#include "Localization.h"
#include "NavigationController.h"
#include "StoryboardRegistry.h"
#include "TabBarController.h"
#include "TextInputDialog.h"
#include "TimeIntervalPicker.h"
#include "WindowShell.h"

#include <QTest>

namespace {
// A screen that remembers what it was prepared with and when it appeared.
class Screen : public ViewController {
public:
    using ViewController::ViewController;
    // Written by the source screen's prepare onto the destination, so a test reads the segue's
    // sender from the screen that was shown.
    QVariant preparedSender;
    // Identifier of the last segue this screen prepared as its source; pushAndPop reads it from
    // root after performSegue.
    QString preparedSegue;
    // Counts viewDidAppear calls; tests compare against a value taken before the step, or against
    // 1 for a screen shown once.
    int appearances = 0;
    // Runs on the source screen; pushAndPop shows it runs before the check, with sender 42 landing
    // on DetailVC.
    void prepare(const Segue& segue) override
    {
        preparedSegue = segue.identifier;
        // Destinations that are not Screens are skipped, so nothing is recorded for them.
        if (auto* destination = dynamic_cast<Screen*>(segue.destination))
            destination->preparedSender = segue.sender;
    }
    void viewDidAppear() override { ++appearances; }
};
} // namespace

// The shell's stacks and dialogs, driven without rendering.
class TestShell : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowShell> shell;
    // Both pointers are set afresh by init for every test; after cleanup they point into the
    // destroyed shell until the next init.
    Screen* root = nullptr;
    NavigationController* navigation = nullptr;

private slots:
    void initTestCase()
    {
        // A fixed English locale, so localized texts such as the sheet's "Cancel" compare with
        // English literals.
        Localization::configure(QLocale(QStringLiteral("en_US")));
        auto& registry = StoryboardRegistry::shared();
        // The trailing true marks ListVC as the screen init gets back from
        // instantiateInitial("Main").
        registry.registerScreen("Main", "ListVC", [] { return new Screen; }, true);
        registry.registerScreen("Main", "DetailVC", [] { return new Screen; });
        registry.registerScreen("StandAloneControllers", "EditorVC", [] { return new Screen; });
        // A show segue pushes onto the sender's navigation stack, as pushAndPop checks.
        registry.registerSegue("ListVC", "toDetail", {"Main", "DetailVC", StoryboardRegistry::SegueKind::show});
        // A modal segue into another storyboard leaves the stack alone and adds to the shell's
        // presented list, as presentAndDismiss checks.
        registry.registerSegue("ListVC", "toEditor",
                               {"StandAloneControllers", "EditorVC", StoryboardRegistry::SegueKind::presentModally});
    }

    void init()
    {
        shell = std::make_unique<WindowShell>();
        // The static_cast holds because every registered factory builds a Screen.
        root = static_cast<Screen*>(StoryboardRegistry::shared().instantiateInitial("Main"));
        root->setTitle(QStringLiteral("Habits"));
        navigation = new NavigationController(root);
        shell->setRootViewController(navigation);
        // Cleared so each played() check sees only the haptics of its own test.
        Haptics::shared().clear();
    }
    // Destroying the shell between tests keeps presented controllers from one test out of the
    // next.
    void cleanup() { shell.reset(); }

    void pushAndPop()
    {
        // The sender 42 travels through root's prepare to the new screen's preparedSender.
        root->performSegue(QStringLiteral("toDetail"), 42);
        QCOMPARE(navigation->viewControllers().size(), 2);
        auto* detail = static_cast<Screen*>(navigation->topViewController());
        QCOMPARE(detail->identifier(), QStringLiteral("DetailVC"));
        QCOMPARE(root->preparedSegue, QStringLiteral("toDetail"));
        QCOMPARE(detail->preparedSender, QVariant(42));
        QCOMPARE(detail->navigationController(), navigation);
        // With no back title set, the back button shows the title of the screen below, here root's
        // "Habits".
        QCOMPARE(navigation->backTitleFor(detail), QStringLiteral("Habits"));
        root->setBackButtonTitle(QStringLiteral("Back"));
        // An explicit back button title on the screen below wins over its title.
        QCOMPARE(navigation->backTitleFor(detail), QStringLiteral("Back"));
        const int before = root->appearances;
        // Popping makes root appear again, which bumps its counter by exactly one.
        navigation->popViewController();
        QCOMPARE(navigation->topViewController(), root);
        QCOMPARE(root->appearances, before + 1);
        // Popping a one-element stack is ignored, so the stack never empties.
        navigation->popViewController(); // the root stays
        QCOMPARE(navigation->viewControllers().size(), 1);
    }

    void presentAndDismiss()
    {
        // The modal segue puts EditorVC on the shell's presented list and leaves the navigation
        // stack alone.
        root->performSegue(QStringLiteral("toEditor"));
        QCOMPARE(shell->presentedViewControllers().size(), 1);
        auto* editor = shell->topmostViewController();
        QCOMPARE(editor->identifier(), QStringLiteral("EditorVC"));
        QCOMPARE(editor->presentingViewController(), root);
        // The segue names no style, so the editor keeps automatic.
        QCOMPARE(editor->presentationStyle(), int(ViewController::automatic));
        // Presenting from the root again stacks on what is on top.
        auto* second = new Screen;
        // Root already presents the editor, so the new screen is presented by the editor, the
        // topmost one.
        root->present(second, ViewController::fullScreen);
        QCOMPARE(second->presentingViewController(), editor);
        bool completed = false;
        // Dismissing from root closes both presented screens; the completion has run by the time
        // dismiss returns, since the check follows without waiting.
        root->dismiss([&] { completed = true; });
        QVERIFY(completed);
        QVERIFY(shell->presentedViewControllers().isEmpty());
        QVERIFY(!root->presentedViewController());
    }

    // A wizard: a navigation stack presented over the list; any of its steps closes it all.
    void dismissFromInsidePresentedNavigation_data()
    {
        // Row 0 dismisses from the wizard's root screen, row 1 from a screen pushed onto it.
        QTest::addColumn<int>("step");
        QTest::newRow("first step") << 0;
        QTest::newRow("pushed step") << 1;
    }

    void dismissFromInsidePresentedNavigation()
    {
        QFETCH(int, step);
        auto* first = new Screen;
        auto* wizard = new NavigationController(first);
        root->present(wizard, ViewController::fullScreen);
        auto* second = new Screen;
        wizard->pushViewController(second);
        ViewController* caller = step == 0 ? static_cast<ViewController*>(first) : second;
        // Screens inside a presented navigation stack, pushed or not, report root as their
        // presenter.
        QCOMPARE(caller->presentingViewController(), root);

        bool completed = false;
        // Dismissing from any step removes the whole wizard, leaving the original navigation on
        // top.
        caller->dismiss([&] { completed = true; });
        QVERIFY(completed);
        QVERIFY(shell->presentedViewControllers().isEmpty());
        QVERIFY(!root->presentedViewController());
        QCOMPARE(shell->topmostViewController(), navigation);
    }

    void alertsAnswerThroughTheirActions()
    {
        auto* alert = new AlertController(QStringLiteral("Remove?"), QStringLiteral("Sure?"),
                                          AlertController::alertStyle);
        QString chosen;
        // The cancel action's handler is never run here; only the destructive one is triggered.
        alert->addAction(QStringLiteral("Cancel"), AlertAction::cancel, [&] { chosen = "cancel"; });
        AlertAction* remove = alert->addAction(QStringLiteral("Remove"), AlertAction::destructive,
                                               [&] { chosen = "remove"; });
        // Marking Remove as preferred is read back as index 1, since it was added second.
        alert->setPreferredAction(remove);
        root->present(alert);
        // An alert-style controller presents with the alert presentation style whatever present
        // was given.
        QCOMPARE(alert->presentationStyle(), int(ViewController::alert));
        QCOMPARE(alert->preferredActionIndex(), 1);
        // A disabled action ignores trigger: its handler does not run and the alert stays
        // presented.
        remove->setEnabled(false);
        alert->trigger(1);
        QVERIFY(chosen.isEmpty());
        QCOMPARE(shell->presentedViewControllers().size(), 1);
        remove->setEnabled(true);
        // Once enabled, the same trigger runs the handler and dismisses the alert.
        alert->trigger(1);
        QCOMPARE(chosen, QStringLiteral("remove"));
        QVERIFY(shell->presentedViewControllers().isEmpty());
    }

    void timeIntervalSheet_data()
    {
        // Initial seconds handed to the sheet, and what Save reports without moving the wheels.
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("saved");
        QTest::newRow("5400 s") << 5400.0 << 5400.0;
        QTest::newRow("0 s") << 0.0 << 0.0;
        // 1500 minutes is 90000 s, past 1439 minutes, so the picker starts from 0 and Save reports
        // 0; 5400 s, 90 minutes, comes back as given.
        QTest::newRow("above 1439 minutes") << 1500 * 60.0 << 0.0;
    }

    void timeIntervalSheet()
    {
        QFETCH(double, seconds);
        QFETCH(double, saved);
        std::optional<double> result;
        AlertController* sheet = ActionSheet::showTimeIntervalPicker(
            root, QStringLiteral("Time per day"), QStringLiteral("Save"), seconds,
            [&](double value) { result = value; });
        QVERIFY(sheet->isActionSheet());
        QCOMPARE(sheet->contentKind(), QStringLiteral("timeIntervalPicker"));
        // Showing the sheet plays one light haptic and nothing else.
        QCOMPARE(Haptics::shared().played(), QList<Haptics::Feedback>{Haptics::light});
        // Cancel is the last action, so action 0 is Save.
        QCOMPARE(sheet->actions().constLast()->title(), QStringLiteral("Cancel"));
        sheet->trigger(0);
        QCOMPARE(result, std::optional<double>(saved));
    }

    void currencySheet()
    {
        QString saved;
        AlertController* sheet = ActionSheet::showCurrencyPicker(
            root, QStringLiteral("Currency"), QStringLiteral("PLN"), [&](const QString& c) { saved = c; });
        // The sheet exposes its picker as contentObject; the cast gives the currency model behind
        // the wheel.
        auto* picker = qobject_cast<CurrencyPickerModel*>(sheet->contentObject());
        QCOMPARE(picker->selectedCode(), QStringLiteral("PLN"));
        // Rows follow the order of codes(), so choosing EUR is done by its index there.
        picker->setSelectedRow(int(picker->codes().indexOf(QStringLiteral("EUR"))));
        sheet->trigger(0);
        QCOMPARE(saved, QStringLiteral("EUR"));
        // An unknown code starts on the first row instead of stopping the app.
        AlertController* other = ActionSheet::showCurrencyPicker(root, QStringLiteral("Currency"),
                                                                 QStringLiteral("XXQ"), {});
        // An empty callback is accepted, since this sheet is never saved.
        QCOMPARE(qobject_cast<CurrencyPickerModel*>(other->contentObject())->selectedRow(), 0);
    }

    void dateSheet()
    {
        // Initial value on a leap day; latest is the maximum the wheels may reach.
        const QDateTime leapDay(QDate(2024, 2, 29), QTime(21, 45));
        const QDateTime latest(QDate(2026, 12, 13), QTime(12, 0));
        QDateTime saved;
        AlertController* sheet = ActionSheet::showDatePicker(
            root, QStringLiteral("Last time"), QStringLiteral("Save"), leapDay, true, latest,
            [&](const QDateTime& value) { saved = value; });
        QCOMPARE(sheet->contentKind(), QStringLiteral("dateTimePicker"));
        auto* picker = qobject_cast<DateWheelPicker*>(sheet->contentObject());
        picker->setYear(2025);
        // Moving to a year without 29 February clamps the day to 28.
        QCOMPARE(picker->day(), 28); // no 29 February in 2025
        picker->setYear(2026);
        picker->setMonth(12);
        // 31 December 2026 21:45 lies past the maximum, so the whole value, time included, is
        // pulled back to 13 December 12:00.
        picker->setDay(31);
        QCOMPARE(picker->value(), latest); // nothing after the maximum
        // After the clamp the day is 13 and the hour 12, so June and minute 5 give 13 June 2026
        // 12:05.
        picker->setMonth(6);
        picker->setMinute(5);
        sheet->trigger(0);
        QCOMPARE(saved, QDateTime(QDate(2026, 6, 13), QTime(12, 5)));

        // Date-only with no maximum and no callback; the value drops the 21:45 and starts at
        // midnight.
        AlertController* dateOnly = ActionSheet::showDatePicker(
            root, QStringLiteral("Birthday"), QStringLiteral("Save"), leapDay, false, {}, {});
        QCOMPARE(qobject_cast<DateWheelPicker*>(dateOnly->contentObject())->value(),
                 QDate(2024, 2, 29).startOfDay());
    }

    // The wheels count hours as the locale's date texts do, reach a century ahead without a
    // limit, and mark the months and days past a limit as not selectable.
    void dateWheelsFollowTheLocaleAndTheLimit_data()
    {
        // Locale set as the default before building each picker; hour style comes from it.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("twelveHour");
        QTest::newRow("American English: AM and PM") << "en_US" << true;
        QTest::newRow("German: 24 hours") << "de_DE" << false;
        QTest::newRow("English in Germany: 24 hours") << "en_DE" << false;
        // The C locale gives twelve-hour wheels, the same as en_US.
        QTest::newRow("C: read as American English") << "C" << true;
    }
    void dateWheelsFollowTheLocaleAndTheLimit()
    {
        QFETCH(QString, locale);
        QFETCH(bool, twelveHour);
        QLocale::setDefault(QLocale(locale));
        const QDateTime moment(QDate(2026, 12, 13), QTime(12, 0));
        DateWheelPicker open(moment, true);
        QCOMPARE(open.twelveHour(), twelveHour);
        // Cross-check with DateFormats: twelve-hour wheels exactly when a formatted date and time
        // shows the last day-period name.
        QCOMPARE(open.twelveHour(),
                 DateFormats::string(moment.toUTC(), DateFormats::Template::NumericWithTime)
                     .contains(open.dayPeriodNames().constLast()));
        // Without a maximum the last year is the current local year plus 100.
        QCOMPARE(open.firstYear() + open.yearCount() - 1, Clock::now().toLocalTime().date().year() + 100);
        QCOMPARE(open.selectableMonths(), 12);

        // A maximum of 13 December 2026 12:00 ends the years at 2026 and, in December, allows days
        // 1 to 13.
        DateWheelPicker limited(QDateTime(QDate(2026, 12, 1), QTime(9, 0)), true, moment);
        QCOMPARE(limited.firstYear() + limited.yearCount() - 1, 2026);
        QCOMPARE(limited.selectableMonths(), 12);
        QCOMPARE(limited.selectableDays(), 13);
        // June lies before the maximum's month, so all its 30 days stay selectable.
        limited.setMonth(6);
        QCOMPARE(limited.selectableDays(), 30);
        // A year before the maximum's allows all twelve months.
        limited.setYear(2025);
        QCOMPARE(limited.selectableMonths(), 12);
        // A maximum of 20 May with March shown: months January to May give 5, and March, before
        // May, keeps its 31 days.
        DateWheelPicker midYear(QDateTime(QDate(2026, 3, 1), QTime(9, 0)), false,
                                QDateTime(QDate(2026, 5, 20), QTime(9, 0)));
        QCOMPARE(midYear.selectableMonths(), 5);
        QCOMPARE(midYear.selectableDays(), 31);
        // Restores the default locale for the tests that follow.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }

    void textInputAlertFollowsItsRule()
    {
        std::optional<TextInputResult> result;
        auto* dialog = new TextInputDialog(QStringLiteral("Name"), QString(), QStringLiteral("Cancel"),
                                           QStringLiteral("Save"), TextValidationRule::nonEmpty(), {},
                                           [&](const TextInputResult& r) { result = r; });
        // The dialog becomes the content of an alert whose action 1 is its Save button, added
        // after Cancel.
        AlertController* alert = AlertDialog::alert(dialog);
        root->present(alert);
        AlertAction* ok = alert->actions().at(1);
        // The nonEmpty rule keeps Save disabled while the text is empty.
        QVERIFY(!ok->isEnabled());
        QCOMPARE(alert->preferredActionIndex(), 1);
        dialog->setText(QStringLiteral("Sugar"));
        QVERIFY(ok->isEnabled());
        // Return with valid text saves through the callback and closes the alert.
        QVERIFY(dialog->returnPressed());
        QCOMPARE(result->text, QStringLiteral("Sugar"));
        QVERIFY(shell->presentedViewControllers().isEmpty());
    }

    void genericErrorOnlyOnFailure()
    {
        // A success shows nothing and returns null.
        QVERIFY(!AlertDialog::showGenericErrorIfFailed(root, true));
        // A failure presents an alert with one action, tinted, and plays a light haptic.
        AlertController* alert = AlertDialog::showGenericErrorIfFailed(root, false);
        QVERIFY(alert);
        QCOMPARE(alert->title(), Localization::text("error.generic.title"));
        QCOMPARE(alert->actions().size(), 1);
        QVERIFY(alert->tintColor().isValid());
        QCOMPARE(Haptics::shared().played(), QList<Haptics::Feedback>{Haptics::light});
    }

    void barButtons()
    {
        int taps = 0;
        auto* add = new BarButtonItem({}, QStringLiteral("action-add"), [&] { ++taps; });
        // The flexible space counts as an item, so the toolbar holds two.
        root->setToolbarItems({BarButtonItem::flexibleSpaceItem(nullptr), add});
        QCOMPARE(root->toolbarItems().size(), 2);
        add->trigger();
        add->setEnabled(false);
        // A disabled item ignores trigger, leaving taps at 1.
        add->trigger();
        QCOMPARE(taps, 1);
        navigation->setToolbarHidden(true);
        QVERIFY(navigation->isToolbarHidden());
    }

    void tabsAndRootReplacement()
    {
        auto* tabs = new TabBarController;
        auto* first = new Screen;
        auto* second = new Screen;
        second->setTabTitle(QStringLiteral("Stats"));
        // Tab children learn their TabBarController once set.
        tabs->setViewControllers({first, second});
        root->present(tabs, ViewController::fullScreen);
        QCOMPARE(first->tabBarController(), tabs);
        // Selecting a tab makes its screen appear, counted once.
        tabs->setSelectedIndex(1);
        QCOMPARE(tabs->selectedViewController(), second);
        QCOMPARE(second->appearances, 1);
        // An out-of-range index is ignored; the selection stays at 1.
        tabs->setSelectedIndex(7);
        QCOMPARE(tabs->selectedIndex(), 1);

        auto* replacement = new Screen;
        // Passing true to setRootViewController turns on crossDissolve.
        shell->setRootViewController(replacement, true);
        QVERIFY(shell->crossDissolve());
        QCOMPARE(shell->rootViewController(), replacement);
        // What the old root presented leaves with it.
        QCOMPARE(shell->topmostViewController(), replacement);
    }
};

// A test main without a GUI application, as nothing here is rendered.
QTEST_GUILESS_MAIN(TestShell)
#include "tst_shell.moc"
