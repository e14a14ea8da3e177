#pragma once

class QQuickItem;

// Keeps what a modal layer covers away from screen readers and other assistive programs, as
// it is kept from the eye, the mouse and the keyboard. While a sheet, an alert, a dialog or a
// menu is open, a window offers only that layer and what lies above it; while the app is
// locked, only the lock's own layers (the cover, its alert and the password dialog, at or
// above the cover's level in the overlay). Every item beneath answers as an empty, hidden
// object with no actions, so neither the tree, a look-up by position nor an object kept from
// before can read or press anything.
class ModalAccessibility {
public:
    // Once, before the first window is asked for its accessible objects.
    static void install();
    // Whether `item` lies beneath the topmost modal layer or the lock's cover.
    static bool isCovered(const QQuickItem* item);
    // Makes the objects handed out so far follow the layers as they are now (also run by
    // itself when a layer opens or closes, and when the lock changes).
    static void refresh();
    // Runs a refresh that is waiting, so a question from an assistive program is answered by
    // the layers as they are now.
    static void settle();
};
