/*
 * Drives the date wheel sheet and the money input dialog from key clicks and a synthesized wheel
 * event, inside a real QQuickWindow that hosts ShellView.qml bound to a fresh WindowShell. Each
 * test gets its own shell, engine, window and view from init, and cleanup drops them in reverse
 * order. The helpers present a dialog through the shell's root view controller and then poll until
 * the QML side shows it. wheels() finds the visible Tumblers and sorts them left to right, so
 * tests index them as day, month, year, hour, minute and, for a 12-hour locale, the period. Each
 * test sets its locale before opening the sheet.
 */
#include "ActionSheet.h"
#include "AlertController.h"
#include "AlertDialog.h"
#include "DateWheelPicker.h"
#include "IconProvider.h"
#include "Localization.h"
#include "QmlModules.h"
#include "QuickTestSupport.h"
#include "TextInputDialog.h"
#include "WindowShell.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

// The wizard's dialogs and wheels from the keyboard and the mouse wheel, as a desktop user
// works them: in a real window, through the shell's presenter.
class TestPickerKeys : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowShell> shell;
    // Holds the import path and the icon image provider that the view's QML resolves against.
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    // Drawn as a child of the window's content item, but owned here, so cleanup decides when it
    // goes.
    std::unique_ptr<QObject> view;

    // Sets both Qt's default locale and the app's Localization, so QLocale-based formatting and
    // the app's own strings agree.
    void useLocale(const char* name)
    {
        QLocale::setDefault(QLocale(QLatin1String(name)));
        Localization::configure(QLocale(QLatin1String(name)));
    }
    // The wheels of the sheet on show, left to right.
    QList<QQuickItem*> wheels() const
    {
        QList<QQuickItem*> found;
        // A generic lambda cannot name itself, so it takes itself as `self` to recurse over the
        // item tree.
        const auto visit = [&](auto&& self, QQuickItem* item) -> void {
            if (item->inherits("QQuickTumbler") && item->isVisible())
                found << item;
            const QList<QQuickItem*> children = item->childItems();
            for (QQuickItem* child : children)
                self(self, child);
        };
        visit(visit, window->contentItem());
        // Sorts by scene x, so index 0 is the leftmost wheel whatever order the items were created
        // in.
        std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene({}).x() < b->mapToScene({}).x();
        });
        return found;
    }
    // Sends each character as its own key click to whichever item has active focus.
    void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(window.get(), c.toLatin1());
    }
    QQuickItem* textField() const
    {
        return QuickTestSupport::findItem(window->contentItem(), QStringLiteral("textInputField"));
    }
    DateWheelPicker* openDateSheet(const QDateTime& value, const QDateTime& maximum)
    {
        AlertController* sheet = ActionSheet::showDatePicker(shell->rootViewController(), QStringLiteral("When"),
                                                             QStringLiteral("Save"), value, true, maximum, {});
        auto* picker = qobject_cast<DateWheelPicker*>(sheet->contentObject());
        // QTRY_VERIFY returns from the enclosing function on failure, which would not compile in a
        // function returning a pointer, so it runs inside a void lambda. The check is 5 or more
        // because a 24-hour locale shows five wheels and a 12-hour locale shows six.
        [&] { QTRY_VERIFY(wheels().size() >= 5); }();
        return picker;
    }
    TextInputDialog* openMoneyDialog(TextInputResult* result)
    {
        // The result callback writes through `result`, so the caller's TextInputResult must
        // outlive the dialog.
        auto* dialog = new TextInputDialog(QStringLiteral("Money"), QString(), QStringLiteral("Cancel"),
                                           QStringLiteral("Save"), TextValidationRule::money(),
                                           [](TextInputDialog& d) { AlertDialog::configureMoneyField(d, 0); },
                                           [result](const TextInputResult& r) { *result = r; });
        shell->rootViewController()->present(AlertDialog::alert(dialog));
        // Typing only reaches the field once it has active focus, so this waits for that rather
        // than for the field just existing.
        [&] { QTRY_VERIFY(textField() && textField()->hasActiveFocus()); }();
        return dialog;
    }

private slots:
    void initTestCase()
    {
        QmlModules::import();
        QQuickStyle::setStyle(QStringLiteral("Material"));
    }

    // The shell exists before the view, because the view receives it as its initial `shell`
    // property.
    void init()
    {
        useLocale("en_US");
        shell = std::make_unique<WindowShell>();
        shell->setRootViewController(new ViewController);
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->addImageProvider(QStringLiteral("icons"), new IconProvider);
        window = std::make_unique<QQuickWindow>();
        window->resize(390, 760);
        QQmlComponent component(engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Shell/ShellView.qml")));
        view.reset(component.createWithInitialProperties(
            {{QStringLiteral("shell"), QVariant::fromValue<QObject*>(shell.get())}}));
        // A null view means the QML failed to load; the component's error string explains why.
        QVERIFY2(view, qPrintable(component.errorString()));
        auto* item = qobject_cast<QQuickItem*>(view.get());
        item->setParentItem(window->contentItem());
        item->setSize(window->size());
        window->show();
        // Key clicks are only delivered to an exposed window.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // Teardown runs view, then window, then engine, then shell, so the QML objects go before the
    // engine and shell they refer to.
    void cleanup()
    {
        view.reset();
        window.reset();
        engine.reset();
        shell.reset();
    }

    void moneyFieldTakesBothDecimalMarks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("confirms");
        QTest::newRow("comma") << "12,50" << "12,50" << true;
        QTest::newRow("point") << "12.50" << "12.50" << true;
        // The letters and the comma after the first decimal point never reach the text, leaving
        // 12.50.
        QTest::newRow("letters and a second mark are not typed") << "1a2.5,0x" << "12.50" << true;
        // With a single decimal digit, the test expects Return to leave the dialog open.
        QTest::newRow("one decimal: Return refused") << "12.5" << "12.5" << false;
    }

    void moneyFieldTakesBothDecimalMarks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, confirms);
        TextInputResult result;
        // The sentinel shows whether the result callback ran at all.
        result.text = QStringLiteral("untouched");
        TextInputDialog* dialog = openMoneyDialog(&result);
        type(typed);
        QCOMPARE(dialog->text(), kept);
        QTest::keyClick(window.get(), Qt::Key_Return);
        if (confirms) {
            // The field vanishing means the dialog was dismissed.
            QTRY_VERIFY(!textField());
            QCOMPARE(result.kind, TextInputResult::Kind::ok);
            QCOMPARE(result.text, kept);
        } else {
            // The short wait gives a wrongful close a chance to happen before the field is
            // checked.
            QTest::qWait(50);
            QVERIFY(textField());
            QCOMPARE(result.text, QStringLiteral("untouched"));
            // Escape cancels the dialog.
            QTest::keyClick(window.get(), Qt::Key_Escape);
            QTRY_VERIFY(!textField());
            QCOMPARE(result.kind, TextInputResult::Kind::cancel);
        }
    }

    void wheelsFollowTheLocaleClock_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("wheelCount");
        QTest::addColumn<QString>("hourTitles");
        QTest::newRow("English: 12 hours and AM/PM") << "en_US" << 6 << "12,1,2,3,4,5,6,7,8,9,10,11";
        QTest::newRow("German: 24 hours") << "de_DE" << 5 << "00,01,02,03,04,05,06,07,08,09,10,11,12,13,14,15,16,17,18,19,20,21,22,23";
    }

    void wheelsFollowTheLocaleClock()
    {
        QFETCH(QString, locale);
        QFETCH(int, wheelCount);
        QFETCH(QString, hourTitles);
        useLocale(qPrintable(locale));
        DateWheelPicker* picker = openDateSheet(QDateTime(QDate(2025, 6, 10), QTime(15, 20)), {});
        const QList<QQuickItem*> all = wheels();
        QCOMPARE(int(all.size()), wheelCount);
        // Index 3 is the hour, after day, month and year.
        QQuickItem* hour = all[3];
        QCOMPARE(hour->property("titles").toStringList().join(QLatin1Char(',')), hourTitles);
        // For 15:20 the English titles put "3" at index 3 (12, 1, 2, 3), while the German titles
        // put "15" at index 15.
        QCOMPARE(hour->property("currentIndex").toInt(), locale == "en_US" ? 3 : 15);
        if (wheelCount == 6) {
            // After noon: the period wheel says PM; turning it to AM keeps the hour on the clock.
            QQuickItem* period = all[5];
            // Index 1 is PM.
            QCOMPARE(period->property("currentIndex").toInt(), 1);
            period->forceActiveFocus(Qt::TabFocusReason);
            // Up moves the period wheel to AM, and the hour keeps its clock face: 15 becomes 3.
            QTest::keyClick(window.get(), Qt::Key_Up);
            QCOMPARE(picker->hour(), 3);
        }
    }

    void wheelsFromKeysAndMouseWheel()
    {
        useLocale("de_DE");
        DateWheelPicker* picker = openDateSheet(QDateTime(QDate(2025, 6, 10), QTime(15, 20)), {});
        const QList<QQuickItem*> all = wheels(); // day, month, year, hour, minute
        // The hour starts at 15; Down moves one row, so it becomes 16.
        all[3]->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window.get(), Qt::Key_Down);
        QCOMPARE(picker->hour(), 16);
        // Tab moves to the next wheel; typed digits go to their row.
        QTest::keyClick(window.get(), Qt::Key_Tab);
        QVERIFY(all[4]->hasActiveFocus());
        type(QStringLiteral("45"));
        QCOMPARE(picker->minute(), 45);
        all[2]->forceActiveFocus(Qt::TabFocusReason);
        // The wait is longer than the wheel's typing window, so "2019" is read as a fresh number.
        QTest::qWait(1100); // a pause starts a new number
        type(QStringLiteral("2019"));
        QCOMPARE(picker->year(), 2019);
        // One notch of the mouse wheel turns one row.
        const QPointF centre = all[0]->mapToScene(QPointF(all[0]->width() / 2, all[0]->height() / 2));
        // An angle delta of -120 is one standard notch scrolling down, which moves the day from 10
        // to 11.
        QWheelEvent notch(centre, window->mapToGlobal(centre.toPoint()), {}, QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window.get(), &notch);
        QCOMPARE(picker->day(), 11);
        // The picker's value changes right away, but the wheel's zero-based index (10 for day 11)
        // is polled until it settles.
        QTRY_COMPARE(all[0]->property("currentIndex").toInt(), 10);
    }

    void wheelsHoldTheLatestMoment()
    {
        useLocale("de_DE");
        const QDateTime latest(QDate(2025, 6, 10), QTime(15, 20));
        // Value and maximum are the same moment, so every wheel already sits at the limit.
        DateWheelPicker* picker = openDateSheet(latest, latest);
        const QList<QQuickItem*> all = wheels();
        // Each wheel turned past the latest moment turns back to it.
        for (const int index : {0, 1, 2, 3, 4}) {
            all[index]->forceActiveFocus(Qt::TabFocusReason);
            // End asks for the wheel's last row, which lies past the limit, so the picker stays on
            // `latest` and the wheel returns to its selected row.
            QTest::keyClick(window.get(), Qt::Key_End);
            QCOMPARE(picker->value(), latest);
            QTRY_COMPARE(all[index]->property("currentIndex").toInt(),
                         all[index]->property("selected").toInt());
        }
        // Return saves from the sheet.
        QTest::keyClick(window.get(), Qt::Key_Return);
        // Saving dismisses the sheet, so no wheels remain and nothing is presented.
        QTRY_VERIFY(wheels().isEmpty());
        QVERIFY(!shell->rootViewController()->presentedViewController());
    }
};

QTEST_MAIN(TestPickerKeys)
#include "tst_pickerkeys.moc"
