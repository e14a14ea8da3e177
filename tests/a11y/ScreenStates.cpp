#include "ScreenStates.h"

#include "ActionSheet.h"
#include "AlertController.h"
#include "AlertDialog.h"
#include "Clock.h"
#include "HabitCreationStepBaseVC.h"
#include "HabitTabsBarController.h"
#include "HabitTemplate.h"
#include "HabitViewController.h"
#include "IncentiveEditorVC.h"
#include "Localization.h"
#include "NavigationController.h"
#include "OrganizeItems.h"
#include "StoryboardRegistry.h"
#include "TextInputDialog.h"
#include "WindowShell.h"

#include <QSet>

namespace {
const QString mainStoryboard = QStringLiteral("Main");

// The screens the app presents over another one rather than pushing them, and which of them
// cover the whole window.
const QSet<QString> presentedScreens = {
    QStringLiteral("GoalCreationVC"),  QStringLiteral("DiaryEntryVC"),     QStringLiteral("ReasonCreationVC"),
    QStringLiteral("RewardCreationVC"), QStringLiteral("InvestmentCreationVC"), QStringLiteral("IconSelectionVC"),
    QStringLiteral("ColorSelectionVC"), QStringLiteral("OrganizeItemsVC"),  QStringLiteral("NotificationPermissionVC"),
    QStringLiteral("toNavControllerHabitCreation")};
const QSet<QString> fullScreenScreens = {QStringLiteral("NotificationPermissionVC"),
                                         QStringLiteral("toNavControllerHabitCreation")};

// The list's navigation as the app starts on it; the list is its only screen.
NavigationController* showList(WindowShell& shell)
{
    auto* list = qobject_cast<NavigationController*>(StoryboardRegistry::shared().instantiateInitial(mainStoryboard));
    shell.setRootViewController(list);
    return list;
}

// What every presenter hands a screen before it loads: the habit, the wizard's template, and
// the intention of the screens that need one.
void prepare(ViewController* screen, const QUuid& habitId)
{
    HabitCreationStepBaseVC::passTemplate(screen, std::make_shared<HabitTemplate>(Predefined::custom));
    const QString identifier = screen->identifier();
    if (identifier == QLatin1String("DiaryVC"))
        screen->setProperty("intention", QStringLiteral("showAll"));
    if (identifier == QLatin1String("DiaryEntryVC")) {
        screen->setProperty("intention", QStringLiteral("create"));
        screen->setProperty("entryDate", Clock::now());
    }
    if (identifier == QLatin1String("OrganizeItemsVC"))
        screen->setProperty("dataType", int(OrganizeDataType::habit));
    // The reward and investment editors, opened for a new one.
    if (auto* editor = qobject_cast<IncentiveEditorVC*>(screen))
        editor->setIntention(IncentiveEditorVC::Intention::create);
    HabitViewController::passHabitId(screen, habitId);
}

void showScreen(WindowShell& shell, const QString& storyboard, const QString& identifier, const QUuid& habitId)
{
    StoryboardRegistry& registry = StoryboardRegistry::shared();
    // The introduction is the whole window on the first launch.
    if (storyboard == QLatin1String("Onboarding")) {
        shell.setRootViewController(registry.instantiate(storyboard, identifier));
        return;
    }
    NavigationController* list = showList(shell);
    if (storyboard == mainStoryboard && identifier == QLatin1String("MainNavController"))
        return;
    if (storyboard == mainStoryboard && identifier == QLatin1String("MainVC"))
        return; // the list itself, on the navigation it always sits in
    // A habit's tab is seen inside the habit's tab bar, pushed from the list.
    const qsizetype tab = storyboard == mainStoryboard ? HabitTabsBarController::tabIdentifiers().indexOf(identifier) : -1;
    if (tab >= 0 || identifier == QLatin1String("HabitTabsBarController")) {
        auto* tabs = qobject_cast<HabitTabsBarController*>(
            registry.instantiate(mainStoryboard, QStringLiteral("HabitTabsBarController")));
        HabitViewController::passHabitId(tabs, habitId);
        list->pushViewController(tabs);
        tabs->loadViewIfNeeded();
        tabs->setSelectedIndex(int(std::max<qsizetype>(tab, 0)));
        return;
    }
    ViewController* screen = registry.instantiate(storyboard, identifier);
    prepare(screen, habitId);
    if (presentedScreens.contains(identifier))
        list->topViewController()->present(screen, fullScreenScreens.contains(identifier) ? ViewController::fullScreen
                                                                                          : ViewController::automatic);
    else
        list->pushViewController(screen);
}

// The habit's name asked for with an empty field: an alert with a text field and an OK that
// waits for a name.
void showAlert(WindowShell& shell)
{
    NavigationController* list = showList(shell);
    auto* dialog = new TextInputDialog(
        Localization::text("title.alert.habit.name"), QString(), Localization::text("button.cancel"),
        Localization::text("button.save"), TextValidationRule::nonEmpty(),
        [](TextInputDialog& d) { AlertDialog::configureNameField(d, QString(), TextInputDialog::words); }, {});
    list->topViewController()->present(AlertDialog::alert(dialog));
}
// The kit's pickers, each in the sheet the screens open it in.
void showTimeSheet(WindowShell& shell)
{
    ActionSheet::showTimeIntervalPicker(showList(shell)->topViewController(), Localization::text("title.alert.timewasted"),
                                        Localization::text("button.save"), 5400, {});
}

void showDateTimeSheet(WindowShell& shell)
{
    ActionSheet::showDatePicker(showList(shell)->topViewController(), Localization::text("title.alert.lasttime.picker"),
                                Localization::text("button.save"), Clock::now().addDays(-1), true, Clock::now(), {});
}

void showCurrencySheet(WindowShell& shell)
{
    ActionSheet::showCurrencyPicker(showList(shell)->topViewController(), Localization::text("title.alert.currency.picker"),
                                    QStringLiteral("EUR"), {});
}
} // namespace

QList<ScreenStates::State> ScreenStates::all(const QUuid& habitId)
{
    QList<State> states;
    for (const auto& screen : StoryboardRegistry::shared().screens()) {
        const QString storyboard = screen.first, identifier = screen.second;
        states.append({storyboard + QLatin1Char('/') + identifier, [storyboard, identifier, habitId](WindowShell& shell) {
                           showScreen(shell, storyboard, identifier, habitId);
                       }});
    }
    states.append({QStringLiteral("Main/MainVC with an alert"), showAlert});
    states.append({QStringLiteral("Main/MainVC with the time sheet"), showTimeSheet});
    states.append({QStringLiteral("Main/MainVC with the date and time sheet"), showDateTimeSheet});
    states.append({QStringLiteral("Main/MainVC with the currency sheet"), showCurrencySheet});
    return states;
}
