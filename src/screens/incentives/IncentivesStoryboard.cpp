#include "IncentivesStoryboard.h"

#include "CurrentBalanceVC.h"
#include "InvestmentCreationVC.h"
#include "PotentianlSavingsVC.h"
#include "RewardCreationVC.h"
#include "StoryboardTable.h"
#include "TabIncentivesVC.h"

void IncentivesStoryboard::registerScreens(StoryboardRegistry& registry)
{
    StoryboardTable table(registry, QStringLiteral("Brevant.Incentives"));
    // The habit's tab bar makes its tabs from "Main"; the incentives' own screens live beside
    // the tab in "TabIncentives".
    table.screen<TabIncentivesVC>(QStringLiteral("Main"))
        .screen<TabIncentivesVC>(QStringLiteral("TabIncentives"))
        .screen<RewardCreationVC>(QStringLiteral("TabIncentives"))
        .screen<InvestmentCreationVC>(QStringLiteral("TabIncentives"))
        .screen<CurrentBalanceVC>(QStringLiteral("TabIncentives"))
        .screen<PotentianlSavingsVC>(QStringLiteral("TabIncentives"));
}
