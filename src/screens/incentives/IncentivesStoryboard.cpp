#include "IncentivesStoryboard.h"

#include "ChartsAbstinenceVC.h"
#include "StoryboardTable.h"
#include "TabStatisticVC.h"

void IncentivesStoryboard::registerScreens(StoryboardRegistry& registry)
{
    StoryboardTable table(registry, QStringLiteral("Brevant.Incentives"));
    // The incentives and sharing screens register here as they arrive.
    table.screen<TabStatisticVC>(QStringLiteral("Main"))
        .screen<ChartsAbstinenceVC>(QLatin1String(TabStatisticVC::chartsStoryboard));
}
