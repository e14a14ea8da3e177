#include "ModalAccessibility.h"
#include "QmlModules.h"
#include "QuickTestSupport.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

// What screen readers get of a control's state matches what the eye sees: the chosen segment
// and a switch row that is on report checked from the moment a screen reader starts, the
// others do not, and a click keeps them so until the value itself changes.
class TestAccessibleStates : public QObject {
    Q_OBJECT

    static QAccessibleInterface* named(QQuickItem* root, const QString& name)
    {
        QQuickItem* item = QuickTestSupport::findAccessible(root, name);
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }

private slots:
    void initTestCase()
    {
        QmlModules::import();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QuickTestSupport::collectWarnings();
        // As the app does before its window is made.
        ModalAccessibility::install();
    }

    void checkedStateFollowsTheChoice_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("off");
        QTest::addColumn<bool>("clickOn");
        const QByteArray segments = "import Brevant.Kit\nKTSegmentedControl { width: 300; segments: ['Money', 'Time']; currentIndex: 1 }";
        QTest::newRow("segments, the second chosen") << segments << QStringLiteral("Time") << QStringLiteral("Money") << false;
        QTest::newRow("segments, the chosen one clicked again") << segments << QStringLiteral("Time") << QStringLiteral("Money") << true;
        const QByteArray rows =
            "import QtQuick\nimport Brevant.Habits\nColumn { width: 300\n"
            "  SettingsRowDelegate { width: 300; rowData: ({ key: 'a', title: 'Privacy lock', detail: '', isSwitch: true, value: true, icon: '', iconColor: 'transparent' }) }\n"
            "  SettingsRowDelegate { width: 300; rowData: ({ key: 'b', title: 'Goal notifications', detail: '', isSwitch: true, value: false, icon: '', iconColor: 'transparent' }) } }";
        QTest::newRow("switch rows") << rows << QStringLiteral("Privacy lock") << QStringLiteral("Goal notifications") << false;
        // Nothing here stores the flip: the value stays, and so does what the row reports.
        QTest::newRow("switch row clicked, value kept") << rows << QStringLiteral("Privacy lock") << QStringLiteral("Goal notifications") << true;
    }
    void checkedStateFollowsTheChoice()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QString, on);
        QFETCH(QString, off);
        QFETCH(bool, clickOn);
        QAccessible::setActive(false);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QQuickWindow window;
        window.resize(320, 200);
        auto* root = qobject_cast<QQuickItem*>(object.get());
        root->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A screen reader starts once the app runs: the controls then tell it their state.
        QAccessible::setActive(true);
        QAccessibleInterface* onControl = named(root, on);
        QAccessibleInterface* offControl = named(root, off);
        QVERIFY(onControl && offControl);
        if (clickOn) {
            const QRect box = onControl->rect();
            QTest::mouseClick(&window, Qt::LeftButton, {}, window.mapFromGlobal(box.center()));
            QTest::qWait(50);
        }
        QVERIFY(onControl->state().checkable);
        QVERIFY(onControl->state().checked);
        QVERIFY(offControl->state().checkable);
        QVERIFY(!offControl->state().checked);
    }

    // A greyed-out action says so: screen readers do not offer what cannot be done.
    void disabledActionsReportDisabled()
    {
        QAccessible::setActive(false);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QtQuick.Controls\nColumn { width: 300\n"
                          "  ToolButton { text: 'Save'; Accessible.name: 'Save'; enabled: false }\n"
                          "  ToolButton { text: 'Cancel'; Accessible.name: 'Cancel' } }", QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QQuickWindow window;
        qobject_cast<QQuickItem*>(object.get())->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAccessible::setActive(true);
        QAccessibleInterface* save = named(window.contentItem(), QStringLiteral("Save"));
        QAccessibleInterface* cancel = named(window.contentItem(), QStringLiteral("Cancel"));
        QVERIFY(save && cancel);
        QVERIFY(save->state().disabled);
        QVERIFY(!cancel->state().disabled);
        // Nor can a screen reader press it.
        QVERIFY(!save->actionInterface() || save->actionInterface()->actionNames().isEmpty());
        QVERIFY(cancel->actionInterface() && !cancel->actionInterface()->actionNames().isEmpty());
    }
};

QTEST_MAIN(TestAccessibleStates)
#include "tst_accessiblestates.moc"
