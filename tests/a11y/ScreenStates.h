#pragma once

#include <QList>
#include <QString>
#include <QUuid>

#include <functional>

class WindowShell;

// Every screen of the storyboard tables, each shown as the app shows it: on the habit list's
// navigation, pushed onto it (a habit's tabs inside the tab bar), or presented over the list
// as a sheet. More states have an alert, or a sheet of the kit's pickers, open over the list.
class ScreenStates {
public:
    struct State {
        // "storyboard/identifier", or what is shown besides.
        QString label;
        // Replaces whatever the shell showed before.
        std::function<void(WindowShell&)> show;
    };

    static QList<State> all(const QUuid& habitId);
};
