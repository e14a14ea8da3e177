#include "Storyboards.h"

#include "HabitsStoryboard.h"
#include "IncentivesStoryboard.h"
#include "MainNavController.h"
#include "SettingsVC.h"
#include "ShareManager.h"
#include "StoryboardRegistry.h"
#include "MotivationStoryboard.h"
#include "OnboardingView.h"
#include "StoryboardTable.h"

void Storyboards::registerAll(StoryboardRegistry& registry)
{
    HabitsStoryboard::registerScreens(registry);
    MotivationStoryboard::registerScreens(registry);
    IncentivesStoryboard::registerScreens(registry);
    // The habit list's navigation carries the privacy lock, which lives with the app.
    registry.registerScreen(
        QStringLiteral("Main"), QStringLiteral("MainNavController"),
        [] {
            return new MainNavController(StoryboardRegistry::shared().instantiate(
                QStringLiteral("Main"), QStringLiteral("MainVC")));
        },
        true);
    // The settings turn the lock on only where the password can be checked.
    SettingsVC::setCanEvaluatePolicy(&MainNavController::canEvaluatePolicy);
    SettingsVC::setShareApp([](ViewController* from) { ShareManager::shareApp(from); });
    // The introduction on the first launch; the scene shows it instead of "Main".
    StoryboardTable(registry, QStringLiteral("Brevant.Motivation"))
        .screen<OnboardingView>(QStringLiteral("Onboarding"), true);
}
