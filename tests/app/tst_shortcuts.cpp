/*
 * Data-driven Qt Test checks of the app's keyboard shortcuts in its real window. init gives every
 * test function a fresh environment with one seeded habit and an active window whose habit list
 * has loaded. arrange brings the window into a named situation, the key sequence is sent to the
 * window, and shown reduces whatever is on top to a string that is compared with the row's
 * expected value, then checked again after a pause. cleanup destroys the scene before the
 * environment and requires that no QML warning was collected.
 */
#include "AlertController.h"
#include "BarButtonItem.h"
#include "CoreDataStack.h"
#include "Localization.h"
#include "MainNavController.h"
#include "MainVC.h"
#include "Preferences.h"
#include "QmlModules.h"
#include "QuickTestSupport.h"
#include "SceneDelegate.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"
#include "WindowShell.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickStyle>
#include <QTest>

// The desktop's keys in the app's real window: Ctrl+N and Ctrl+, on the habit list only,
// Ctrl+W and Escape close the top sheet, alert or screen, Ctrl+Q closes the window as its
// close button does; none of them behind the privacy lock.
class TestShortcuts : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // Created in init and reset in cleanup, so every test function gets its own scene.
    std::unique_ptr<SceneDelegate> scene;

    MainNavController* nav() const
    {
        // Null when the root controller is of another type; list() checks this before using it.
        return qobject_cast<MainNavController*>(scene->shell()->rootViewController());
    }
    MainVC* list() const { return nav() ? qobject_cast<MainVC*>(nav()->viewControllers().value(0)) : nullptr; }

    // What the window shows on top: a presented screen or alert, else the top of the list's
    // stack; "closed" once the window is gone, with "locked" when the cover is on.
    QString shown() const
    {
        // Checked first, so once the window is hidden the controller stacks are not read at all.
        if (!scene->window()->isVisible())
            return QStringLiteral("closed");
        QString top;
        const QList<ViewController*> presented = scene->shell()->presentedViewControllers();
        if (!presented.isEmpty()) {
            // The last presented controller is the one on top; alerts are named "alert:" plus
            // their title, everything else by its identifier.
            ViewController* last = presented.last();
            top = last->isPresentedAsAlert() ? QStringLiteral("alert:") + last->property("title").toString()
                                             : last->identifier();
        } else {
            top = nav()->topViewController()->identifier();
        }
        // The lock marker is added to whatever lies beneath the cover, e.g. "DiaryEntryVC
        // (locked)".
        return nav()->isLocked() ? top + QStringLiteral(" (locked)") : top;
    }

    // The situations are matched by text: "list" matches no branch and leaves the list as it is,
    // "sheet locked" both opens a sheet and locks, and "locked" alone only locks over the list.
    void arrange(const QString& situation)
    {
        if (situation == QLatin1String("settings")) {
            list()->onSettingsButtonPressed();
        } else if (situation.startsWith(QLatin1String("sheet")) || situation == QLatin1String("typed")) {
            // Waits until the sheet is actually presented before anything is typed into it or the
            // lock is applied.
            list()->openDiaryEntry(0);
            QTRY_VERIFY(!scene->shell()->presentedViewControllers().isEmpty());
            if (situation == QLatin1String("typed"))
                QMetaObject::invokeMethod(scene->shell()->presentedViewControllers().last(), "textViewDidChange",
                                          Q_ARG(QString, QStringLiteral("Craving after lunch")));
        } else if (situation == QLatin1String("wizard")) {
            list()->onCreateHabitButtonPressed();
        } else if (situation == QLatin1String("alert")) {
            // An alert with a cancel and a default action, so the close keys can be seen to cancel
            // it.
            auto* alert = new AlertController(QStringLiteral("Sure?"), QString(), AlertController::alertStyle);
            alert->addAction(QStringLiteral("Cancel"), AlertAction::cancel);
            alert->addAction(QStringLiteral("OK"), AlertAction::defaultStyle);
            list()->present(alert);
        }
        if (situation == QLatin1String("locked") || situation.endsWith(QLatin1String("locked"))) {
            // Enabling the passcode and then moving the app to the background is what puts the
            // cover on.
            Preferences::setPassCodeEnabled(true);
            nav()->appMovedToBackground();
            QTRY_VERIFY(nav()->isLocked());
        }
        // Settled: animations done and the focus where the new screen put it.
        QTest::qWait(450);
    }

private slots:
    void initTestCase()
    {
        QmlModules::import();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QuickTestSupport::collectWarnings();
        // Ctrl+Q closes the test's window, not the test.
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }

    void init()
    {
        env = std::make_unique<TestEnvironment>();
        Localization::configure(QLocale(QStringLiteral("en_US")));
        Preferences::setOnboardingShown(true);
        StoreFixture::habit(CoreDataStack::shared().context(), QStringLiteral("Late-night snacks"), 0);
        CoreDataStack::shared().saveContext();
        QuickTestSupport::clearWarnings();
        scene = std::make_unique<SceneDelegate>();
        scene->willConnect();
        QVERIFY(scene->window());
        // The window must be active for the key events sent later to reach it.
        QVERIFY(QTest::qWaitForWindowActive(scene->window()));
        QTRY_VERIFY(list() && list()->isViewLoaded());
    }

    void cleanup()
    {
        // The scene goes first, while the environment it was built in still exists.
        scene.reset();
        env.reset();
        QVERIFY2(QuickTestSupport::warnings().isEmpty(), qPrintable(QuickTestSupport::warnings().join(u'\n')));
    }

    void keysWorkWhereTheyMakeSense_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("expected");
        // Expected values are controller identifiers, e.g. the habit-creation navigation
        // controller opened by Ctrl+N.
        const QString wizard = QStringLiteral("toNavControllerHabitCreation");
        const QString diary = QStringLiteral("DiaryEntryVC");
        // The editor's question whether to throw the typed text away.
        const QString discard = QStringLiteral("discard?");

        QTest::newRow("Ctrl+N on the list: new habit") << "Ctrl+N" << "list" << wizard;
        QTest::newRow("Ctrl+N in the settings") << "Ctrl+N" << "settings" << "SettingsVC";
        QTest::newRow("Ctrl+N under a sheet") << "Ctrl+N" << "sheet" << diary;
        QTest::newRow("Ctrl+N under an alert") << "Ctrl+N" << "alert" << "alert:Sure?";
        QTest::newRow("Ctrl+N behind the lock") << "Ctrl+N" << "locked" << "MainVC (locked)";
        QTest::newRow("Ctrl+, on the list: settings") << "Ctrl+," << "list" << "SettingsVC";
        QTest::newRow("Ctrl+, under a sheet") << "Ctrl+," << "sheet" << diary;
        QTest::newRow("Ctrl+, under an alert") << "Ctrl+," << "alert" << "alert:Sure?";
        QTest::newRow("Ctrl+, behind the lock") << "Ctrl+," << "locked" << "MainVC (locked)";
        // Seven rows are added for each close key, with names built by addRow, e.g. "Esc on a
        // sheet".
        for (const char* close : {"Ctrl+W", "Esc"}) {
            const QString key = QLatin1String(close);
            QTest::addRow("%s on the list", close) << key << "list" << "MainVC";
            QTest::addRow("%s in the settings: back", close) << key << "settings" << "MainVC";
            QTest::addRow("%s on a sheet", close) << key << "sheet" << "MainVC";
            QTest::addRow("%s in the wizard", close) << key << "wizard" << "MainVC";
            QTest::addRow("%s on an alert: cancel", close) << key << "alert" << "MainVC";
            QTest::addRow("%s on typed text: asks", close) << key << "typed" << discard;
            // Behind the lock, a close key leaves the sheet in place under the cover.
            QTest::addRow("%s behind the lock", close) << key << "sheet locked" << diary + " (locked)";
        }
        QTest::newRow("Ctrl+Q on the list") << "Ctrl+Q" << "list" << "closed";
        QTest::newRow("Ctrl+Q over a sheet") << "Ctrl+Q" << "sheet" << "closed";
        QTest::newRow("Ctrl+Q over typed text: asks") << "Ctrl+Q" << "typed" << discard;
        QTest::newRow("Ctrl+Q behind the lock") << "Ctrl+Q" << "locked" << "MainVC (locked)";
    }
    void keysWorkWhereTheyMakeSense()
    {
        QFETCH(QString, keys);
        QFETCH(QString, situation);
        QFETCH(QString, expected);
        // The discard row's expected value is made from the localized alert title at run time,
        // giving "alert:" followed by that title.
        if (expected == QLatin1String("discard?"))
            expected = QStringLiteral("alert:") + Localization::text("alert.discard.title");
        arrange(situation);
        // QKeySequence parses the portable text, e.g. "Ctrl+," into Ctrl plus comma.
        QTest::keySequence(scene->window(), QKeySequence(keys));
        QTRY_COMPARE(shown(), expected);
        // And stays so: nothing else follows.
        QTest::qWait(300);
        // A second look after 300 ms fails if a later reaction changes what is shown.
        QCOMPARE(shown(), expected);
    }

    // The buttons the keys press say so when hovered, in the desktop's own writing.
    void theButtonsNameTheirKeys()
    {
        QStringList tips;
        // Only bar buttons that carry a shortcut are collected, in toolbar order, so the settings
        // button's tip comes before the add button's.
        for (QObject* item : list()->toolbarItems())
            if (auto* button = qobject_cast<BarButtonItem*>(item); button && !button->shortcut().isEmpty())
                tips << button->toolTip();
        QCOMPARE(tips, QStringList({QStringLiteral("Settings (Ctrl+,)"), QStringLiteral("Add habit (Ctrl+N)")}));
    }
};

QTEST_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"
