// Renders the kit gallery's pages in light and dark to PNG files (argument: the output
// folder), or with --check only loads every page and fails on any QML warning.
#include "ActionSheet.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "DiaryEntry.h"
#include "Goal.h"
#include "ObjectContext.h"
#include "Habit.h"
#include "HabitCreation.h"
#include "HabitTemplate.h"
#include "HabitCreationStep1VC.h"
#include "HabitCreationStep2VC.h"
#include "HabitCreationStep3VC.h"
#include "HabitSelectionVC.h"
#include "HabitsStoryboard.h"
#include "IconSelectionVC.h"
#include "MainVC.h"
#include "NotificationPermissionVC.h"
#include "OnboardingView.h"
#include "ShareManager.h"
#include "QuickTestSupport.h"
#include "RaterCard.h"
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
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Brevant_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Brevant_KitPlugin)
Q_IMPORT_QML_PLUGIN(Brevant_HabitsPlugin)
Q_IMPORT_QML_PLUGIN(Brevant_MotivationPlugin)
Q_IMPORT_QML_PLUGIN(Brevant_IncentivesPlugin)

namespace {
QStringList warnings;
// Where pictures go; empty when only checking.
QString outputFolder;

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

// Each scenario puts a few screens on a fresh shell. List scenarios are taken at every
// width; `act` then does what a user would (open a menu, move focus, answer a card) and
// says how long to wait before the picture.
struct Scenario {
    const char* name;
    std::function<void(WindowShell&)> build;
    bool everyWidth = false;
    std::function<int(QQuickWindow*, WindowShell&)> act = {};
};

// A fresh data directory with `count` habits of both counter types, started at different
// times, and the habit list over them.
ViewController* habitList(int count, const QString& dataRoot, bool askForRating = false,
                          double firstDaysAgo = 2.04)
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
    const double daysAgo[] = {firstDaysAgo, 17.5, 0.3, 64.2, 400.7};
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

QQuickItem* habitListPage(QQuickWindow* window)
{
    return QuickTestSupport::findItem(window->contentItem(), QStringLiteral("habitListPage"));
}

QQuickItem* firstCard(QQuickWindow* window)
{
    auto* list = QuickTestSupport::findItem(window->contentItem(), QStringLiteral("habitList"));
    QQuickItem* card = nullptr;
    if (list)
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, card), Q_ARG(int, 0));
    return card;
}

MainVC* listController(WindowShell& shell)
{
    auto* navigation = qobject_cast<NavigationController*>(shell.rootViewController());
    return navigation ? qobject_cast<MainVC*>(navigation->topViewController()) : nullptr;
}

// The list with one habit opened on it; `diary` fills two months of notes and relapses and
// makes a personal goal with a long name the current one.
void openHabit(WindowShell& shell, const QString& dataRoot, bool diary)
{
    shell.setRootViewController(habitList(1, dataRoot, false, diary ? 9.3 : 2.04));
    Preferences::setNotificationPermissionRequested(true);
    MainVC* list = listController(shell);
    Habit* habit = list ? list->habitsInOrder().value(0) : nullptr;
    if (!habit)
        return;
    if (diary) {
        ObjectContext& context = CoreDataStack::shared().context();
        habit->setLastUseDateOnCreation(Clock::now().addDays(-48));
        const int notes[] = {46, 40, 33, 33, 27, 20, 14, 6, 2};
        for (int daysAgo : notes) {
            DiaryEntry* entry = context.insert<DiaryEntry>();
            entry->setHabit(habit);
            entry->setHabitId(habit->id());
            entry->setDate(Clock::now().addDays(-daysAgo).addSecs(-3600 * (daysAgo % 5)));
            entry->setNote(QStringLiteral("…"));
        }
        for (int daysAgo : {36, 9}) {
            DiaryEntry* reset = context.insert<DiaryEntry>();
            reset->setHabit(habit);
            reset->setHabitId(habit->id());
            reset->setDate(Clock::now().addDays(-daysAgo).addSecs(-7200));
            reset->setReset(true);
        }
        Goal* goal = context.insert<Goal>();
        goal->setHabit(habit);
        goal->setHabitId(habit->id());
        goal->setName(QStringLiteral("Lisbon ✈"));
        goal->setPersonal(true);
        goal->setForceCurrent(true);
        goal->setDuration(12 * 86400);
        goal->setHexColor(QStringLiteral("FC5C65"));
        habit->setCounterType(200);
        CoreDataStack::shared().saveContext();
    }
    list->selectRow(0);
}

int scrollOverview(QQuickWindow* window, qreal by)
{
    if (QQuickItem* page = QuickTestSupport::findItem(window->contentItem(), QStringLiteral("overviewPage")))
        QMetaObject::invokeMethod(page, "scrollBy", Q_ARG(QVariant, by));
    return 600;
}

// The wizard over an empty list, moved on to the step of `kind` that `steps` counts (0: the
// template list); returns the screen on top.
ViewController* wizard(WindowShell& shell, const QString& dataRoot, Predefined kind, int steps,
                       const std::function<void(HabitTemplate&)>& edit = {})
{
    shell.setRootViewController(habitList(0, dataRoot));
    MainVC* list = listController(shell);
    list->onCreateHabitButtonPressed();
    auto* navigation = qobject_cast<NavigationController*>(shell.presentedViewControllers().constLast());
    auto* templates = qobject_cast<HabitSelectionVC*>(navigation->topViewController());
    if (steps == 0)
        return templates;
    if (edit)
        edit(*templates->templates()[size_t(kind)]);
    templates->selectRow(int(kind));
    for (int i = kind == Predefined::custom ? 1 : 2; i < steps; ++i) {
        QMetaObject::invokeMethod(navigation->topViewController(), "onNextButtonPressed");
    }
    return navigation->topViewController();
}

// The share sheet over a list of two habits, for the habit of `counterType`; the shared
// picture itself is saved beside the screenshots as share-picture-<kind>[-dark][-de].png.
void shareProgressScene(WindowShell& shell, const QString& dataRoot, int counterType, const char* kind)
{
    shell.setRootViewController(habitList(2, dataRoot));
    MainVC* list = listController(shell);
    const QList<Habit*> habits = list ? list->habitsInOrder() : QList<Habit*>();
    for (int row = 0; row < habits.size(); ++row) {
        if (habits[row]->counterType() != counterType)
            continue;
        if (!outputFolder.isEmpty()) {
            const QString name = QStringLiteral("%1/share-picture-%2%3%4.png")
                                     .arg(outputFolder, QLatin1String(kind),
                                          NamedColors::shared().isDark() ? QStringLiteral("-dark") : QStringLiteral("-light"),
                                          Localization::language() == QLatin1String("de") ? QStringLiteral("-de") : QString());
            if (const std::optional<QImage> picture = ShareManager::progressPicture(*habits[row]))
                picture->save(name);
        }
        list->shareHabit(row);
        return;
    }
}

QList<Scenario> scenarios(const QString& dataRoot)
{
    const auto navigation = [](WindowShell& shell) {
        auto* nav = new NavigationController(sample(Localization::text("title.summary")));
        shell.setRootViewController(nav);
        nav->pushViewController(sample(Localization::text("habit.name.smoking")));
        return nav->topViewController();
    };
    return {
        {"habits-empty", [=](WindowShell& shell) { shell.setRootViewController(habitList(0, dataRoot)); }, true},
        {"habits-one", [=](WindowShell& shell) { shell.setRootViewController(habitList(1, dataRoot)); }, true},
        {"habits-five", [=](WindowShell& shell) { shell.setRootViewController(habitList(5, dataRoot)); }, true},
        {"habits-three-years",
         [=](WindowShell& shell) { shell.setRootViewController(habitList(2, dataRoot, false, 3 * 365.25 + 4.3)); },
         true},
        {"habits-rate-card", [=](WindowShell& shell) {
             shell.setRootViewController(habitList(1, dataRoot, true));
         }, true},
        {"habits-rate-card-leaving",
         [=](WindowShell& shell) { shell.setRootViewController(habitList(1, dataRoot, true)); }, true,
         [](QQuickWindow*, WindowShell& shell) {
             if (MainVC* list = listController(shell))
                 list->raterCard()->onLater();
             return 150; // mid-way through the card's 0.3 s exit
         }},
        {"habits-menu", [=](WindowShell& shell) { shell.setRootViewController(habitList(3, dataRoot)); }, true,
         [](QQuickWindow* window, WindowShell&) {
             if (QQuickItem* card = firstCard(window))
                 QMetaObject::invokeMethod(habitListPage(window), "openMenu",
                                           Q_ARG(QVariant, QVariant::fromValue<QObject*>(card)),
                                           Q_ARG(QVariant, false));
             return 400;
         }},
        {"habits-focus", [=](WindowShell& shell) { shell.setRootViewController(habitList(3, dataRoot)); }, true,
         [](QQuickWindow* window, WindowShell&) {
             if (QQuickItem* card = firstCard(window))
                 card->forceActiveFocus(Qt::TabFocusReason);
             return 300;
         }},
        {"overview-fresh", [=](WindowShell& shell) { openHabit(shell, dataRoot, false); }, true},
        {"overview-diary", [=](WindowShell& shell) { openHabit(shell, dataRoot, true); }, true},
        {"overview-calendar", [=](WindowShell& shell) { openHabit(shell, dataRoot, true); }, true,
         [](QQuickWindow* window, WindowShell&) { return scrollOverview(window, 560); }},
        {"overview-bottom", [=](WindowShell& shell) { openHabit(shell, dataRoot, false); }, false,
         [](QQuickWindow* window, WindowShell&) { return scrollOverview(window, 5000); }},
        {"notification-permission", [=](WindowShell& shell) {
             openHabit(shell, dataRoot, false);
             if (auto* navigation = qobject_cast<NavigationController*>(shell.rootViewController()))
                 NotificationPermissionVC::present(navigation->topViewController());
         }, true},
        {"wizard-templates", [=](WindowShell& shell) { wizard(shell, dataRoot, Predefined::custom, 0); }, true},
        {"wizard-step1-custom", [=](WindowShell& shell) { wizard(shell, dataRoot, Predefined::custom, 1); }, true},
        {"wizard-step1-name", [=](WindowShell& shell) {
             static_cast<HabitCreationStep1VC*>(wizard(shell, dataRoot, Predefined::custom, 1))->onNameButtonPressed();
         }},
        {"wizard-icons", [=](WindowShell& shell) {
             static_cast<HabitCreationStep1VC*>(wizard(shell, dataRoot, Predefined::custom, 1))->onTargetImageTapped();
         }, true},
        {"wizard-step2-custom-money", [=](WindowShell& shell) {
             wizard(shell, dataRoot, Predefined::custom, 2, [](HabitTemplate& t) { t.dailySpentMoney = 12.5; });
         }, true},
        {"wizard-step2-predefined-time", [=](WindowShell& shell) {
             wizard(shell, dataRoot, Predefined::procrastination, 2, [](HabitTemplate& t) { t.dailySpentTime = 9000; });
         }, true},
        {"wizard-step2-money-dialog", [=](WindowShell& shell) {
             static_cast<HabitCreationStep2VC*>(wizard(shell, dataRoot, Predefined::smoking, 2))->onButtonSpendingsPressed();
         }},
        {"wizard-step2-time-sheet", [=](WindowShell& shell) {
             static_cast<HabitCreationStep2VC*>(wizard(shell, dataRoot, Predefined::youtube, 2))->onButtonSpendingsPressed();
         }},
        {"wizard-step3-custom", [=](WindowShell& shell) { wizard(shell, dataRoot, Predefined::custom, 3); }, true},
        {"wizard-step3-predefined", [=](WindowShell& shell) { wizard(shell, dataRoot, Predefined::alcohol, 3); }, true},
        {"wizard-step3-date-sheet", [=](WindowShell& shell) {
             static_cast<HabitCreationStep3VC*>(wizard(shell, dataRoot, Predefined::alcohol, 3))->onTimestampButtonPressed();
         }},
        // Sheets slide up; the first one shown also decodes its preview.
        {"share-sheet-abstinence", [=](WindowShell& shell) { shareProgressScene(shell, dataRoot, 300, "abstinence"); },
         false, [](QQuickWindow*, WindowShell&) { return 1000; }},
        {"share-sheet-remaining", [=](WindowShell& shell) { shareProgressScene(shell, dataRoot, 200, "remaining"); },
         false, [](QQuickWindow*, WindowShell&) { return 500; }},
        {"share-sheet-app", [=](WindowShell& shell) {
             shell.setRootViewController(habitList(1, dataRoot));
             ShareManager::shareApp(listController(shell));
         }, false, [](QQuickWindow*, WindowShell&) { return 500; }},
        {"onboarding-1", [=](WindowShell& shell) { shell.setRootViewController(new OnboardingView); }, true},
        {"onboarding-2", [=](WindowShell& shell) {
             auto* onboarding = new OnboardingView;
             onboarding->setCurrentPage(1);
             shell.setRootViewController(onboarding);
         }},
        {"onboarding-3", [=](WindowShell& shell) {
             auto* onboarding = new OnboardingView;
             onboarding->setCurrentPage(2);
             shell.setRootViewController(onboarding);
         }},
        {"onboarding-4", [=](WindowShell& shell) {
             auto* onboarding = new OnboardingView;
             onboarding->setCurrentPage(3);
             shell.setRootViewController(onboarding);
         }, true},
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
             auto* dialog = new TextInputDialog(Localization::text("title.alert.habit.name"), QString(),
                                                Localization::text("button.cancel"), Localization::text("button.save"),
                                                TextValidationRule::nonEmpty(),
                                                [](TextInputDialog& d) {
                                                    AlertDialog::configureNameField(
                                                        d, Localization::text("habit.name.smoking"),
                                                        TextInputDialog::words);
                                                },
                                                {});
             navigation(shell)->present(AlertDialog::alert(dialog));
         }},
        {"shell-time-sheet", [=](WindowShell& shell) {
             ActionSheet::showTimeIntervalPicker(navigation(shell), Localization::text("title.alert.timewasted"),
                                                 Localization::text("button.save"), 5400, {});
         }},
        {"shell-date-time-sheet", [=](WindowShell& shell) {
             ActionSheet::showDatePicker(navigation(shell), Localization::text("title.alert.lasttime.picker"),
                                         Localization::text("button.save"),
                                         QDateTime(QDate(2026, 3, 5), QTime(16, 7)), true, {}, {});
         }},
        {"shell-currency-sheet", [=](WindowShell& shell) {
             ActionSheet::showCurrencyPicker(navigation(shell), Localization::text("title.alert.currency.picker"),
                                             QStringLiteral("EUR"), {});
         }},
        {"shell-generic-error", [=](WindowShell& shell) {
             AlertDialog::showGenericErrorIfFailed(navigation(shell), false);
         }},
        {"shell-sheet", [=](WindowShell& shell) {
             navigation(shell)->present(sample(Localization::text("title.diary")));
         }},
        {"shell-tabs", [=](WindowShell& shell) {
             auto* tabs = new TabBarController;
             QList<ViewController*> screens;
             const char* names[][2] = {{"tab.title.overview", "goal-default"}, {"tab.title.statistic", "settings-counter-type"},
                                       {"tab.title.incentives", "screen-title-potential-savings-money"},
                                       {"tab.title.motivation", "settings-affirmation"}, {"tab.title.settings", "action-settings"}};
             for (const auto& name : names) {
                 ViewController* screen = sample(Localization::text(name[0]));
                 screen->setTabTitle(Localization::text(name[0]));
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
    // BREVANT_SCREENSHOTS_ONLY=overview renders only the scenarios named so, for quick looks.
    const QString only = qEnvironmentVariable("BREVANT_SCREENSHOTS_ONLY");
    const QString out = check ? QString() : app.arguments().value(1, QStringLiteral("screenshots"));
    outputFolder = out;
    qInstallMessageHandler(collect);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QDir().mkpath(out.isEmpty() ? QStringLiteral(".") : out);
    const auto save = [&](QQuickWindow* window, const QString& name) {
        if (!check)
            window->grabWindow().save(QStringLiteral("%1/%2.png").arg(out, name));
    };

    for (const char* localeName : {"en_US", "de_DE"}) {
        const QLocale locale{QLatin1String(localeName)};
        const QString suffix = locale.language() == QLocale::English ? QString() : QStringLiteral("-de");
        QLocale::setDefault(locale);
        Localization::configure(locale);
        // Declared before the engine, so it outlives the views that show it.
        KTTextSwitcher switcher({Localization::text("affirmations.default.2"),
                                 Localization::text("affirmations.default.3")},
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
        for (const bool dark : {false, true}) {
            const QString look = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
            NamedColors::shared().setDark(dark);
            window->setProperty("dark", dark);
            window->resize(390, 844);
            for (int page = 0; page < pageCount && only.isEmpty(); ++page) {
                window->setProperty("page", page);
                QTest::qWait(check ? 100 : 700);
                save(window, QLatin1String(pageNames[page]) + look + suffix);
            }
            for (const Scenario& scenario : scenarios(dataRoot.path())) {
                if (!QLatin1String(scenario.name).startsWith(only))
                    continue;
                const QList<int> widths = scenario.everyWidth ? QList<int>{280, 390, 1024} : QList<int>{390};
                for (const int width : widths) {
                    window->resize(width, width > 390 ? 768 : 844);
                    auto shell = std::make_unique<WindowShell>();
                    scenario.build(*shell);
                    engine.rootContext()->setContextProperty(QStringLiteral("galleryShell"), shell.get());
                    window->setProperty("page", 3);
                    QTest::qWait(check ? 150 : 700);
                    if (scenario.act)
                        QTest::qWait(scenario.act(window, *shell));
                    const QString size = scenario.everyWidth ? QStringLiteral("-%1").arg(width) : QString();
                    save(window, QLatin1String(scenario.name) + size + look + suffix);
                    window->setProperty("page", 0);
                    engine.rootContext()->setContextProperty(QStringLiteral("galleryShell"), nullptr);
                    QTest::qWait(20);
                }
            }
        }
    }
    if (!warnings.isEmpty())
        fprintf(stderr, "%lld warnings\n", qsizetype(warnings.size()));
    return warnings.isEmpty() ? 0 : 1;
}
