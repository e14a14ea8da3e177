#include "AlertController.h"
#include "IconProvider.h"
#include "Localization.h"
#include "QmlModules.h"
#include "QuickTestSupport.h"
#include "TimeIntervalPicker.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

namespace {
bool isInside(const QQuickItem* item, const QQuickItem* ancestor)
{
    for (; item; item = item->parentItem())
        if (item == ancestor)
            return true;
    return false;
}
} // namespace

// Dialogs as a keyboard and screen-reader user meets them: announced by their title, the
// focus inside them while they are open, their actions chosen through the press action.
class TestDialogAccess : public QObject {
    Q_OBJECT

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QObject> view;
    std::unique_ptr<AlertController> alert;
    TimeIntervalPicker* picker = nullptr; // the alert's content, owned by it
    QStringList chosen;

    QQuickItem* popupContent() const { return view->property("contentItem").value<QQuickItem*>(); }

private slots:
    void initTestCase()
    {
        QmlModules::import();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QuickTestSupport::collectWarnings();
    }

    void init()
    {
        Localization::configure(QLocale(QStringLiteral("en_US")));
        QuickTestSupport::clearWarnings();
        chosen.clear();
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->addImageProvider(QStringLiteral("icons"), new IconProvider);
        window = std::make_unique<QQuickWindow>();
        window->resize(390, 700);

        // A button under the dialog, which Tab must not reach while the dialog is open.
        QQmlComponent below(engine.get());
        below.setData("import QtQuick.Controls\nButton { objectName: \"below\"; text: \"Below\" }",
                      QUrl());
        auto* button = qobject_cast<QQuickItem*>(below.create());
        QVERIFY(button);
        button->setParent(window.get());
        button->setParentItem(window->contentItem());

        alert = std::make_unique<AlertController>(QStringLiteral("Remove habit?"),
                                                  QStringLiteral("This cannot be undone."),
                                                  AlertController::alertStyle);
        alert->addAction(QStringLiteral("Cancel"), AlertAction::cancel, [this] { chosen << "Cancel"; });
        alert->addAction(QStringLiteral("Remove"), AlertAction::destructive, [this] { chosen << "Remove"; });
        picker = new TimeIntervalPicker(180);
        picker->setMinutesValue(65);
        alert->setContent(QStringLiteral("timeIntervalPicker"), picker,
                          QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Kit/KTTimeIntervalPicker.qml")));
        // Inside the window from the start, as the shell shows it, so it finds its overlay.
        QQmlComponent component(engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Shell/AlertView.qml")));
        view.reset(component.beginCreate(engine->rootContext()));
        QVERIFY2(view, qPrintable(component.errorString()));
        view->setParent(window->contentItem());
        component.setInitialProperties(
            view.get(), {{QStringLiteral("controller"), QVariant::fromValue<QObject*>(alert.get())}});
        component.completeCreate();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY(view->property("opened").toBool());
    }

    void cleanup()
    {
        view.reset();
        alert.reset();
        window.reset();
        engine.reset();
        QVERIFY2(QuickTestSupport::warnings().isEmpty(),
                 qPrintable(QuickTestSupport::warnings().join(QLatin1Char('\n'))));
    }

    void announcedByItsTitle()
    {
        QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(popupContent());
        QVERIFY(dialog);
        QCOMPARE(dialog->role(), QAccessible::Dialog);
        QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("Remove habit?"));
        QCOMPARE(dialog->text(QAccessible::Description), QStringLiteral("This cannot be undone."));
    }

    // Tab and Shift+Tab go round the dialog's actions and never reach what lies below it.
    void focusStaysInside_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("tab") << int(Qt::NoModifier);
        QTest::newRow("shift+tab") << int(Qt::ShiftModifier);
    }
    void focusStaysInside()
    {
        QFETCH(int, modifiers);
        QVERIFY(isInside(window->activeFocusItem(), popupContent()->parentItem()));
        QSet<QString> visited;
        for (int press = 0; press < 6; ++press) {
            QTest::keyClick(window.get(), Qt::Key_Tab, Qt::KeyboardModifiers(modifiers));
            QQuickItem* focused = window->activeFocusItem();
            QVERIFY(focused);
            QVERIFY2(isInside(focused, popupContent()->parentItem()),
                     qPrintable(QStringLiteral("focus left the dialog for ") +
                                QString::fromLatin1(focused->metaObject()->className()) +
                                QLatin1Char(' ') + focused->objectName()));
            visited << focused->objectName();
        }
        QVERIFY(visited.contains(QStringLiteral("alertAction0")));
        QVERIFY(visited.contains(QStringLiteral("alertAction1")));
    }

    void returnChoosesTheFocusedAction()
    {
        for (int press = 0; press < 4 && window->activeFocusItem()->objectName() != "alertAction1"; ++press)
            QTest::keyClick(window.get(), Qt::Key_Tab);
        QCOMPARE(window->activeFocusItem()->objectName(), QStringLiteral("alertAction1"));
        QTest::keyClick(window.get(), Qt::Key_Return);
        QCOMPARE(chosen, QStringList{QStringLiteral("Remove")});
    }

    // A picker's wheels read as named spin boxes showing their row, turned a row at a time
    // through the increase and decrease actions.
    void wheelsTurnThroughTheirActions()
    {
        QList<QAccessibleInterface*> wheels;
        QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(popupContent())};
        while (!pending.isEmpty()) {
            QAccessibleInterface* node = pending.takeFirst();
            if (node->role() == QAccessible::SpinBox)
                wheels << node;
            for (int i = 0; i < node->childCount(); ++i)
                pending << node->child(i);
        }
        QCOMPARE(wheels.size(), 2);
        QCOMPARE(wheels[0]->text(QAccessible::Name), QStringLiteral("Hours"));
        QCOMPARE(wheels[1]->text(QAccessible::Name), QStringLiteral("Minutes"));
        QCOMPARE(wheels[0]->text(QAccessible::Description), QStringLiteral("01"));
        QCOMPARE(wheels[1]->text(QAccessible::Description), QStringLiteral("05"));
        wheels[1]->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(picker->minutes(), 6);
        QCOMPARE(wheels[1]->text(QAccessible::Description), QStringLiteral("06"));
        wheels[0]->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
        QCOMPARE(picker->hours(), 0);
    }

    void actionsWorkThroughThePressAction()
    {
        QQuickItem* remove = QuickTestSupport::findItem(popupContent(), QStringLiteral("alertAction1"));
        QVERIFY(remove);
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(remove);
        QVERIFY(button && button->actionInterface());
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Remove"));
        QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(chosen, QStringList{QStringLiteral("Remove")});
    }
};

QTEST_MAIN(TestDialogAccess)
#include "tst_dialogaccess.moc"
