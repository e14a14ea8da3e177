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

#include <QQmlComponent>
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
    MainVC* list = nullptr;

    // Tab walks the controls in order (the quote card's close button comes first).
    QQuickItem* tabToFirstCard()
    {
        for (int presses = 0; presses < 5; ++presses) {
            QTest::keyClick(window.get(), Qt::Key_Tab);
            QQuickItem* focused = window->activeFocusItem();
            if (focused && focused->property("cell").isValid())
                return focused;
        }
        return nullptr;
    }
    QQuickItem* listView() const { return QuickTestSupport::findItem(window->contentItem(), QStringLiteral("habitList")); }
    qreal contentY() const { return listView()->property("contentY").toReal(); }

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
        Preferences::setDidUserDiscoverHabitOverviewScreen(true);
        for (int i = 1; i <= 8; ++i) {
            Habit* habit = StoreFixture::habit(CoreDataStack::shared().context(),
                                               QStringLiteral("Habit %1").arg(i), qint16(i));
            habit->setLastUseDateOnCreation(Clock::now().addDays(-i));
        }
        CoreDataStack::shared().saveContext();
        harness->openRoot();
        list = harness->top<MainVC>();
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->addImageProvider(QStringLiteral("icons"), new IconProvider);
        window = std::make_unique<QQuickWindow>();
        window->resize(390, 600);
        QQmlComponent component(engine.get(), list->viewSource());
        view.reset(component.createWithInitialProperties(
            {{QStringLiteral("controller"), QVariant::fromValue<QObject*>(list)}}));
        QVERIFY2(view, qPrintable(component.errorString()));
        auto* item = qobject_cast<QQuickItem*>(view.get());
        item->setParentItem(window->contentItem());
        item->setSize(window->size());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        item->forceActiveFocus();
        QTRY_VERIFY(listView()->property("count").toInt() == 8);
    }

    void cleanup()
    {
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
        if (fromEnd) {
            const qreal top = contentY();
            QTest::keyClick(window.get(), Qt::Key_End);
            QTRY_VERIFY(contentY() > top + 100);
            QTest::qWait(250); // let the scroll come to rest
        }
        const qreal before = contentY();
        QTest::keyClick(window.get(), Qt::Key(key));
        if (moves) {
            QTRY_VERIFY(qAbs(contentY() - before) > 20);
        } else {
            QTest::qWait(250);
            QCOMPARE(contentY(), before);
        }
    }

    void tabFocusesACardAndReturnOpensIt()
    {
        QQuickItem* focused = tabToFirstCard();
        QVERIFY(focused);
        const int row = focused->property("index").toInt();
        QTest::keyClick(window.get(), Qt::Key_Return);
        QCOMPARE(list->selectedRow(), row);
    }

    void menuKeyOpensTheCardMenu()
    {
        QQuickItem* card = tabToFirstCard();
        QVERIFY(card);
        QTest::keyClick(window.get(), Qt::Key_F10, Qt::ShiftModifier);
        QObject* menu = view->findChild<QObject*>(QStringLiteral("habitMenu"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        QVERIFY(card->property("lifted").toBool());
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("opened").toBool());
        QVERIFY(!card->property("lifted").toBool());
    }
};

QTEST_MAIN(TestHabitListView)
#include "tst_habitlistview.moc"
