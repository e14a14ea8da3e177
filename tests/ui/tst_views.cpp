/*
 * For every screen the storyboard tables register, builds its controller with a stored habit and
 * what its presenters hand it, loads its QML view at several window sizes, and moves it through
 * the shell until controller and view are destroyed. Further tests load kit components on their
 * own: text fields capped at ArchiveLimits::maxTextLength, Tab leaving the note field, the back
 * button following the title below, and action buttons wrapping titles inside their capsule.
 * QuickTestSupport collects QML warnings from initTestCase on; the screen and action tests clear
 * them first and fail if any were printed. Each screen gets a fresh QQmlEngine from makeScreen,
 * which views and screensLeaveQuietly then use.
 */
#include "ArchiveLimits.h"
#include "CoreDataStack.h"
#include "HabitCreationStepBaseVC.h"
#include "HabitTemplate.h"
#include "HabitViewController.h"
#include "IconProvider.h"
#include "IncentiveEditorVC.h"
#include "Localization.h"
#include "NavigationController.h"
#include "QmlModules.h"
#include "QuickTestSupport.h"
#include "ScreenHarness.h"
#include "StoreFixture.h"
#include "StoryboardRegistry.h"
#include "Storyboards.h"
#include "TextInputDialog.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

// Every screen the storyboard tables register: its view loads offscreen, with a habit where
// it shows one, and lays out from the narrowest to the widest window without a QML warning.
class TestViews : public QObject {
    Q_OBJECT

    std::unique_ptr<QQmlEngine> engine;

    // Fills a local registry, not the shared one, so the list comes from the tables alone; each
    // pair is storyboard and identifier.
    static QList<std::pair<QString, QString>> screens()
    {
        StoryboardRegistry registry;
        Storyboards::registerAll(registry);
        return registry.screens();
    }

    // The screen, with a habit where it shows one and what its presenters hand it; a fresh
    // engine for its view.
    ViewController* makeScreen(const QString& storyboard, const QString& identifier)
    {
        Localization::configure(QLocale(QStringLiteral("en_US")));
        // A habit named Sugar is saved before its id is handed to the screen.
        Habit* habit = StoreFixture::habit(CoreDataStack::shared().context(), QStringLiteral("Sugar"), 1);
        CoreDataStack::shared().saveContext();
        // Replacing the engine destroys the previous screen's engine.
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->addImageProvider(QStringLiteral("icons"), new IconProvider);
        // Cleared here so the checks after loading see only this screen's warnings.
        QuickTestSupport::clearWarnings();

        ViewController* screen = StoryboardRegistry::shared().instantiate(storyboard, identifier);
        // The wizard's steps show the template they are handed.
        HabitCreationStepBaseVC::passTemplate(screen, std::make_shared<HabitTemplate>(Predefined::custom));
        // Screens that stop without the intention every presenter gives them.
        const QHash<QString, QString> intentions = {{QStringLiteral("DiaryVC"), QStringLiteral("showAll")},
                                                    {QStringLiteral("DiaryEntryVC"), QStringLiteral("create")}};
        // Set as a dynamic property on the controller, by identifier.
        if (intentions.contains(identifier))
            screen->setProperty("intention", intentions.value(identifier));
        if (auto* editor = qobject_cast<IncentiveEditorVC*>(screen))
            editor->setIntention(IncentiveEditorVC::Intention::create);
        // As a presenter does: the habit first, then the screen loads.
        HabitViewController::passHabitId(screen, habit->id());
        return screen;
    }

    // The view the shell made for `controller`.
    static QQuickItem* viewOf(QQuickItem* root, QObject* controller)
    {
        // A null root or controller finds nothing.
        if (!root || !controller)
            return nullptr;
        // Loaders are passed over even when their controller property matches, so the match is the
        // item they load, found among their children.
        if (!root->inherits("QQuickLoader") && root->property("controller").value<QObject*>() == controller)
            return root;
        // Depth-first: the first matching item in child order wins.
        for (QQuickItem* child : root->childItems())
            if (QQuickItem* found = viewOf(child, controller))
                return found;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        // Modules are imported and the Material style set once, before any engine loads a view.
        QmlModules::import();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QuickTestSupport::collectWarnings();
    }

    void views_data()
    {
        QTest::addColumn<QString>("storyboard");
        QTest::addColumn<QString>("identifier");
        // Row names read storyboard/identifier.
        for (const auto& [storyboard, identifier] : screens())
            QTest::newRow(qPrintable(storyboard + QLatin1Char('/') + identifier)) << storyboard << identifier;
    }

    void views()
    {
        QFETCH(QString, storyboard);
        QFETCH(QString, identifier);
        ScreenHarness harness;
        ViewController* screen = makeScreen(storyboard, identifier);
        // The screen is the shell's root before its view is built.
        harness.shell().setRootViewController(screen);
        QVERIFY2(!screen->viewSource().isEmpty(), "the screen has no view");

        QQuickWindow window;
        window.resize(390, 844);
        QQmlComponent component(engine.get(), screen->viewSource());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // The view gets its controller as an initial property, so bindings see it from the start.
        std::unique_ptr<QObject> view(component.createWithInitialProperties(
            {{QStringLiteral("controller"), QVariant::fromValue<QObject*>(screen)}}));
        QVERIFY2(view, qPrintable(component.errorString()));
        auto* item = qobject_cast<QQuickItem*>(view.get());
        QVERIFY(item);
        item->setParentItem(window.contentItem());
        // Narrowest, then widest, then back to the starting size; events are settled after each.
        for (const QSize size : {QSize(280, 560), QSize(1024, 768), QSize(390, 844)}) {
            window.resize(size);
            item->setSize(size);
            ScreenHarness::settle();
        }
        // The view goes before its engine, and both before the check, so warnings printed on
        // teardown count too.
        view.reset();
        engine.reset();
        QVERIFY2(QuickTestSupport::warnings().isEmpty(),
                 qPrintable(QuickTestSupport::warnings().join(QLatin1Char('\n'))));
    }

    // Every screen comes and goes as the shell moves it: pushed on a navigation stack and
    // popped, presented and dismissed, made the window's root and replaced, until both its
    // controller and its view are gone. Nothing is printed on the way in or out: no binding
    // reads a controller or a row that is no longer there.
    void screensLeaveQuietly_data()
    {
        QTest::addColumn<QString>("storyboard");
        QTest::addColumn<QString>("identifier");
        // Each screen runs three ways: pushed, presented, and made the shell's root.
        QTest::addColumn<QString>("way");
        for (const auto& [storyboard, identifier] : screens())
            for (const char* way : {"pushed", "presented", "root"})
                QTest::newRow(qPrintable(storyboard + QLatin1Char('/') + identifier + QLatin1Char(' ') + way))
                    << storyboard << identifier << QString::fromLatin1(way);
    }

    void screensLeaveQuietly()
    {
        QFETCH(QString, storyboard);
        QFETCH(QString, identifier);
        QFETCH(QString, way);
        ScreenHarness harness;
        // QPointer turns null once the controller is deleted, which the final wait relies on.
        QPointer<ViewController> screen = makeScreen(storyboard, identifier);
        // A placeholder root so the screen can be pushed onto or presented from the stack.
        auto* navigation = new NavigationController(new ViewController);
        harness.shell().setRootViewController(navigation);
        QQuickWindow window;
        window.resize(390, 844);
        QString error;
        // The whole shell view is shown, so the screen's view is built the way the shell builds
        // it.
        const std::unique_ptr<QObject> shellView = QuickTestSupport::showView(
            *engine, window, QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Shell/ShellView.qml")), &harness.shell(), &error,
            QStringLiteral("shell"));
        QVERIFY2(shellView, qPrintable(error));

        if (way == QLatin1String("pushed"))
            navigation->pushViewController(screen);
        else if (way == QLatin1String("presented"))
            navigation->present(screen);
        else
            harness.shell().setRootViewController(screen);
        QPointer<QQuickItem> view;
        // Waits until the shell has made a view for the screen; that view is watched through a
        // QPointer too.
        QTRY_VERIFY((view = viewOf(window.contentItem(), screen)));
        ScreenHarness::settle();
        QVERIFY(screen);
        // What the screen presented as it appeared (a request, a hint) is closed first, as a
        // user would, from the top.
        while (harness.shell().presentedViewControllers().size() > (way == QLatin1String("presented") ? 1 : 0))
            harness.shell().presentedViewControllers().constLast()->dismiss();

        // Each way is undone by its own opposite: pop, dismiss, or a new root.
        if (way == QLatin1String("pushed"))
            navigation->popViewController();
        else if (way == QLatin1String("presented"))
            navigation->dismiss();
        else
            harness.shell().setRootViewController(new ViewController);
        // Both the controller and its view must be destroyed.
        QTRY_VERIFY(!screen && !view);
        ScreenHarness::settle();
        QVERIFY2(QuickTestSupport::warnings().isEmpty(),
                 qPrintable(QuickTestSupport::warnings().join(QLatin1Char('\n'))));
    }

    // An action's capsule holds its title: one too wide for a line at the narrowest window (a
    // long date or a long German title) wraps inside the capsule, and the capsule grows with it.
    // A field takes no more than one text of an export file may hold, so what is written can
    // always be restored; a longer paste is cut there.
    void fieldsTakeNoMoreThanAnExportHolds_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("frame text view") << QByteArray("KTFrameTextView {}") << false;
        // The dialog's field needs a model; the frame text view takes none.
        QTest::newRow("text input field") << QByteArray("TextFieldContent {}") << true;
    }
    void fieldsTakeNoMoreThanAnExportHolds()
    {
        QFETCH(QByteArray, field);
        QFETCH(bool, dialog);
        QQmlEngine qml;
        qml.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&qml);
        component.setData("import QtQuick\nimport Brevant.Kit\n" + field, QUrl());
        // A dialog with no validation rule, so only the length cap acts on the text.
        TextInputDialog model({}, {}, {}, {}, TextValidationRule::noRestriction(), {}, {});
        QVariantMap properties;
        if (dialog)
            properties.insert(QStringLiteral("model"), QVariant::fromValue(&model));
        std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
        QVERIFY2(object, qPrintable(component.errorString()));
        // maxTextLength plus 50 characters are set; the 50 over the cap are dropped.
        object->setProperty("text", QString(ArchiveLimits::maxTextLength + 50, QLatin1Char('x')));
        QCOMPARE(object->property("text").toString().size(), qsizetype(ArchiveLimits::maxTextLength));
    }

    // Tab leaves a note for the next control and Shift+Tab for the one before, typing nothing.
    void tabLeavesTheNoteField()
    {
        QQmlEngine qml;
        qml.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&qml);
        // The note field sits between two buttons so each direction of Tab has a target.
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport Brevant.Kit\n"
                          "Column { width: 300\n"
                          "  Button { objectName: 'before'; text: 'Before' }\n"
                          "  KTFrameTextView { objectName: 'note'; width: 300 }\n"
                          "  Button { objectName: 'after'; text: 'After' } }",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QQuickWindow window;
        auto* column = qobject_cast<QQuickItem*>(object.get());
        column->setParentItem(window.contentItem());
        // Keys reach focused items only once the window is shown and exposed.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* note = QuickTestSupport::findItem(column, QStringLiteral("note"));
        // Focus goes to the inner text area, where typing would go.
        auto* area = note->property("textArea").value<QQuickItem*>();
        area->forceActiveFocus();
        QTest::keyClick(&window, Qt::Key_Tab);
        QCOMPARE(window.activeFocusItem(), QuickTestSupport::findItem(column, QStringLiteral("after")));
        area->forceActiveFocus();
        QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(window.activeFocusItem(), QuickTestSupport::findItem(column, QStringLiteral("before")));
        // Neither Tab was typed into the note.
        QCOMPARE(note->property("text").toString(), QString());
    }

    // The back button follows the title of the screen below when it changes (a language
    // switch renames every screen on the stack).
    void backButtonFollowsTheTitleBelow()
    {
        ScreenHarness harness;
        auto* below = new ViewController;
        below->setTitle(QStringLiteral("Summary"));
        auto* navigation = new NavigationController(below);
        navigation->pushViewController(new ViewController);
        // The screen below is titled Summary; the pushed one has no title.
        harness.shell().setRootViewController(navigation);
        QQmlEngine qml;
        qml.addImportPath(QStringLiteral("qrc:/qt/qml"));
        qml.addImageProvider(QStringLiteral("icons"), new IconProvider);
        QQuickWindow window;
        window.resize(800, 844);
        QString error;
        std::unique_ptr<QObject> view =
            QuickTestSupport::showView(qml, window, navigation->viewSource(), navigation, &error);
        QVERIFY2(view, qPrintable(error));
        QQuickItem* back = nullptr;
        // The back button is created after the view loads, so its appearance is awaited.
        QTRY_VERIFY((back = QuickTestSupport::findItem(window.contentItem(), QStringLiteral("backButton"))));
        QCOMPARE(back->property("backTitle").toString(), QStringLiteral("Summary"));
        // Renaming the screen below reaches the back button at once.
        below->setTitle(QStringLiteral("Übersicht"));
        QCOMPARE(back->property("backTitle").toString(), QStringLiteral("Übersicht"));
        below->setBackButtonTitle(QStringLiteral("Zurück"));
        // An explicit back title is shown after the "‹ " prefix.
        QCOMPARE(back->property("text").toString(), QStringLiteral("‹ Zurück"));
    }

    void actionHoldsItsTitle_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("lines");
        const QByteArray secondary = "KTButtonActionSecondary { actionIcon: \"calendar-chain\" }";
        const QByteArray primary = "KTButtonActionPrimary { shadowGlow: true }";
        const QString date = QStringLiteral("14. Dezember 2026 um 05:11");
        const QString tooLong = QStringLiteral("Mittwoch, 14. Dezember 2026 um 05:11 Uhr mitteleuropäischer Zeit");
        QTest::newRow("secondary, short, narrow") << secondary << 248 << QStringLiteral("My habit") << 1;
        QTest::newRow("secondary, long date, narrow") << secondary << 248 << date << 2;
        QTest::newRow("secondary, long date, wide") << secondary << 360 << date << 1;
        // A title too long for two lines still shows two lines.
        QTest::newRow("secondary, too long for two lines") << secondary << 248 << tooLong << 2;
        QTest::newRow("primary, short, narrow") << primary << 232 << QStringLiteral("Weiter") << 1;
        QTest::newRow("primary, long German, narrow") << primary << 200
                                                      << QStringLiteral("Erste Gewohnheit anlegen") << 2;
        QTest::newRow("primary, long German, wide") << primary << 360
                                                    << QStringLiteral("Erste Gewohnheit anlegen") << 1;
        QTest::newRow("primary, too long for two lines") << primary << 232 << tooLong << 2;
    }

    void actionHoldsItsTitle()
    {
        QFETCH(QByteArray, action);
        QFETCH(int, width);
        QFETCH(QString, title);
        QFETCH(int, lines);
        QQmlEngine qml;
        qml.addImportPath(QStringLiteral("qrc:/qt/qml"));
        qml.addImageProvider(QStringLiteral("icons"), new IconProvider);
        // Cleared so the final check sees only this button's warnings.
        QuickTestSupport::clearWarnings();
        QQmlComponent component(&qml);
        component.setData("import QtQuick\nimport Brevant.Kit\n" + action, QUrl());
        // The title is given as the button's text property.
        std::unique_ptr<QObject> object(component.createWithInitialProperties({{QStringLiteral("text"), title}}));
        QVERIFY2(object, qPrintable(component.errorString()));
        QQuickWindow window;
        auto* button = qobject_cast<QQuickItem*>(object.get());
        button->setParentItem(window.contentItem());
        // The width of the row decides whether the title wraps.
        button->setWidth(width);
        ScreenHarness::settle();

        // The title inside the capsule, not the button's own text.
        QQuickItem* text = QuickTestSupport::findItemShowing(
            button->property("contentItem").value<QQuickItem*>(), title);
        QVERIFY(text);
        QCOMPARE(text->property("lineCount").toInt(), lines);
        auto* capsule = button->property("background").value<QQuickItem*>();
        QVERIFY(capsule);
        // The text's rectangle in capsule coordinates must lie fully inside the capsule.
        const QRectF inCapsule = text->mapRectToItem(capsule, QRectF(0, 0, text->width(), text->height()));
        QVERIFY2(inCapsule.left() >= 0 && inCapsule.right() <= capsule->width(), qPrintable(title));
        QVERIFY2(inCapsule.top() >= 0 && inCapsule.bottom() <= capsule->height(), qPrintable(title));
        // Laid-out text fits its item, with half a pixel allowed for rounding.
        QVERIFY(text->property("contentWidth").toReal() <= text->width() + 0.5);
        QVERIFY(text->property("contentHeight").toReal() <= text->height() + 0.5);
        QVERIFY2(QuickTestSupport::warnings().isEmpty(),
                 qPrintable(QuickTestSupport::warnings().join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestViews)
#include "tst_views.moc"
