#include "IncentivesStoryboard.h"

#include "StoryboardTable.h"

void IncentivesStoryboard::registerScreens(StoryboardRegistry& registry)
{
    StoryboardTable table(registry, QStringLiteral("Brevant.Incentives"));
    (void)table; // the incentives, statistics and sharing screens register here as they arrive
}
