/*
 * Drives the habit settings screen through a screen harness, with the clock pinned and the locale
 * set to US English. The screen is reached either as the last of a habit's tabs or pushed from the
 * list. Each test builds a saved habit, opens the screen, activates one table row by key and
 * answers the picker, sheet or dialog that row brings up. It then checks the stored habit, that
 * the context holds no unsaved change, and what the tabs, the navigation bar, the rows and the
 * list card now show. A fresh harness per test, made in init and dropped in cleanup, keeps screens
 * from carrying over between tests.
 */
#include "AlertController.h"
#include "Clock.h"
#include "ColorSelectionVC.h"
#include "CoreDataStack.h"
#include "HabitCell.h"
#include "HabitSettingsVC.h"
#include "HabitTabsBarController.h"
#include "Haptics.h"
#include "IconSelectionVC.h"
#include "Localization.h"
#include "MainVC.h"
#include "MoneyManager.h"
#include "NamedColors.h"
#include "NavigationController.h"
#include "NotificationCenter.h"
#include "Preferences.h"
#include "ScreenHarness.h"
#include "StoreFixture.h"
#include "TableContents.h"
#include "TextInputDialog.h"
#include "TimeIntervalPicker.h"

#include <QSignalSpy>
#include <QTest>

using namespace StoreFixture;

namespace {
// Fixed moment handed to Clock in init; creation dates and the time since the start are counted
// from it.
const QDateTime now(QDate(2026, 12, 13), QTime(14, 37), Qt::LocalTime);
}

// The habit's settings: as the last tab and pushed from the list; every row's action stores
// the change, announces it in order, and the tabs and the list card follow.
class TestHabitSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenHarness> harness;
    // Every fixture and every check for unsaved changes goes through this one shared context.
    ObjectContext& context() { return CoreDataStack::shared().context(); }

    // Sets a known colour, icon and counter type, and a start three days before now. It then
    // saves, so the context starts clean and a later hasChanges() of false shows that the screen's
    // own action saved.
    Habit* makeHabit(const QString& name = QStringLiteral("Smoking"))
    {
        Habit* h = habit(context(), name, 1);
        h->setNamedColor(QStringLiteral("habitColor5"));
        h->setNamedIcon(QStringLiteral("habit-smoking"));
        h->setCounterType(300);
        h->setLastUseDateOnCreation(now.addDays(-3));
        CoreDataStack::shared().saveContext();
        return h;
    }
    MainVC* openList()
    {
        harness->openRoot();
        return harness->top<MainVC>();
    }
    // Opens the habit's tabs through the list's segue, passing the habit in a QVariant. After
    // settling, it reads the tabs controller off the top of the list's navigation stack; the cast
    // gives null if something else is on top.
    HabitTabsBarController* openTabs(Habit* h)
    {
        MainVC* list = openList();
        list->performSegue(QLatin1String(MainVC::habitTabsSegue), QVariant::fromValue(h));
        ScreenHarness::settle();
        return qobject_cast<HabitTabsBarController*>(list->navigationController()->topViewController());
    }
    // Selects the last tab whatever the tab count, and casts it to the settings screen, giving
    // null if that tab is of another type.
    HabitSettingsVC* settingsTab(HabitTabsBarController* tabs)
    {
        tabs->setSelectedIndex(int(tabs->viewControllers().size()) - 1);
        ScreenHarness::settle();
        return qobject_cast<HabitSettingsVC*>(tabs->selectedViewController());
    }
    // Text dialog inside the current alert, or null when no alert is up or its content is another
    // object, such as the time picker.
    TextInputDialog* dialog() const
    {
        AlertController* alert = harness->alert();
        return alert ? qobject_cast<TextInputDialog*>(alert->contentObject()) : nullptr;
    }
    // A missing row yields a marker string, so the compare fails with a readable value instead of
    // dereferencing null.
    static QString detail(HabitSettingsVC* screen, const char* key)
    {
        const TableRow* row = screen->contents()->row(QLatin1String(key));
        return row ? row->detail : QStringLiteral("<no row>");
    }

private slots:
    // Each test gets a new harness, en_US for both the app's strings and Qt's number formatting,
    // the pinned clock and an empty haptics log. Notification permission is marked as already
    // requested, and the currency is set to US dollars.
    void init()
    {
        harness = std::make_unique<ScreenHarness>();
        Localization::configure(QLocale(QStringLiteral("en_US")));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        Clock::setNow(now);
        Preferences::setNotificationPermissionRequested(true);
        Preferences::setUserCurrency(QStringLiteral("USD"));
        Haptics::shared().clear();
    }
    void cleanup() { harness.reset(); }

    // Seven rows in a fixed order across the sections, with money and time under the fourth
    // section's title. The 5400 s of time reads as 1 hour, 30 minutes, joined by no-break spaces
    // (U+00A0).
    void lastTabShowsTheRows()
    {
        Habit* h = makeHabit();
        h->setDailySpentMoney(4.5);
        h->setDailySpentTime(5400);
        CoreDataStack::shared().saveContext();
        HabitSettingsVC* settings = settingsTab(openTabs(h));
        QVERIFY(settings);
        QCOMPARE(settings->habit(), h);
        QCOMPARE(settings->title(), QStringLiteral("Settings"));
        // The screen takes its tint from the habit's own colour, habitColor5 from makeHabit.
        QCOMPARE(settings->tintColor(), NamedColors::shared().color(QStringLiteral("habitColor5")));
        const QList<TableSection>& sections = settings->contents()->tableSections();
        QStringList keys;
        for (const TableSection& section : sections)
            for (const TableRow& row : section.rows)
                keys << row.key;
        QCOMPARE(keys, (QStringList{"icon", "color", "name", "counterType", "affirmations", "money", "time"}));
        QCOMPARE(sections[3].title, QStringLiteral("Daily spendings"));
        QVERIFY(!sections[1].footer.isEmpty());
        const TableRow* icon = settings->contents()->row(QStringLiteral("icon"));
        QCOMPARE(icon->icon, QStringLiteral("habit-smoking"));
        QCOMPARE(icon->iconColor, settings->tintColor());
        // The icon and the colour are shown, not written: screen readers hear their names.
        QCOMPARE(icon->spokenDetail, QStringLiteral("Cigarette"));
        QCOMPARE(settings->contents()->row(QStringLiteral("color"))->spokenDetail, QStringLiteral("Emerald"));
        QCOMPARE(detail(settings, "name"), QStringLiteral("Smoking"));
        QCOMPARE(detail(settings, "counterType"), Localization::text("label.timertype.abstinence"));
        QCOMPARE(detail(settings, "money"), MoneyManager::currencyString(4.5));
        QCOMPARE(detail(settings, "time"), QStringLiteral("1\u00A0hour, 30\u00A0minutes"));
    }

    // Picking a colour closes the picker and saves. In the same pass it restyles the tab bar, the
    // navigation bar, the screen and its icon row, and posts two notifications in a set order.
    void colourChangeRestylesTheTabsAtOnce()
    {
        Habit* h = makeHabit();
        HabitTabsBarController* tabs = openTabs(h);
        HabitSettingsVC* settings = settingsTab(tabs);
        // Spy made after opening, so only the notifications from the colour change are counted.
        QSignalSpy posted(&NotificationCenter::defaultCenter(), &NotificationCenter::posted);
        settings->contents()->activate(QStringLiteral("color"));
        auto* picker = harness->top<ColorSelectionVC>();
        QVERIFY(picker);
        // The log holds only the light tap from opening the picker; nothing earlier in this test
        // played one.
        QCOMPARE(Haptics::shared().played(), QList<Haptics::Feedback>{Haptics::light});
        // Index 8 is the ninth entry of ColorSelectionVC::colors(), which runs habitColor1 to
        // habitColor21, so habitColor9 is stored.
        picker->selectItem(8);
        ScreenHarness::settle();
        QVERIFY(!harness->top<ColorSelectionVC>());
        const QColor nine = NamedColors::shared().color(QStringLiteral("habitColor9"));
        QCOMPARE(h->namedColor(), QStringLiteral("habitColor9"));
        QVERIFY(!context().hasChanges());
        QCOMPARE(tabs->selectedTintColor(), nine);
        QCOMPARE(tabs->navigationController()->barTintColor(), nine);
        QCOMPARE(settings->tintColor(), nine);
        QCOMPARE(settings->contents()->row(QStringLiteral("icon"))->iconColor, nine);
        QCOMPARE(settings->contents()->row(QStringLiteral("color"))->spokenDetail, QStringLiteral("Azure"));
        // The settings notification comes first, then the general habit one.
        QCOMPARE(posted.size(), 2);
        QCOMPARE(posted[0][0].toString(), QStringLiteral("habitSettingsUpdated"));
        QCOMPARE(posted[1][0].toString(), QStringLiteral("habitUpdated"));
    }

    // Closing either picker leaves the habit untouched; only a selection stores a change.
    void closingAPickerChangesNothing()
    {
        Habit* h = makeHabit();
        HabitSettingsVC* settings = settingsTab(openTabs(h));
        settings->contents()->activate(QStringLiteral("icon"));
        auto* icons = harness->top<IconSelectionVC>();
        QVERIFY(icons);
        QCOMPARE(icons->iconsColor(), settings->tintColor());
        // Each picker marks what the habit has now.
        QCOMPARE(icons->currentIcon(), QStringLiteral("habit-smoking"));
        icons->onCloseButtonPressed();
        settings->contents()->activate(QStringLiteral("color"));
        QCOMPARE(harness->top<ColorSelectionVC>()->currentColor(), QStringLiteral("habitColor5"));
        harness->top<ColorSelectionVC>()->onCloseButtonPressed();
        ScreenHarness::settle();
        QCOMPARE(h->namedIcon(), QStringLiteral("habit-smoking"));
        QCOMPARE(h->namedColor(), QStringLiteral("habitColor5"));

        settings->contents()->activate(QStringLiteral("icon"));
        // The second icon in the picker's list, expected to be habit-alcohol; the icon row shows
        // it at once.
        harness->top<IconSelectionVC>()->selectItem(1);
        ScreenHarness::settle();
        QCOMPARE(h->namedIcon(), QStringLiteral("habit-alcohol"));
        QCOMPARE(settings->contents()->row(QStringLiteral("icon"))->icon, QStringLiteral("habit-alcohol"));
    }

    // Needs no screen: the static list must hold 21 names, and each must resolve in NamedColors,
    // with the failing name shown in the message.
    void colourPickerOffersTheHabitColours()
    {
        const QStringList& colors = ColorSelectionVC::colors();
        QCOMPARE(colors.size(), 21);
        QCOMPARE(colors.constFirst(), QStringLiteral("habitColor1"));
        QCOMPARE(colors.constLast(), QStringLiteral("habitColor21"));
        for (const QString& name : colors)
            QVERIFY2(NamedColors::exists(name), qPrintable(name));
    }

    // Choosing the remaining option on the Counter sheet stores 200 and saves. A list card set up
    // afresh from the habit shows the same label as the row.
    void counterTypeSwitchesTheListCard()
    {
        Habit* h = makeHabit();
        HabitSettingsVC* settings = settingsTab(openTabs(h));
        settings->contents()->activate(QStringLiteral("counterType"));
        AlertController* sheet = harness->alert();
        QVERIFY(sheet);
        QVERIFY(sheet->isActionSheet());
        QCOMPARE(sheet->title(), QStringLiteral("Counter"));
        QVERIFY(harness->answerAlert(Localization::text("label.timertype.remaining")));
        QCOMPARE(h->counterType(), qint16(200));
        QVERIFY(!context().hasChanges());
        QCOMPARE(detail(settings, "counterType"), Localization::text("label.timertype.remaining"));
        HabitCell card;
        card.setup(h);
        QCOMPARE(card.counterTypeText(), Localization::text("label.timertype.remaining"));

        settings->contents()->activate(QStringLiteral("counterType"));
        // Cancel on the sheet keeps the stored value.
        QVERIFY(harness->answerAlert(QStringLiteral("Cancel")));
        QCOMPARE(h->counterType(), qint16(200));
    }

    // Surrounding spaces are trimmed before storing, and an empty name disables OK and leaves the
    // old name.
    void nameDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<QString>("stored");
        QTest::newRow("a new name") << "Cigarettes" << true << "Cigarettes";
        QTest::newRow("spaces around it") << "  Cigars " << true << "Cigars";
        QTest::newRow("empty") << "" << false << "Smoking";
    }

    // The dialog opens with the current name fully selected, capitalising words and tinted in the
    // habit colour. When OK is disabled the test answers Cancel after Save, and no alert may
    // remain afterwards. The habit, the tabs' title and the row must all end with the same name.
    void nameDialog()
    {
        QFETCH(QString, typed);
        QFETCH(bool, okEnabled);
        QFETCH(QString, stored);
        Habit* h = makeHabit();
        HabitTabsBarController* tabs = openTabs(h);
        HabitSettingsVC* settings = settingsTab(tabs);
        settings->contents()->activate(QStringLiteral("name"));
        QVERIFY(dialog());
        QCOMPARE(dialog()->text(), QStringLiteral("Smoking"));
        QVERIFY(dialog()->selectsAllOnShow());
        QCOMPARE(dialog()->capitalization(), int(TextInputDialog::words));
        QCOMPARE(QColor(dialog()->tintColor()), settings->tintColor());
        dialog()->setText(typed);
        QCOMPARE(dialog()->isOkEnabled(), okEnabled);
        harness->answerAlert(QStringLiteral("Save"));
        if (!okEnabled)
            harness->answerAlert(QStringLiteral("Cancel"));
        QVERIFY(!harness->alert());
        QCOMPARE(h->name(), stored);
        QCOMPARE(tabs->title(), stored);
        QCOMPARE(detail(settings, "name"), stored);
    }

    // Both a point and a comma are taken as the decimal separator under en_US; a whole number is
    // stored as is.
    void dailyMoney_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::newRow("point") << "12.50" << 12.5;
        QTest::newRow("comma") << "7,25" << 7.25;
        QTest::newRow("whole") << "3" << 3.0;
    }

    // The stored 4.5 is prefilled with two decimals over a decimal keypad; after Save the amount
    // is stored, saved and shown in the row as currency.
    void dailyMoney()
    {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        Habit* h = makeHabit();
        h->setDailySpentMoney(4.5);
        CoreDataStack::shared().saveContext();
        HabitSettingsVC* settings = settingsTab(openTabs(h));
        settings->contents()->activate(QStringLiteral("money"));
        QVERIFY(dialog());
        QCOMPARE(dialog()->text(), QStringLiteral("4.50"));
        QVERIFY(dialog()->hasDecimalKeypad());
        dialog()->setText(typed);
        QVERIFY(harness->answerAlert(QStringLiteral("Save")));
        QCOMPARE(h->dailySpentMoney(), stored);
        QVERIFY(!context().hasChanges());
        QCOMPARE(detail(settings, "money"), MoneyManager::currencyString(stored));
    }

    // The picker works in minutes and the habit stores seconds: 135 minutes become 8100 s, shown
    // as 2 hours, 15 minutes.
    void dailyTime()
    {
        Habit* h = makeHabit();
        HabitSettingsVC* settings = settingsTab(openTabs(h));
        settings->contents()->activate(QStringLiteral("time"));
        auto* picker = qobject_cast<TimeIntervalPicker*>(harness->alert()->contentObject());
        QVERIFY(picker);
        picker->setMinutesValue(135);
        QVERIFY(harness->answerAlert(QStringLiteral("Save")));
        QCOMPARE(h->dailySpentTime(), 135 * 60.0);
        QVERIFY(!context().hasChanges());
        QCOMPARE(detail(settings, "time"), QStringLiteral("2\u00A0hours, 15\u00A0minutes"));
    }

    // Opened from the list's first row, the screen is titled with the habit's name and its back
    // button shows the summary title. It tints the list's navigation bar in the habit colour while
    // shown, and the bar's earlier colour returns once it is popped.
    void pushedFromTheListMenu()
    {
        Habit* h = makeHabit(QStringLiteral("Sugar"));
        Preferences::setSummaryTitle(QStringLiteral("My habits"));
        MainVC* list = openList();
        const QColor barBefore = list->navigationController()->barTintColor();
        list->openHabitSettings(0);
        ScreenHarness::settle();
        auto* settings = harness->top<HabitSettingsVC>();
        QVERIFY(settings);
        QCOMPARE(settings->habit(), h);
        QCOMPARE(settings->title(), QStringLiteral("Sugar"));
        QCOMPARE(settings->backButtonTitle(), QStringLiteral("My habits"));
        QCOMPARE(list->navigationController()->barTintColor(), settings->tintColor());
        QVERIFY(Haptics::shared().played().contains(Haptics::light));
        // The bar follows a colour chosen here at once.
        settings->colorChanged(QStringLiteral("habitColor2"));
        QCOMPARE(list->navigationController()->barTintColor(),
                 NamedColors::shared().color(QStringLiteral("habitColor2")));
        // Titled with the habit's name, the screen follows a new one.
        settings->contents()->activate(QStringLiteral("name"));
        dialog()->setText(QStringLiteral("Candy"));
        QVERIFY(harness->answerAlert(QStringLiteral("Save")));
        QCOMPARE(settings->title(), QStringLiteral("Candy"));
        list->navigationController()->popViewController();
        ScreenHarness::settle();
        QCOMPARE(harness->top<MainVC>(), list);
        QCOMPARE(list->navigationController()->barTintColor(), barBefore);
    }

    void deletedHabitTakesTheScreenAway()
    {
        Habit* h = makeHabit();
        MainVC* list = openList();
        list->openHabitSettings(0);
        ScreenHarness::settle();
        QVERIFY(harness->top<HabitSettingsVC>());
        // Deleting the open habit and saving is enough to pop the settings screen back to the
        // list.
        context().deleteObject(h);
        CoreDataStack::shared().saveContext();
        ScreenHarness::settle();
        QCOMPARE(harness->top<MainVC>(), list);
    }
};

QTEST_MAIN(TestHabitSettings)
#include "tst_habitsettings.moc"
