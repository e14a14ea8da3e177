#pragma once

class StoryboardRegistry;

// Every screen of the habits module (the list, a habit's tabs, the wizard, settings and
// reordering) and the segues between them.
class HabitsStoryboard {
public:
    static void registerScreens(StoryboardRegistry& registry);
};
