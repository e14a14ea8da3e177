/*
 * Opens the icon and colour selection screens from the storyboard registry, for each locale and
 * current choice, and shows them in a QQuickWindow. Every grid cell is then read through the Qt
 * accessibility interface as a Choice. The test checks that each name matches the locale's
 * translation table and is distinct, that every cell can be pressed and selected, that only the
 * current choice is selected and visibly marked, and that keyboard focus starts on it. QML
 * warnings are captured throughout, cleared before the view is built and required to be empty
 * after it is destroyed.
 */
#include "ColorSelectionVC.h"
#include "IconProvider.h"
#include "IconSelectionVC.h"
#include "Localization.h"
#include "QmlModules.h"
#include "QuickTestSupport.h"
#include "ScreenHarness.h"
#include "StoryboardRegistry.h"

#include <QAccessible>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

namespace {
// A cell of a picker's grid: its choice ("habit-coffee", "habitColor4") and what a screen
// reader learns of it.
struct Choice {
    // The cell's modelData, such as "habit-coffee" or "habitColor4".
    QString value;
    // The accessible Name a screen reader speaks.
    QString name;
    // True when the accessible actions include press.
    bool pressable = false;
    bool selectable = false;
    bool selected = false;
    // True when the cell's "currentMark" child exists and is visible.
    bool marked = false;
};

// The string id that names a choice.
QString nameId(const QString& value)
{
    // Only icon values carry the "habit-" prefix, so "habit-coffee" becomes
    // "icon.name.habit-coffee" and "habitColor4" becomes "color.name.habitColor4".
    return (value.startsWith(QLatin1String("habit-")) ? QStringLiteral("icon.name.") : QStringLiteral("color.name."))
        + value;
}
} // namespace

// The icon and colour pickers as a screen reader meets them: each choice named by what it
// shows, in the user's language, and the habit's current one marked as chosen, to the ear and
// to the eye.
class TestPickerNames : public QObject {
    Q_OBJECT

    static QList<Choice> choices(QQuickItem* grid)
    {
        QList<Choice> found;
        // The cells are the children of the grid's content item; any child without modelData is
        // not a delegate and is skipped.
        auto* content = grid->property("contentItem").value<QQuickItem*>();
        for (QQuickItem* cell : content->childItems()) {
            const QVariant value = cell->property("modelData");
            if (!value.isValid())
                continue;
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(cell);
            if (!node)
                continue;
            QQuickItem* mark = QuickTestSupport::findItem(cell, QStringLiteral("currentMark"));
            QAccessibleActionInterface* actions = node->actionInterface();
            found << Choice{value.toString(), node->text(QAccessible::Name),
                            actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
                            bool(node->state().selectable), bool(node->state().selected), mark && mark->isVisible()};
        }
        // Sorting by value makes the list independent of layout and creation order.
        std::sort(found.begin(), found.end(), [](const Choice& a, const Choice& b) { return a.value < b.value; });
        return found;
    }

private slots:
    void initTestCase()
    {
        QmlModules::import();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        // Starts capturing QML warnings for the whole run; each test clears them and checks them
        // itself.
        QuickTestSupport::collectWarnings();
    }

    // Restores English so the next row starts from the same locale.
    void cleanup() { Localization::configure(QLocale(QStringLiteral("en_US"))); }

    void choicesAreNamedAndTheCurrentOneMarked_data()
    {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("current");
        const QString icons = QStringLiteral("IconSelectionVC");
        const QString colors = QStringLiteral("ColorSelectionVC");
        QTest::newRow("icons, English") << icons << "en_US" << "habit-napping";
        QTest::newRow("icons, German") << icons << "de_DE" << "habit-default";
        // A current icon that is not offered must leave no cell selected or marked, and the grid's
        // index at 0.
        QTest::newRow("icons, the habit's icon is not offered") << icons << "en_US" << "habit-unknown";
        QTest::newRow("colours, English") << colors << "en_US" << "habitColor7";
        QTest::newRow("colours, German") << colors << "de_DE" << "habitColor21";
        // An empty current colour behaves like one that is not offered.
        QTest::newRow("colours, none yet") << colors << "de_DE" << "";
    }

    void choicesAreNamedAndTheCurrentOneMarked()
    {
        QFETCH(QString, picker);
        QFETCH(QString, locale);
        QFETCH(QString, current);
        ScreenHarness harness;
        // The locale is set before the screen is instantiated, so the screen is built in it.
        Localization::configure(QLocale(locale));
        ViewController* screen =
            StoryboardRegistry::shared().instantiate(QStringLiteral("StandAloneControllers"), picker);
        QStringList offered;
        if (auto* icons = qobject_cast<IconSelectionVC*>(screen)) {
            icons->setCurrentIcon(current);
            offered = IconSelectionVC::icons();
        } else if (auto* colors = qobject_cast<ColorSelectionVC*>(screen)) {
            colors->setCurrentColor(current);
            offered = ColorSelectionVC::colors();
        }
        // An empty list here means the screen matched neither picker class.
        QVERIFY(!offered.isEmpty());
        harness.shell().setRootViewController(screen);

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.addImageProvider(QStringLiteral("icons"), new IconProvider);
        // Cleared just before the view is built, so only this view's warnings count.
        QuickTestSupport::clearWarnings();
        QQuickWindow window;
        // Tall enough for the grid to make every cell.
        window.resize(1024, 1400);
        QString error;
        std::unique_ptr<QObject> view = QuickTestSupport::showView(engine, window, screen->viewSource(), screen, &error);
        QVERIFY2(view, qPrintable(error));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ScreenHarness::settle();
        QQuickItem* grid = QuickTestSupport::findItem(window.contentItem(), picker == "IconSelectionVC"
                                                                                ? QStringLiteral("iconGrid")
                                                                                : QStringLiteral("colorGrid"));
        QVERIFY(grid);

        const QList<Choice> all = choices(grid);
        // Every offered choice must have produced a readable cell.
        QCOMPARE(all.size(), offered.size());
        // The names come from the language's own table, not the English beneath it.
        QTranslator table;
        // "de_DE".left(2) gives "de", so this loads Localizable_de.qm.
        QVERIFY(table.load(QStringLiteral(":/i18n/Localizable_%1.qm").arg(locale.left(2))));
        const QRegularExpression numbered(QStringLiteral("\\d"));
        QSet<QString> names;
        QStringList selected;
        for (const Choice& choice : all) {
            const QString what = choice.value + QStringLiteral(": ") + choice.name;
            QVERIFY2(!choice.name.trimmed().isEmpty(), qPrintable(what));
            // A dot or "habit" in a name means the raw id or value was spoken instead of a name.
            QVERIFY2(!choice.name.contains(QLatin1Char('.')) && !choice.name.contains(QLatin1String("habit")),
                     qPrintable(what));
            // A digit would suggest a numbered fallback such as a colour index.
            QVERIFY2(!numbered.match(choice.name).hasMatch(), qPrintable(what));
            QVERIFY2(choice.selectable && choice.pressable, qPrintable(what));
            // Translates with a null context, matching the id from nameId.
            QCOMPARE(choice.name, table.translate(nullptr, qPrintable(nameId(choice.value))));
            names << choice.name;
            if (choice.selected)
                selected << choice.value;
            QVERIFY2(choice.marked == (choice.value == current), qPrintable(what));
        }
        // A set as large as the list means no two choices share a name.
        QCOMPARE(names.size(), all.size());
        QCOMPARE(selected, offered.contains(current) ? QStringList{current} : QStringList{});
        // The keyboard starts on the current choice.
        QCOMPARE(grid->property("currentIndex").toInt(), qMax(0, int(offered.indexOf(current))));
        // The view is destroyed before the warnings are read, so warnings raised on teardown are
        // included.
        view.reset();
        QVERIFY2(QuickTestSupport::warnings().isEmpty(),
                 qPrintable(QuickTestSupport::warnings().join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestPickerNames)
#include "tst_pickernames.moc"
