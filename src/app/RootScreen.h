#pragma once

#include <QString>

class Habit;

// What the scene asks of the screen at the root of its window when a habit link arrives.
class RootScreen {
public:
    virtual ~RootScreen() = default;
    // True when the root is the habit list's navigation with the list itself on top.
    virtual bool showsHabitListOnTop() const = 0;
    virtual void performSegue(const QString& identifier, Habit* sender) = 0;
};
