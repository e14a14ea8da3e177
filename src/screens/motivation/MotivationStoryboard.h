#pragma once

class StoryboardRegistry;

// Every screen of the goals, diary and motivation module and the segues between them.
class MotivationStoryboard {
public:
    static void registerScreens(StoryboardRegistry& registry);
};
