/*
 * Checks that Return and keypad Enter click a focused button exactly once and never also reach the
 * focus scope around it. It does so first for each Qt and kit button kind, placed in a small
 * generated window, and then for the real shell's toolbar and back buttons. The data function
 * makes one row per button kind and key. The test function splices the row's opening text into a
 * QML template whose FocusScope counts its own Return and Enter presses. ButtonKeys::install runs
 * once before any test, and each test must end with no QML warnings collected since init cleared
 * them.
 */
#include "ButtonKeys.h"
#include "CoreDataStack.h"
#include "Localization.h"
#include "NavigationController.h"
#include "Preferences.h"
#include "QmlModules.h"
#include "QuickTestSupport.h"
#include "SceneDelegate.h"
#include "TestEnvironment.h"
#include "WindowShell.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

// Return and Enter press a focused button of every kind, once, as Space does, and go no
// further: the screen around the button does not take them as its own Return.
class TestButtonKeys : public QObject {
    Q_OBJECT

    static void press(QWindow* window, const QString& key)
    {
        // "Return" sends the main Return key; any other string, here only "Enter", sends the
        // keypad Enter key with the keypad modifier, as a numeric keypad reports it.
        if (key == QLatin1String("Return"))
            QTest::keyClick(window, Qt::Key_Return);
        else
            QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
    }

private slots:
    void initTestCase()
    {
        QmlModules::import();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QuickTestSupport::collectWarnings();
        // Done once, before any test below creates a window.
        ButtonKeys::install();
    }

    // Cleared at the start of each test, so cleanup judges only the warnings that test produced.
    void init() { QuickTestSupport::clearWarnings(); }

    void cleanup()
    {
        QVERIFY2(QuickTestSupport::warnings().isEmpty(), qPrintable(QuickTestSupport::warnings().join(u'\n')));
    }

    void everyKindOfButtonTakesReturn_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("key");
        // Entries ending in "{" or ";" already open the object and may carry their own properties,
        // so they are used as they stand; bare Qt type names get " {" appended below. For example,
        // "KTIconButton { accessibleName: \"Close\";" is spliced whole, and the template continues
        // with objectName after its semicolon.
        const char* kinds[] = {
            // Qt's own, as screens use them.
            "ToolButton", "Button", "RoundButton", "TabButton", "ItemDelegate", "MenuItem",
            "CheckBox", "Switch", "AbstractButton",
            // The kit's.
            "KTIconButton { accessibleName: \"Close\";", "KTButtonActionPrimary {",
            "KTButtonActionSecondary {", "KTSwitch {", "KTMenuItem {",
        };
        for (const char* kind : kinds) {
            QString type = QLatin1String(kind);
            if (!type.endsWith(u'{') && !type.endsWith(u';'))
                type += QStringLiteral(" {");
            // The row name is the text before the first space: "ToolButton {" gives "ToolButton",
            // so rows read like "ToolButton, Return".
            const QString name = type.section(u' ', 0, 0);
            for (const char* key : {"Return", "Enter"})
                QTest::addRow("%s, %s", qPrintable(name), key) << type << QString::fromLatin1(key);
        }
    }
    void everyKindOfButtonTakesReturn()
    {
        QFETCH(QString, button);
        QFETCH(QString, key);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        // The template adds objectName, text, focus and onClicked after the row's text and closes
        // its brace. The window is visible, so qWaitForWindowActive below can succeed.
        const QString source = QStringLiteral(R"(
import QtQuick
import QtQuick.Controls
import Brevant.Kit
ApplicationWindow {
    width: 300; height: 200; visible: true
    property int clicks: 0
    property int screenReturns: 0
    FocusScope {
        anchors.fill: parent
        focus: true
        // The screen's own Return (a dialog that saves), which a focused button keeps from it.
        Keys.onReturnPressed: screenReturns++
        Keys.onEnterPressed: screenReturns++
        %1 objectName: "button"; text: "Go"; focus: true; onClicked: clicks++ }
    }
})").arg(button);
        component.setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/test/Buttons.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        // The root object is the ApplicationWindow itself, so it is the window the keys go to.
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QQuickItem* target = QuickTestSupport::findItem(window->contentItem(), QStringLiteral("button"));
        QVERIFY(target);
        // Focus is given as if reached by Tab, and QTRY_COMPARE waits until it has really landed
        // before the key is sent.
        target->forceActiveFocus(Qt::TabFocusReason);
        QTRY_COMPARE(window->activeFocusItem(), target);
        press(window, key);
        // One click, neither none nor two, and the scope's counter stays 0, so the button kept the
        // key from it.
        QCOMPARE(root->property("clicks").toInt(), 1);
        QCOMPARE(root->property("screenReturns").toInt(), 0);
    }

    // The shell's buttons in the app's window: the toolbar's settings button opens the
    // settings, and the back button goes back.
    void theShellsButtonsTakeReturn_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("Return") << QStringLiteral("Return");
        QTest::newRow("Enter") << QStringLiteral("Enter");
    }
    void theShellsButtonsTakeReturn()
    {
        QFETCH(QString, key);
        // Declared first, so this local outlives the scene, which is destroyed before it when the
        // function returns.
        TestEnvironment env;
        Localization::configure(QLocale(QStringLiteral("en_US")));
        Preferences::setOnboardingShown(true);
        SceneDelegate scene;
        scene.willConnect();
        QVERIFY(QTest::qWaitForWindowActive(scene.window()));
        // top reads the navigation stack afresh on each call, so the QTRY_COMPAREs below see it
        // change.
        auto* nav = qobject_cast<NavigationController*>(scene.shell()->rootViewController());
        QVERIFY(nav);
        const auto top = [nav] { return nav->topViewController()->identifier(); };
        QQuickItem* root = scene.window()->contentItem();

        QQuickItem* settings = nullptr;
        // The toolbar button may not exist at once: findItem is retried until it returns an item,
        // which the assignment keeps.
        QTRY_VERIFY((settings = QuickTestSupport::findItem(root, QStringLiteral("barButton_action-settings"))));
        settings->forceActiveFocus(Qt::TabFocusReason);
        QTRY_COMPARE(scene.window()->activeFocusItem(), settings);
        press(scene.window(), key);
        QTRY_COMPARE(top(), QStringLiteral("SettingsVC"));

        QQuickItem* back = nullptr;
        // The back button must both exist and be visible before it takes focus.
        QTRY_VERIFY((back = QuickTestSupport::findItem(root, QStringLiteral("backButton"))) && back->isVisible());
        back->forceActiveFocus(Qt::TabFocusReason);
        QTRY_COMPARE(scene.window()->activeFocusItem(), back);
        press(scene.window(), key);
        QTRY_COMPARE(top(), QStringLiteral("MainVC"));
    }
};

QTEST_MAIN(TestButtonKeys)
#include "tst_buttonkeys.moc"
