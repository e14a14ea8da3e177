#include "MotivationStoryboard.h"

#include "StoryboardTable.h"

void MotivationStoryboard::registerScreens(StoryboardRegistry& registry)
{
    StoryboardTable table(registry, QStringLiteral("Brevant.Motivation"));
    (void)table; // the goals, diary and motivation screens register here as they arrive
}
