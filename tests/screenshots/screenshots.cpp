// Renders the kit gallery's pages in light and dark to PNG files (argument: the output
// folder), or with --check only loads every page and fails on any QML warning.
#include "ActionSheet.h"
#include "AlertController.h"
#include "AlertDialog.h"
#include "BarButtonItem.h"
#include "IconProvider.h"
#include "Localization.h"
#include "NamedColors.h"
#include "NavigationController.h"
#include "TabBarController.h"
#include "TextInputDialog.h"
#include "WindowShell.h"

#include <QApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Brevant_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Brevant_KitPlugin)

namespace {
QStringList warnings;

void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
    fprintf(stderr, "%s\n", qPrintable(message));
}

constexpr int pageCount = 3;
const char* const pageNames[pageCount] = {"kit-controls", "kit-icons", "kit-time-picker"};

ViewController* sample(const QString& title)
{
    auto* screen = new ViewController(QUrl(QStringLiteral("qrc:/screenshots/SampleScreen.qml")));
    screen->setTitle(title);
    return screen;
}

// Each scenario puts a few screens on a fresh shell; the returned top screen presents on it.
using Scenario = std::pair<const char*, std::function<void(WindowShell&)>>;

QList<Scenario> scenarios()
{
    const auto navigation = [](WindowShell& shell) {
        auto* nav = new NavigationController(sample(QStringLiteral("Habits")));
        shell.setRootViewController(nav);
        nav->pushViewController(sample(QStringLiteral("Smoking")));
        return nav->topViewController();
    };
    return {
        {"shell-navigation", [=](WindowShell& shell) {
             ViewController* top = navigation(shell);
             top->setRightBarButtonItems({new BarButtonItem({}, QStringLiteral("action-share"), {})});
             top->setToolbarItems({new BarButtonItem({}, QStringLiteral("action-settings"), {}),
                                   BarButtonItem::flexibleSpaceItem(nullptr),
                                   new BarButtonItem({}, QStringLiteral("action-diary-add"), {}),
                                   BarButtonItem::flexibleSpaceItem(nullptr),
                                   new BarButtonItem({}, QStringLiteral("action-add"), {})});
         }},
        {"shell-text-input", [=](WindowShell& shell) {
             auto* dialog = new TextInputDialog(QStringLiteral("Habit name"), QString(),
                                                QStringLiteral("Cancel"), QStringLiteral("Save"),
                                                TextValidationRule::nonEmpty(),
                                                [](TextInputDialog& d) {
                                                    AlertDialog::configureNameField(
                                                        d, QStringLiteral("Smoking"),
                                                        TextInputDialog::words);
                                                },
                                                {});
             navigation(shell)->present(AlertDialog::alert(dialog));
         }},
        {"shell-time-sheet", [=](WindowShell& shell) {
             ActionSheet::showTimeIntervalPicker(navigation(shell), QStringLiteral("Time spent per day"),
                                                 QStringLiteral("Save"), 5400, {});
         }},
        {"shell-date-time-sheet", [=](WindowShell& shell) {
             ActionSheet::showDatePicker(navigation(shell), QStringLiteral("When did you last smoke?"),
                                         QStringLiteral("Save"),
                                         QDateTime(QDate(2026, 3, 5), QTime(16, 7)), true, {}, {});
         }},
        {"shell-currency-sheet", [=](WindowShell& shell) {
             ActionSheet::showCurrencyPicker(navigation(shell), QStringLiteral("Currency"),
                                             QStringLiteral("EUR"), {});
         }},
        {"shell-generic-error", [=](WindowShell& shell) {
             AlertDialog::showGenericErrorIfFailed(navigation(shell), false);
         }},
        {"shell-sheet", [=](WindowShell& shell) {
             navigation(shell)->present(sample(QStringLiteral("New entry")));
         }},
        {"shell-tabs", [=](WindowShell& shell) {
             auto* tabs = new TabBarController;
             QList<ViewController*> screens;
             const char* names[][2] = {{"Overview", "goal-default"}, {"Statistics", "settings-counter-type"},
                                       {"Incentives", "screen-title-potential-savings-money"},
                                       {"Motivation", "settings-affirmation"}, {"Settings", "action-settings"}};
             for (const auto& name : names) {
                 ViewController* screen = sample(QLatin1String(name[0]));
                 screen->setTabTitle(QLatin1String(name[0]));
                 screen->setTabIcon(QLatin1String(name[1]));
                 screens << screen;
             }
             tabs->setViewControllers(screens);
             tabs->setSelectedTintColor(NamedColors::shared().color(QStringLiteral("habitColor8")));
             shell.setRootViewController(tabs);
         }},
    };
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool check = app.arguments().contains(QStringLiteral("--check"));
    const QString out = check ? QString() : app.arguments().value(1, QStringLiteral("screenshots"));
    qInstallMessageHandler(collect);
    Localization::configure(QLocale(QStringLiteral("en_US")));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("galleryShell"), nullptr);
    engine.addImageProvider(QStringLiteral("icons"), new IconProvider);
    engine.load(QUrl(QStringLiteral("qrc:/screenshots/KitGallery.qml")));
    auto* window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    QDir().mkpath(out.isEmpty() ? QStringLiteral(".") : out);
    for (const bool dark : {false, true}) {
        NamedColors::shared().setDark(dark);
        window->setProperty("dark", dark);
        for (int page = 0; page < pageCount; ++page) {
            window->setProperty("page", page);
            QTest::qWait(check ? 100 : 700);
            if (!check)
                window->grabWindow().save(QStringLiteral("%1/%2-%3.png")
                                              .arg(out, QLatin1String(pageNames[page]),
                                                   dark ? "dark" : "light"));
        }
    }
    for (const bool dark : {false, true}) {
        NamedColors::shared().setDark(dark);
        window->setProperty("dark", dark);
        for (const auto& [name, build] : scenarios()) {
            auto shell = std::make_unique<WindowShell>();
            build(*shell);
            engine.rootContext()->setContextProperty(QStringLiteral("galleryShell"), shell.get());
            window->setProperty("page", 3);
            QTest::qWait(check ? 100 : 700);
            if (!check)
                window->grabWindow().save(QStringLiteral("%1/%2-%3.png")
                                              .arg(out, QLatin1String(name), dark ? "dark" : "light"));
            window->setProperty("page", 0);
            engine.rootContext()->setContextProperty(QStringLiteral("galleryShell"), nullptr);
            QTest::qWait(20);
        }
    }
    if (!warnings.isEmpty())
        fprintf(stderr, "%lld warnings\n", qsizetype(warnings.size()));
    return warnings.isEmpty() ? 0 : 1;
}
