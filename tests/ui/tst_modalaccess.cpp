/*
 * Runs the whole app scene over a store seeded with one habit. It then opens a sheet, an alert, a
 * menu or the store-unavailable dialog and walks the accessibility tree down from the window to
 * see what a screen reader can reach. init builds a fresh TestEnvironment, seeds and saves the
 * store, then creates the SceneDelegate and waits for its window. cleanup destroys the scene
 * before the environment and fails on any QML warning. Further tests check that closing an alert
 * gives the screen back, that a habit added on top is read first, and that a toast is read as an
 * alert over each layer.
 */
#include "AlertController.h"
#include "CoreDataStack.h"
#include "Habit.h"
#include "Localization.h"
#include "MainVC.h"
#include "NavigationController.h"
#include "Preferences.h"
#include "QmlModules.h"
#include "QuickTestSupport.h"
#include "SceneDelegate.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"
#include "WindowShell.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

// While a sheet, an alert, a menu or a dialog is open, a screen reader finds only that layer:
// what lies beneath is neither read nor pressed, as it can be neither seen nor clicked.
class TestModalAccess : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // Reset before env in cleanup, so the scene is gone before the environment it started in is
    // torn down.
    std::unique_ptr<SceneDelegate> scene;

    // Depth-first and parents first. An invisible interface is dropped together with everything
    // beneath it, so a covered screen vanishes whole if its container reports invisible. Null
    // interfaces are skipped, and the depth cap bounds the recursion.
    static void reachable(QAccessibleInterface* iface, QList<QAccessibleInterface*>& found, int depth = 0)
    {
        if (!iface || depth > 80 || iface->state().invisible)
            return;
        found << iface;
        for (int i = 0; i < iface->childCount(); ++i)
            reachable(iface->child(i), found, depth + 1);
    }
    // Objects, so a covered item can be looked for by pointer even when its name is empty.
    QList<QObject*> reachableObjects() const
    {
        QList<QAccessibleInterface*> found;
        reachable(QAccessible::queryAccessibleInterface(scene->window()), found);
        QList<QObject*> objects;
        for (QAccessibleInterface* iface : std::as_const(found))
            objects << iface->object();
        return objects;
    }
    // Names in reading order; aHabitAddedAtTheTopIsReadFirst relies on that order.
    QStringList reachableNames() const
    {
        QList<QAccessibleInterface*> found;
        reachable(QAccessible::queryAccessibleInterface(scene->window()), found);
        QStringList names;
        for (QAccessibleInterface* iface : std::as_const(found))
            names << iface->text(QAccessible::Name);
        return names;
    }
    MainVC* list() const
    {
        auto* nav = qobject_cast<NavigationController*>(scene->shell()->rootViewController());
        // Null when the root is not a NavigationController; value(0) also gives null when its
        // stack is empty.
        return nav ? qobject_cast<MainVC*>(nav->viewControllers().value(0)) : nullptr;
    }
    QQuickItem* settingsButton() const
    {
        // Found by its localized accessible name, so this depends on the en_US locale set in init.
        return QuickTestSupport::findAccessible(scene->window()->contentItem(),
                                                Localization::text("accessibility.settings"));
    }

private slots:
    void initTestCase()
    {
        QmlModules::import();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QuickTestSupport::collectWarnings();
    }

    void init()
    {
        // Created before anything touches the store or the preferences, so the seeding below lands
        // in this test's own directories.
        env = std::make_unique<TestEnvironment>();
        Localization::configure(QLocale(QStringLiteral("en_US")));
        Preferences::setOnboardingShown(true);
        StoreFixture::habit(CoreDataStack::shared().context(), QStringLiteral("Late-night snacks"), 0);
        // Saved before the scene exists, so the scene starts with this habit already stored.
        CoreDataStack::shared().saveContext();
        // Cleared after seeding, so only warnings from the scene onward fail the test in cleanup.
        QuickTestSupport::clearWarnings();
        scene = std::make_unique<SceneDelegate>();
        scene->willConnect();
        QVERIFY(scene->window());
        QVERIFY(QTest::qWaitForWindowExposed(scene->window()));
    }

    void cleanup()
    {
        scene.reset();
        env.reset();
        QVERIFY2(QuickTestSupport::warnings().isEmpty(), qPrintable(QuickTestSupport::warnings().join(u'\n')));
    }

    void nothingBeneathAnOpenLayerIsReadOrPressed_data()
    {
        QTest::addColumn<QString>("layer");
        QTest::newRow("a sheet") << QStringLiteral("sheet");
        QTest::newRow("an alert") << QStringLiteral("alert");
        QTest::newRow("a menu") << QStringLiteral("menu");
        QTest::newRow("the store dialog") << QStringLiteral("store");
    }
    void nothingBeneathAnOpenLayerIsReadOrPressed()
    {
        QFETCH(QString, layer);
        const QString settings = Localization::text("accessibility.settings");
        // The settings button must first be reachable, so the test is sure the main screen is up
        // before a layer opens over it.
        QTRY_VERIFY(reachableNames().contains(settings));
        QQuickItem* button = settingsButton();
        QVERIFY(button);
        const QString alertTitle = QStringLiteral("Delete everything?");

        if (layer == QLatin1String("sheet")) {
            list()->onCreateHabitButtonPressed();
        } else if (layer == QLatin1String("alert")) {
            auto* alert = new AlertController(alertTitle, QString(), AlertController::alertStyle);
            alert->addAction(QStringLiteral("OK"), AlertAction::defaultStyle);
            list()->present(alert);
        } else if (layer == QLatin1String("menu")) {
            QQuickItem* page = QuickTestSupport::findItem(scene->window()->contentItem(), QStringLiteral("habitListPage"));
            QQuickItem* habitList = QuickTestSupport::findItem(scene->window()->contentItem(), QStringLiteral("habitList"));
            QVERIFY(page && habitList);
            QQuickItem* card = nullptr;
            // The list's first delegate may not exist yet, so itemAtIndex is retried until it
            // returns a card.
            QTRY_VERIFY(QMetaObject::invokeMethod(habitList, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, card), Q_ARG(int, 0)) && card);
            QMetaObject::invokeMethod(page, "openMenu", Q_ARG(QVariant, QVariant::fromValue<QObject*>(card)),
                                      Q_ARG(QVariant, false));
        } else {
            // The store dialog opens from this window property alone.
            scene->window()->setProperty("storeUnavailable", true);
        }
        // A fixed wait gives each layer time to open before the tree is read.
        QTest::qWait(400);

        const QStringList names = reachableNames();
        QVERIFY2(!reachableObjects().contains(button), qPrintable(names.join(u'|')));
        QVERIFY2(!names.contains(QStringLiteral("Late-night snacks")), qPrintable(names.join(u'|')));
        if (layer == QLatin1String("alert"))
            QVERIFY2(names.contains(alertTitle), qPrintable(names.join(u'|')));
        // Asked for directly, the button beneath says nothing and does nothing.
        QAccessibleInterface* covered = QAccessible::queryAccessibleInterface(button);
        QVERIFY(covered);
        // Asked for directly, the covered button reports invisible, has no name and offers no
        // action.
        QVERIFY(covered->state().invisible);
        QVERIFY(covered->text(QAccessible::Name).isEmpty());
        QVERIFY(!covered->actionInterface() || covered->actionInterface()->actionNames().isEmpty());
    }

    // Closed, the layer gives the screen beneath back to the screen reader.
    void closingTheLayerGivesTheScreenBack()
    {
        const QString settings = Localization::text("accessibility.settings");
        QTRY_VERIFY(reachableNames().contains(settings));
        auto* alert = new AlertController(QStringLiteral("Sure?"), QString(), AlertController::alertStyle);
        alert->addAction(QStringLiteral("OK"), AlertAction::defaultStyle);
        list()->present(alert);
        QTRY_VERIFY(!reachableNames().contains(settings));
        // Choosing the alert's only action, OK, closes it here; afterwards the settings button is
        // reachable again and can be pressed.
        alert->trigger(0);
        QTRY_VERIFY(reachableNames().contains(settings));
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(settingsButton());
        QVERIFY(button && button->actionInterface());
        QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    // A habit added at the top is read (and reached by Tab) first, as it is drawn first.
    void aHabitAddedAtTheTopIsReadFirst()
    {
        // Returns the prefix matched by the first reachable name that starts with either habit
        // name, or an empty string when none does.
        const auto firstOf = [this](const QStringList& prefixes) {
            for (const QString& name : reachableNames())
                for (const QString& prefix : prefixes)
                    if (name.startsWith(prefix))
                        return prefix;
            return QString();
        };
        const QStringList habits{QStringLiteral("Late-night snacks"), QStringLiteral("Doomscrolling")};
        QTRY_COMPARE(firstOf(habits), habits.at(0));
        StoreFixture::habit(CoreDataStack::shared().context(), habits.at(1), 5);
        CoreDataStack::shared().saveContext();
        // Waits until the list holds both habits; the new one must be first in the list's own
        // order before the reading order is checked.
        QTRY_VERIFY(list() && list()->habitsInOrder().size() == 2);
        QCOMPARE(list()->habitsInOrder().front()->name(), habits.at(1));
        QTRY_COMPARE(firstOf(habits), habits.at(1));
    }

    // A toast reaches screen readers as an alert while it shows, over a sheet or an alert too
    // (a refusal inside a sheet says why there), and is gone with it.
    void aToastIsReadAsAnAlert_data()
    {
        QTest::addColumn<QString>("layer");
        QTest::newRow("over the list") << QString();
        QTest::newRow("over a sheet") << QStringLiteral("sheet");
        QTest::newRow("over an alert") << QStringLiteral("alert");
    }
    void aToastIsReadAsAnAlert()
    {
        QFETCH(QString, layer);
        const QString text = QStringLiteral("Picture copied");
        // True when any reachable interface is an alert message whose name is exactly the toast's
        // text.
        const auto toastRead = [this, &text] {
            QList<QAccessibleInterface*> found;
            reachable(QAccessible::queryAccessibleInterface(scene->window()), found);
            for (QAccessibleInterface* iface : std::as_const(found))
                if (iface->role() == QAccessible::AlertMessage && iface->text(QAccessible::Name) == text)
                    return true;
            return false;
        };
        const QString settings = Localization::text("accessibility.settings");
        QTRY_VERIFY(reachableNames().contains(settings));
        if (layer == QLatin1String("sheet")) {
            list()->onCreateHabitButtonPressed();
        } else if (layer == QLatin1String("alert")) {
            auto* alert = new AlertController(QStringLiteral("Sure?"), QString(), AlertController::alertStyle);
            alert->addAction(QStringLiteral("OK"), AlertAction::defaultStyle);
            list()->present(alert);
        }
        // Over a sheet or an alert, the test first waits until the screen beneath has dropped out
        // of reading, so the toast is checked over an open layer.
        if (!layer.isEmpty())
            QTRY_VERIFY(!reachableNames().contains(settings));
        // Not read before it is shown, so the check after showToast sees the toast itself.
        QVERIFY(!toastRead());
        scene->shell()->showToast(text);
        QTRY_VERIFY(toastRead());
        // Drawn above the layer as well: in the popups' layer, over every popup there.
        QQuickItem* toast = QuickTestSupport::findItem(scene->window()->contentItem(), QStringLiteral("toast"));
        QVERIFY(toast);
        // While it shows, the toast sits in the popups' overlay, and every other child there has a
        // lower z.
        QQuickItem* overlay = toast->parentItem();
        QVERIFY(overlay && overlay->inherits("QQuickOverlay"));
        for (const QQuickItem* sibling : overlay->childItems())
            QVERIFY(sibling == toast || sibling->z() < toast->z());
        // The toast leaves on its own; within five seconds it is no longer read, and its parent
        // item is no longer the overlay.
        QTRY_VERIFY_WITH_TIMEOUT(!toastRead(), 5000);
        // Gone, it leaves the popups' layer as it found it.
        QVERIFY(toast->parentItem() && !toast->parentItem()->inherits("QQuickOverlay"));
    }
};

QTEST_MAIN(TestModalAccess)
#include "tst_modalaccess.moc"
