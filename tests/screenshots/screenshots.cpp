// Renders the kit gallery's pages in light and dark to PNG files (argument: the output
// folder), or with --check only loads every page and fails on any QML warning.
#include "ActionSheet.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "Habit.h"
#include "HabitCreation.h"
#include "HabitTemplate.h"
#include "HabitsStoryboard.h"
#include "PreferenceStore.h"
#include "Preferences.h"
#include "StoryboardRegistry.h"
#include "AlertController.h"
#include "AlertDialog.h"
#include "BarButtonItem.h"
#include "IconProvider.h"
#include "KTTextSwitcher.h"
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
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Brevant_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Brevant_KitPlugin)
Q_IMPORT_QML_PLUGIN(Brevant_HabitsPlugin)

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

// A fresh data directory with `count` habits of both counter types, started at different
// times, and the habit list over them.
ViewController* habitList(int count, const QString& dataRoot, bool askForRating = false)
{
    static int run = 0;
    const QByteArray home = QFile::encodeName(QStringLiteral("%1/%2").arg(dataRoot).arg(++run));
    qputenv("XDG_DATA_HOME", home + "/data");
    qputenv("XDG_CONFIG_HOME", home + "/config");
    CoreDataStack::resetSharedForTesting();
    PreferenceStore::resetForTesting();
    Preferences::setDidUserDiscoverHabitOverviewScreen(true);
    Preferences::setAppOpenCount(askForRating ? 9 : 1);
    if (!askForRating)
        Preferences::setTimeOfDayWhenHideQuoteOfTheDay(Clock::now().addDays(-1));
    const Predefined kinds[] = {Predefined::smoking, Predefined::alcohol, Predefined::sugar,
                                Predefined::instagram, Predefined::coffee};
    const int colors[] = {1, 10, 2, 12, 20};
    const double daysAgo[] = {2.04, 17.5, 0.3, 64.2, 400.7};
    for (int i = 0; i < count; ++i) {
        HabitTemplate t(kinds[i]);
        t.lastUsedDate = Clock::now().addSecs(qint64(-daysAgo[i] * 86400));
        t.dailySpentMoney = 4.5 + i;
        t.dailySpentTime = 1800;
        Habit* habit = HabitCreation::create(&t);
        habit->setNamedColor(QStringLiteral("habitColor%1").arg(colors[i]));
        if (i % 2 == 1)
            habit->setCounterType(200);
    }
    CoreDataStack::shared().saveContext();
    HabitsStoryboard::registerScreens(StoryboardRegistry::shared());
    return StoryboardRegistry::shared().instantiateInitial(QStringLiteral("Main"));
}

QList<Scenario> scenarios(const QString& dataRoot)
{
    const auto navigation = [](WindowShell& shell) {
        auto* nav = new NavigationController(sample(QStringLiteral("Habits")));
        shell.setRootViewController(nav);
        nav->pushViewController(sample(QStringLiteral("Smoking")));
        return nav->topViewController();
    };
    return {
        {"habits-empty", [=](WindowShell& shell) { shell.setRootViewController(habitList(0, dataRoot)); }},
        {"habits-one", [=](WindowShell& shell) { shell.setRootViewController(habitList(1, dataRoot)); }},
        {"habits-five", [=](WindowShell& shell) { shell.setRootViewController(habitList(5, dataRoot)); }},
        {"habits-rate-card", [=](WindowShell& shell) {
             ViewController* root = habitList(1, dataRoot, true);
             shell.setRootViewController(root);
         }},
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
    // Sample habits live in a throw-away data directory.
    QTemporaryDir dataRoot;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataRoot.path()));
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brevant-gallery"));
    const bool check = app.arguments().contains(QStringLiteral("--check"));
    const QString out = check ? QString() : app.arguments().value(1, QStringLiteral("screenshots"));
    qInstallMessageHandler(collect);
    const QLocale locale(qEnvironmentVariable("BREVANT_GALLERY_LOCALE", QStringLiteral("en_US")));
    QLocale::setDefault(locale);
    Localization::configure(locale);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    // Declared before the engine, so it outlives the views that show it.
    KTTextSwitcher switcher({QStringLiteral("I am stronger than my cravings."),
                             QStringLiteral("Every day without it is a win.")},
                            KTTextSwitcher::ScrollDirection::horizontal);
    switcher.setAutoScroll(false);
    switcher.restart();
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("galleryShell"), nullptr);
    engine.rootContext()->setContextProperty(QStringLiteral("gallerySwitcher"), &switcher);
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
        for (const auto& [name, build] : scenarios(dataRoot.path())) {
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
    engine.rootContext()->setContextProperty(QStringLiteral("gallerySwitcher"), &switcher);
            QTest::qWait(20);
        }
    }
    if (!warnings.isEmpty())
        fprintf(stderr, "%lld warnings\n", qsizetype(warnings.size()));
    return warnings.isEmpty() ? 0 : 1;
}
