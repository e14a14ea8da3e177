#include "MotivationStoryboard.h"

#include "AffirmationsVC.h"
#include "DiaryEntryVC.h"
#include "DiaryVC.h"
#include "GoalCreationVC.h"
#include "GoalsVC.h"
#include "ReasonCreationVC.h"
#include "StoryboardTable.h"
#include "TabMotivationVC.h"

void MotivationStoryboard::registerScreens(StoryboardRegistry& registry)
{
    StoryboardTable table(registry, QStringLiteral("Brevant.Motivation"));
    // The overview opens the goal ladder and its editor, the diary and its entries, and the
    // affirmations; the motivation tab is one of a habit's tabs, which come from "Main".
    table.screen<GoalsVC>(QStringLiteral("TabOverview"))
        .screen<GoalCreationVC>(QStringLiteral("TabOverview"))
        .screen<DiaryVC>(QStringLiteral("TabOverview"))
        .screen<DiaryEntryVC>(QStringLiteral("TabOverview"))
        .screen<AffirmationsVC>(QStringLiteral("TabOverview"))
        .screen<TabMotivationVC>(QStringLiteral("Main"))
        .screen<ReasonCreationVC>(QStringLiteral("TabMotivation"));
}
