#pragma once

class StoryboardRegistry;

// Every screen of the incentives, statistics and sharing module and the segues between them.
class IncentivesStoryboard {
public:
    static void registerScreens(StoryboardRegistry& registry);
};
