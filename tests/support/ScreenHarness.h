#pragma once

#include "TestEnvironment.h"
#include "ViewController.h"
#include "WindowShell.h"

#include <memory>

class AlertController;

// A window's worth of screens without a window: a fresh environment, the production
// storyboard tables, a shell with the "Main" storyboard's root, and ways to look at and
// answer what is on top.
class ScreenHarness {
public:
    ScreenHarness();
    ~ScreenHarness();

    TestEnvironment& environment() { return *m_environment; }
    WindowShell& shell() { return *m_shell; }

    // Puts the initial screen of `storyboard` at the root and returns it.
    ViewController* openRoot(const QString& storyboard = QStringLiteral("Main"));
    // The screen the user sees: the topmost presentation, inside its navigation and tabs.
    ViewController* top() const;
    template <class T> T* top() const { return qobject_cast<T*>(top()); }
    // The first screen of type T on show, looking through navigation stacks and tabs.
    template <class T> T* find() const { return qobject_cast<T*>(find(&T::staticMetaObject)); }

    // The alert on top, if any.
    AlertController* alert() const;
    // Triggers the action titled `actionTitle` of the alert on top; false when there is none.
    bool answerAlert(const QString& actionTitle);

    // Replaces a screen a later change brings with a plain one, so segues to it can be seen.
    static void standIn(const QString& storyboard, const QString& identifier);
    // Lets queued calls and the store's change reports run.
    static void settle();

private:
    ViewController* find(const QMetaObject* type) const;

    std::unique_ptr<TestEnvironment> m_environment;
    std::unique_ptr<WindowShell> m_shell;
};
