#pragma once

class QQuickItem;

// Keeps what the privacy lock covers away from screen readers and other assistive programs.
// While the app is locked a window offers only the lock's own layers (the cover, its alert and
// the password dialog, which sit at or above the cover's level in the overlay); every item
// beneath answers as an empty, hidden object with no actions, so neither the tree, a look-up
// by position nor an object kept from before the lock can read or press anything.
class LockedAccessibility {
public:
    // Once, before the first window is asked for its accessible objects.
    static void install();
    // Whether `item` lies beneath the cover while the app is locked.
    static bool isCovered(const QQuickItem* item);
};
