/*
 * Checks navigation into a habit and back out in the rendered window. In init, one habit is
 * seeded, the root NavigationController's view is shown in a 390 by 700 window, and
 * openHabitFromTheKeyboard opens the habit before any case runs. Each case then leaves the habit
 * and expects a MainVC back on top. cleanup fails a case if QuickTestSupport collected any QML
 * warning after setup.
 */
#include "Clock.h"
#include "CoreDataStack.h"
#include "HabitTabsBarController.h"
#include "IconProvider.h"
#include "Localization.h"
#include "MainVC.h"
#include "NavigationController.h"
#include "OverviewCardCalendarCell.h"
#include "Preferences.h"
#include "QmlModules.h"
#include "QuickTestSupport.h"
#include "ScreenHarness.h"
#include "StoreFixture.h"
#include "TabOverviewVC.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

// Into a habit and back out, in the rendered window, as a desktop user does it: Return on a
// card opens the habit, Escape, Alt+Left and the mouse's back button return to the list.
class TestHabitNavigation : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenHarness> harness;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QObject> view;
    NavigationController* navigation = nullptr;

    // The habit is open exactly when its tabs controller is on top of the navigation stack.
    bool showsHabit() const { return qobject_cast<HabitTabsBarController*>(navigation->topViewController()); }

    void openHabitFromTheKeyboard()
    {
        // Tabs until a focused item carries a "cell" property, then presses Return on it; the loop
        // also stops once the habit shows, and gives up after five presses.
        for (int presses = 0; presses < 5 && !showsHabit(); ++presses) {
            QTest::keyClick(window.get(), Qt::Key_Tab);
            QQuickItem* focused = window->activeFocusItem();
            if (focused && focused->property("cell").isValid())
                QTest::keyClick(window.get(), Qt::Key_Return);
        }
        QTRY_VERIFY(showsHabit());
        // The controller change comes first; this waits until the overview page is also rendered.
        QTRY_VERIFY(QuickTestSupport::findItem(window->contentItem(), QStringLiteral("overviewPage")));
    }

private slots:
    void initTestCase()
    {
        QmlModules::import();
        QQuickStyle::setStyle(QStringLiteral("Material"));
    }

    void init()
    {
        harness = std::make_unique<ScreenHarness>();
        Localization::configure(QLocale(QStringLiteral("en_US")));
        // Marked as already asked, so that opening the habit does not also present the
        // notification permission screen over the tabs.
        Preferences::setNotificationPermissionRequested(true);
        Habit* habit = StoreFixture::habit(CoreDataStack::shared().context(), QStringLiteral("Coffee"), 1);
        habit->setLastUseDateOnCreation(Clock::now().addDays(-70));
        CoreDataStack::shared().saveContext();
        // The cast yields null if the root is not a NavigationController, and the QVERIFY then
        // stops the case.
        navigation = qobject_cast<NavigationController*>(harness->openRoot());
        QVERIFY(navigation);
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->addImageProvider(QStringLiteral("icons"), new IconProvider);
        window = std::make_unique<QQuickWindow>();
        window->resize(390, 700);
        QString error;
        view = QuickTestSupport::showView(*engine, *window, navigation->viewSource(), navigation, &error);
        QVERIFY2(view, qPrintable(error));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Cleared here so that only warnings from opening the habit and from the case itself fail
        // it.
        QuickTestSupport::clearWarnings();
        openHabitFromTheKeyboard();
    }

    void cleanup()
    {
        // Checked before teardown, so warnings raised while destroying the view are not counted.
        QVERIFY2(QuickTestSupport::warnings().isEmpty(),
                 qPrintable(QuickTestSupport::warnings().join(QLatin1Char('\n'))));
        view.reset();
        window.reset();
        engine.reset();
        harness.reset();
    }

    void backToTheList_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("alt+left") << int(Qt::Key_Left) << int(Qt::AltModifier);
        // A key of 0 selects the mouse branch below.
        QTest::newRow("mouse back button") << 0 << 0;
    }

    void backToTheList()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        if (key)
            QTest::keyClick(window.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        else
            QTest::mouseClick(window.get(), Qt::BackButton, {}, QPoint(195, 400));
        QTRY_VERIFY(qobject_cast<MainVC*>(navigation->topViewController()));
    }

    void calendarPagesWithTheKeyboard()
    {
        auto* tabs = qobject_cast<HabitTabsBarController*>(navigation->topViewController());
        // The first tab is the overview, which owns the calendar shown in the grid.
        OverviewCardCalendarCell* calendar = qobject_cast<TabOverviewVC*>(tabs->viewControllers().constFirst())->calendarCell();
        const QDate month = calendar->month();
        QQuickItem* grid = QuickTestSupport::findItem(window->contentItem(), QStringLiteral("calendarGrid"));
        QVERIFY(grid);
        // The grid needs active focus, or PageUp and PageDown would go elsewhere.
        grid->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window.get(), Qt::Key_PageUp);
        QCOMPARE(calendar->month(), month.addMonths(-1));
        QTest::keyClick(window.get(), Qt::Key_PageDown);
        QCOMPARE(calendar->month(), month);
        // Escape still leaves from inside the calendar.
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QTRY_VERIFY(qobject_cast<MainVC*>(navigation->topViewController()));
    }
};

QTEST_MAIN(TestHabitNavigation)
#include "tst_habitnavigation.moc"
