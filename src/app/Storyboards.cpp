#include "Storyboards.h"

#include "HabitsStoryboard.h"
#include "IncentivesStoryboard.h"
#include "MotivationStoryboard.h"
#include "OnboardingView.h"
#include "StoryboardTable.h"

void Storyboards::registerAll(StoryboardRegistry& registry)
{
    HabitsStoryboard::registerScreens(registry);
    MotivationStoryboard::registerScreens(registry);
    IncentivesStoryboard::registerScreens(registry);
    // The introduction on the first launch; the scene shows it instead of "Main".
    StoryboardTable(registry, QStringLiteral("Brevant.Motivation"))
        .screen<OnboardingView>(QStringLiteral("Onboarding"), true);
}
