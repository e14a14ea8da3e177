#include "MotivationStoryboard.h"

#include "AffirmationsVC.h"
#include "ReasonCreationVC.h"
#include "StoryboardTable.h"
#include "TabMotivationVC.h"

void MotivationStoryboard::registerScreens(StoryboardRegistry& registry)
{
    StoryboardTable table(registry, QStringLiteral("Brevant.Motivation"));
    // The motivation tab is one of a habit's tabs, which come from "Main".
    table.screen<TabMotivationVC>(QStringLiteral("Main"))
        .screen<ReasonCreationVC>(QStringLiteral("TabMotivation"))
        .screen<AffirmationsVC>(QStringLiteral("TabOverview"));
}
