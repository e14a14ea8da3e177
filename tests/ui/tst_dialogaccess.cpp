/*
 * Exercises an alert as the shell's AlertView.qml shows it: a title, a message, Cancel and Remove
 * actions, and a time interval picker as content, over a plain button that Tab must not reach.
 * init builds a fresh engine, window, button, AlertController and view for each test and waits for
 * the popup to report it is open. cleanup destroys them in order and fails on any collected QML
 * warning. The tests read the dialog through QAccessible interfaces, send Tab and Return, or call
 * accessibility actions, then check the names the action callbacks appended to chosen. plainTitle
 * works on its own AlertController, with no view.
 */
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
#include <QSignalSpy>
#include <QTest>

namespace {
// Walks parentItem links upward from item: true when ancestor is item itself or any item above it,
// false when item is null.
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
    // Names appended by the alert's action callbacks, emptied in init so each test starts with
    // none chosen.
    QStringList chosen;

    // The view exposes its popup's content item as "contentItem"; the tests treat that item as the
    // dialog.
    QQuickItem* popupContent() const { return view->property("contentItem").value<QQuickItem*>(); }
    // The dialog and everything a screen reader finds inside it.
    QList<QAccessibleInterface*> accessibleNodes() const
    {
        QList<QAccessibleInterface*> found;
        // Breadth-first: nodes are taken from the front while their children join at the back, so
        // found lists each level before the next. wheelsTurnThroughTheirActions relies on the
        // hours wheel coming before the minutes wheel in this order.
        QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(popupContent())};
        while (!pending.isEmpty()) {
            QAccessibleInterface* node = pending.takeFirst();
            found << node;
            for (int i = 0; i < node->childCount(); ++i)
                pending << node->child(i);
        }
        return found;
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
        // Set before each test, so the texts and names the tests compare are the US English ones.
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
        // The QObject parent makes the window free the button, and the parent item puts it on
        // screen under the dialog.
        button->setParent(window.get());
        button->setParentItem(window->contentItem());

        alert = std::make_unique<AlertController>(QStringLiteral("Remove habit?"),
                                                  QStringLiteral("This cannot be undone."),
                                                  AlertController::alertStyle);
        // Added in this order; Remove is then found as alertAction1, as
        // returnChoosesTheFocusedAction and actionsWorkThroughThePressAction expect.
        alert->addAction(QStringLiteral("Cancel"), AlertAction::cancel, [this] { chosen << "Cancel"; });
        alert->addAction(QStringLiteral("Remove"), AlertAction::destructive, [this] { chosen << "Remove"; });
        picker = new TimeIntervalPicker(180);
        // 65 minutes show as 01 on the hours wheel and 05 on the minutes wheel, as
        // wheelsTurnThroughTheirActions checks.
        picker->setMinutesValue(65);
        alert->setContent(QStringLiteral("timeIntervalPicker"), picker,
                          QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Kit/KTTimeIntervalPicker.qml")));
        // Inside the window from the start, as the shell shows it, so it finds its overlay.
        QQmlComponent component(engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Shell/AlertView.qml")));
        // beginCreate leaves the view unfinished, so both its parent and its controller are in
        // place before completeCreate runs its bindings and completion handlers.
        view.reset(component.beginCreate(engine->rootContext()));
        QVERIFY2(view, qPrintable(component.errorString()));
        view->setParent(window->contentItem());
        component.setInitialProperties(
            view.get(), {{QStringLiteral("controller"), QVariant::fromValue<QObject*>(alert.get())}});
        component.completeCreate();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The popup may take more than one pass of the event loop to open, so this is polled; no
        // test runs before it reports opened.
        QTRY_VERIFY(view->property("opened").toBool());
    }

    void cleanup()
    {
        // The view goes before the alert it reads as its controller, then the window, then the
        // engine that created the QML objects.
        view.reset();
        alert.reset();
        window.reset();
        engine.reset();
        QVERIFY2(QuickTestSupport::warnings().isEmpty(),
                 qPrintable(QuickTestSupport::warnings().join(QLatin1Char('\n'))));
    }

    void announcedByItsTitle()
    {
        // The content item's interface is the dialog itself: an alert role, the title as its name
        // and the message as its description.
        QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(popupContent());
        QVERIFY(dialog);
        // An alert, read out whole as it appears.
        QCOMPARE(dialog->role(), QAccessible::AlertMessage);
        QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("Remove habit?"));
        QCOMPARE(dialog->text(QAccessible::Description), QStringLiteral("This cannot be undone."));
    }

    // A styled title (a sheet's, a date the wheels rewrite as they turn) is read without its
    // markup, also after it changes on screen.
    void styledTitleReadsPlain()
    {
        const QStringList dates{QStringLiteral("Saturday, 13 June 2026"), QStringLiteral("Sunday, 14 June 2026")};
        for (const QString& date : dates) {
            // The date is HTML-escaped and wrapped in a styled span, as a sheet's title is given.
            alert->setAttributedTitle(QStringLiteral("<span style=\"font-size:15px; font-weight:700\">%1</span>")
                                          .arg(date.toHtmlEscaped()));
            // Waits until the new styled title is on screen before reading, so the second date is
            // checked after a real change and not against the first.
            QTRY_VERIFY(QuickTestSupport::findItemShowing(popupContent(), alert->attributedTitle()));
            QStringList names;
            // Every node's name and description is gathered: the date must appear as one whole
            // string, and no string may keep a < or >.
            for (QAccessibleInterface* node : accessibleNodes())
                names << node->text(QAccessible::Name) << node->text(QAccessible::Description);
            QVERIFY2(names.contains(date), qPrintable(names.join(QLatin1String(" | "))));
            for (const QString& name : std::as_const(names))
                QVERIFY2(!name.contains(QLatin1Char('<')) && !name.contains(QLatin1Char('>')), qPrintable(name));
        }
    }

    void plainTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("attributed");
        QTest::addColumn<QString>("plain");
        // An empty attributed title leaves the plain title as the ordinary title, yet still counts
        // as one change in plainTitle below.
        QTest::newRow("no styled title") << "Remove habit?" << "" << "Remove habit?";
        QTest::newRow("a sheet's title") << "When?" << "<span style=\"font-size:15px; font-weight:700\">When?</span>"
                                         << "When?";
        // Entities are decoded only once: &amp; becomes &, and the escaped &lt;b&gt; stays as
        // literal <b> text instead of being taken as a tag.
        QTest::newRow("escaped markup and ampersands")
            << "" << "<span>Tom &amp; Jerry &lt;b&gt;bold&lt;/b&gt;</span>" << "Tom & Jerry <b>bold</b>";
        // Named, decimal and hexadecimal entities all decode: &#8211; gives an en dash and
        // &#x263A; a smiling face.
        QTest::newRow("quotes and numeric entities")
            << "" << "&quot;Go&quot; &#8211; it&#39;s &#x263A;" << QStringLiteral("\"Go\" \u2013 it's \u263A");
        QTest::newRow("figures in their own font")
            << "" << "<span style=\"font-family:'A'\">Day </span><span style=\"font-family:'B'\">12</span>"
            << "Day 12";
        // Paragraphs, line breaks, no-break spaces and runs of blanks all come out as single plain
        // spaces.
        QTest::newRow("breaks, no-break spaces and runs of blanks")
            << "" << "<p>First<br>second</p>\n<p>5&nbsp;min   left</p>" << "First second 5 min left";
        QTest::newRow("an image says nothing") << "" << "<img src=\"x.png\">Saved" << "Saved";
    }
    void plainTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, attributed);
        QFETCH(QString, plain);
        // Built without a view, so only the controller's own title text and signal are checked.
        AlertController sheet(title, QString(), AlertController::actionSheetStyle);
        QSignalSpy changed(&sheet, &AlertController::plainTitleChanged);
        sheet.setAttributedTitle(attributed);
        QCOMPARE(sheet.plainTitle(), plain);
        QCOMPARE(changed.count(), 1);
        // A new title is announced as well.
        sheet.setTitle(QStringLiteral("Other"));
        QCOMPARE(changed.count(), 2);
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
        // Even before any key is pressed, focus is already inside the popup, whose item is the
        // content item's parent.
        QVERIFY(isInside(window->activeFocusItem(), popupContent()->parentItem()));
        QSet<QString> visited;
        // Six presses are more than the dialog has actions, so focus must wrap round inside it,
        // and both actions must have been visited.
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
        // Up to four Tabs, stopping as soon as Remove has focus; Return must then choose Remove
        // once and nothing else.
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
        for (QAccessibleInterface* node : accessibleNodes())
            if (node->role() == QAccessible::SpinBox)
                wheels << node;
        QCOMPARE(wheels.size(), 2);
        QCOMPARE(wheels[0]->text(QAccessible::Name), QStringLiteral("Hours"));
        QCOMPARE(wheels[1]->text(QAccessible::Name), QStringLiteral("Minutes"));
        QCOMPARE(wheels[0]->text(QAccessible::Description), QStringLiteral("01"));
        QCOMPARE(wheels[1]->text(QAccessible::Description), QStringLiteral("05"));
        // Increase turns the minutes from 05 to 06, and decrease turns the hours from 1 to 0, both
        // seen on the picker itself.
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
        // Read as the button it is, not as an entry of a list.
        QCOMPARE(button->role(), QAccessible::Button);
        // Pressed through the accessibility action alone, with no key or mouse, the callback still
        // runs once.
        QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(chosen, QStringList{QStringLiteral("Remove")});
    }
};

QTEST_MAIN(TestDialogAccess)
#include "tst_dialogaccess.moc"
