#include "Storyboards.h"

#include "HabitsStoryboard.h"
#include "IncentivesStoryboard.h"
#include "MotivationStoryboard.h"

void Storyboards::registerAll(StoryboardRegistry& registry)
{
    HabitsStoryboard::registerScreens(registry);
    MotivationStoryboard::registerScreens(registry);
    IncentivesStoryboard::registerScreens(registry);
}
