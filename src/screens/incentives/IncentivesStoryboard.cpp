/*
 * Registers the incentives module's screen classes in the "Brevant.Incentives" table, each under
 * the storyboard it is instantiated from.
 */
#include "IncentivesStoryboard.h"

#include "ChartsAbstinenceVC.h"
#include "CurrentBalanceVC.h"
#include "InvestmentCreationVC.h"
#include "PotentianlSavingsVC.h"
#include "RewardCreationVC.h"
#include "StoryboardTable.h"
#include "TabIncentivesVC.h"
#include "TabStatisticVC.h"

void IncentivesStoryboard::registerScreens(StoryboardRegistry& registry)
{
    // Each chained call adds one class to one storyboard. TabIncentivesVC is listed under both
    // "Main" and "TabIncentives", and the charts screen uses the storyboard name TabStatisticVC
    // declares.
    StoryboardTable table(registry, QStringLiteral("Brevant.Incentives"));
    // The habit's tab bar makes its tabs from "Main"; each tab's own screens live beside it.
    table.screen<TabStatisticVC>(QStringLiteral("Main"))
        .screen<ChartsAbstinenceVC>(QLatin1String(TabStatisticVC::chartsStoryboard))
        .screen<TabIncentivesVC>(QStringLiteral("Main"))
        .screen<TabIncentivesVC>(QStringLiteral("TabIncentives"))
        .screen<RewardCreationVC>(QStringLiteral("TabIncentives"))
        .screen<InvestmentCreationVC>(QStringLiteral("TabIncentives"))
        .screen<CurrentBalanceVC>(QStringLiteral("TabIncentives"))
        .screen<PotentianlSavingsVC>(QStringLiteral("TabIncentives"));
}
