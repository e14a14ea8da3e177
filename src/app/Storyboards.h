#pragma once

class StoryboardRegistry;

// The app's screens: every screens module's storyboard table, registered once at start.
class Storyboards {
public:
    static void registerAll(StoryboardRegistry& registry);
};
