/*
 * Drives the habit list's rendered QML view the way a desktop user would, with synthetic key
 * presses, mouse clicks and accessibility actions, and checks scrolling, focus, opening a habit
 * and the card menu. Before each case, init seeds eight habits, opens the root screen through
 * ScreenHarness, loads the MainVC's view source into a new engine and a 390 by 600 window, and
 * waits until the list reports eight rows; cleanup tears these down again. Most cases reach a card
 * through tabToFirstCard. An opened habit is read back from MainVC::selectedRow, where -1 means
 * nothing was opened.
 */
#include "Clock.h"
#include "CoreDataStack.h"
#include "IconProvider.h"
#include "Localization.h"
#include "MainVC.h"
#include "Preferences.h"
#include "QmlModules.h"
#include "QuickTestSupport.h"
#include "ScreenHarness.h"
#include "StoreFixture.h"

#include <QAccessible>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

// The habit list's view driven from the keyboard, as a desktop user does it.
class TestHabitListView : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenHarness> harness;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QObject> view;
    // Non-owning pointer taken from harness->top in init; cleanup does not clear it, so use it
    // only between init and cleanup.
    MainVC* list = nullptr;

    // Tab walks the controls in order (the quote card's close button comes first).
    QQuickItem* tabToFirstCard()
    {
        // Five presses bound the search, so a view whose cards never take focus yields null
        // instead of looping forever; a focused item counts as a card when it carries a valid
        // "cell" property.
        for (int presses = 0; presses < 5; ++presses) {
            QTest::keyClick(window.get(), Qt::Key_Tab);
            QQuickItem* focused = window->activeFocusItem();
            if (focused && focused->property("cell").isValid())
                return focused;
        }
        return nullptr;
    }
    // Looked up by object name on every call rather than cached, because init builds a new window
    // content for each case.
    QQuickItem* listView() const { return QuickTestSupport::findItem(window->contentItem(), QStringLiteral("habitList")); }
    // Flickable scroll offset, 0 at the top; the scroll cases compare its readings before and
    // after a key.
    qreal contentY() const { return listView()->property("contentY").toReal(); }

private slots:
    void initTestCase()
    {
        QmlModules::import();
        // Must run before any QML is loaded, because the style is fixed once the first control is
        // created.
        QQuickStyle::setStyle(QStringLiteral("Material"));
    }

    void init()
    {
        harness = std::make_unique<ScreenHarness>();
        Localization::configure(QLocale(QStringLiteral("en_US")));
        // Set before the root opens, so the list starts in its discovered state.
        Preferences::setDidUserDiscoverHabitOverviewScreen(true);
        for (int i = 1; i <= 8; ++i) {
            Habit* habit = StoreFixture::habit(CoreDataStack::shared().context(),
                                               QStringLiteral("Habit %1").arg(i), qint16(i));
            // Habit i was last used i days ago, so the eight habits all have different ages.
            habit->setLastUseDateOnCreation(Clock::now().addDays(-i));
        }
        // Saved before openRoot so that the list's fetch finds all eight habits.
        CoreDataStack::shared().saveContext();
        harness->openRoot();
        list = harness->top<MainVC>();
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The engine takes ownership of the provider, so the raw new is not deleted here.
        engine->addImageProvider(QStringLiteral("icons"), new IconProvider);
        window = std::make_unique<QQuickWindow>();
        // The eight cards must overflow this height, because the scroll cases expect End to move
        // contentY by more than 100.
        window->resize(390, 600);
        QString error;
        view = QuickTestSupport::showView(*engine, *window, list->viewSource(), list, &error);
        QVERIFY2(view, qPrintable(error));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Key clicks go to the active focus item; without this, the first keys would reach no item
        // in the view.
        qobject_cast<QQuickItem*>(view.get())->forceActiveFocus();
        // Polls until the delegates are created and their count matches the eight seeded habits.
        QTRY_VERIFY(listView()->property("count").toInt() == 8);
    }

    void cleanup()
    {
        // Torn down from the view outwards: the view's items live in the window and were made by
        // the engine, and the harness, which supplied list, goes last.
        view.reset();
        window.reset();
        engine.reset();
        harness.reset();
    }

    void keysScrollTheList_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("fromEnd");
        QTest::addColumn<bool>("moves");
        // A row with moves set expects contentY to shift by more than 20; "up at the top" expects
        // no change, since the list cannot scroll above 0.
        QTest::newRow("down") << int(Qt::Key_Down) << false << true;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << false << true;
        QTest::newRow("end") << int(Qt::Key_End) << false << true;
        QTest::newRow("up at the top") << int(Qt::Key_Up) << false << false;
        QTest::newRow("up from the end") << int(Qt::Key_Up) << true << true;
        QTest::newRow("page up from the end") << int(Qt::Key_PageUp) << true << true;
        QTest::newRow("home from the end") << int(Qt::Key_Home) << true << true;
    }

    void keysScrollTheList()
    {
        QFETCH(int, key);
        QFETCH(bool, fromEnd);
        QFETCH(bool, moves);
        // Rows marked fromEnd first scroll to the bottom, so that Up, PageUp and Home have room to
        // move.
        if (fromEnd) {
            const qreal top = contentY();
            QTest::keyClick(window.get(), Qt::Key_End);
            QTRY_VERIFY(contentY() > top + 100);
            // Without this wait, "before" could be read while the End animation is still running,
            // and a move would be seen even for no key.
            QTest::qWait(250); // let the scroll come to rest
        }
        const qreal before = contentY();
        QTest::keyClick(window.get(), Qt::Key(key));
        if (moves) {
            QTRY_VERIFY(qAbs(contentY() - before) > 20);
        } else {
            // The absence of motion cannot be polled for, so a fixed wait gives any animation time
            // to start before the comparison.
            QTest::qWait(250);
            QCOMPARE(contentY(), before);
        }
    }

    void tabFocusesACardAndReturnOpensIt()
    {
        QQuickItem* focused = tabToFirstCard();
        QVERIFY(focused);
        // The card delegate's row, which Return must hand to the list as its selection.
        const int row = focused->property("index").toInt();
        QTest::keyClick(window.get(), Qt::Key_Return);
        QCOMPARE(list->selectedRow(), row);
    }

    void menuKeyOpensTheCardMenu()
    {
        QQuickItem* card = tabToFirstCard();
        QVERIFY(card);
        // Shift+F10 is the usual desktop shortcut for a context menu.
        QTest::keyClick(window.get(), Qt::Key_F10, Qt::ShiftModifier);
        QObject* menu = view->findChild<QObject*>(QStringLiteral("habitMenu"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        // The card stays raised while its menu is open and drops again once Escape closes it.
        QVERIFY(card->property("lifted").toBool());
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("opened").toBool());
        QVERIFY(!card->property("lifted").toBool());
    }

    // A screen reader meets a card as one button named after the habit, its counter, goal
    // and progress, with one child: the button of its menu.
    void cardIsOneAccessibleElementWithItsMenuButton()
    {
        QQuickItem* card = tabToFirstCard();
        QVERIFY(card);
        QAccessibleInterface* element = QAccessible::queryAccessibleInterface(card);
        QVERIFY(element);
        QCOMPARE(element->role(), QAccessible::Button);
        QObject* cell = card->property("cell").value<QObject*>();
        const QString title = cell->property("title").toString();
        const QString name = element->text(QAccessible::Name);
        // The name opens with the habit's title and the abstinence phrase; the goal part follows
        // later in the text.
        QVERIFY2(name.startsWith(title + QStringLiteral(", without it for ")), qPrintable(name));
        QVERIFY2(name.contains(QStringLiteral(", current goal ")), qPrintable(name));
        // The accessible name is exactly the cell's accessibleText, so the wording comes from the
        // cell.
        QCOMPARE(name, cell->property("accessibleText").toString());
        QCOMPARE(element->childCount(), 1);
        QAccessibleInterface* more = element->child(0);
        QCOMPARE(more->role(), QAccessible::Button);
        QCOMPARE(more->text(QAccessible::Name), QStringLiteral("Actions for ") + title);

        // Its press action opens the menu, not the habit; an action chosen by its own press
        // action closes the menu.
        more->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QObject* menu = view->findChild<QObject*>(QStringLiteral("habitMenu"));
        QTRY_VERIFY(menu->property("opened").toBool());
        // -1 shows that pressing the menu button did not open the habit.
        QCOMPARE(list->selectedRow(), -1);
        QQuickItem* action = nullptr;
        // The menu is a QML object, so its itemAt is reached through the meta-object; row 0 is the
        // first action.
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, action), Q_ARG(int, 0));
        QVERIFY(action);
        QAccessibleInterface* choice = QAccessible::queryAccessibleInterface(action);
        QCOMPARE(choice->text(QAccessible::Name), QStringLiteral("New diary entry"));
        choice->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!menu->property("opened").toBool());

        // Pressing the card itself opens the habit.
        element->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Checked directly after the press action, with no wait; the selection must already be set
        // when doAction returns.
        QCOMPARE(list->selectedRow(), card->property("index").toInt());
    }

    // The menu button shows on hover and focus only, so the card stays calm; clicked, it
    // opens the menu rather than the habit.
    void menuButtonShowsOnFocusAndOpensTheMenu()
    {
        // Until then no card shows one (a card makes it the first time it is wanted).
        QQuickItem* first = QuickTestSupport::findItem(window->contentItem(), QStringLiteral("habitMenuButton"));
        // Passes both when no menu button exists yet and when one exists but is hidden.
        QVERIFY(!first || !first->isVisible());
        QQuickItem* card = tabToFirstCard();
        QVERIFY(card);
        QQuickItem* more = QuickTestSupport::findItem(card, QStringLiteral("habitMenuButton"));
        QVERIFY(more);
        // Waits for the fade-in to finish, since the opacity must reach exactly 1.
        QTRY_VERIFY(more->isVisible() && more->opacity() == 1);
        // Clicks the button's centre, mapped into scene coordinates because QTest takes window
        // positions.
        QTest::mouseClick(window.get(), Qt::LeftButton, {},
                          more->mapToScene(QPointF(more->width() / 2, more->height() / 2)).toPoint());
        QObject* menu = view->findChild<QObject*>(QStringLiteral("habitMenu"));
        QTRY_VERIFY(menu->property("opened").toBool());
        QCOMPARE(list->selectedRow(), -1);
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("opened").toBool());
    }
};

QTEST_MAIN(TestHabitListView)
#include "tst_habitlistview.moc"
