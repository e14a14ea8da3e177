#include "MotivationStoryboard.h"

#include "DiaryEntryVC.h"
#include "DiaryVC.h"
#include "GoalCreationVC.h"
#include "GoalsVC.h"
#include "StoryboardTable.h"

void MotivationStoryboard::registerScreens(StoryboardRegistry& registry)
{
    StoryboardTable table(registry, QStringLiteral("Brevant.Motivation"));
    (void)table; // the goals, diary and motivation screens register here as they arrive
    // The overview opens these: the goal ladder and its editor, the diary and its entries.
    table.screen<GoalsVC>(QStringLiteral("TabOverview"))
        .screen<GoalCreationVC>(QStringLiteral("TabOverview"))
        .screen<DiaryVC>(QStringLiteral("TabOverview"))
        .screen<DiaryEntryVC>(QStringLiteral("TabOverview"));
}
