#pragma once

#include <QObject>

// The app's place in the foreground as the platform announces it. "Will resign active" comes
// when the window is hidden or minimised, another application comes to the front, or the
// session is locked; the app's own dialogs and menus do not count.
class ApplicationState : public QObject {
    Q_OBJECT
public:
    static ApplicationState& shared();

    void postWillResignActive() { emit willResignActive(); }

signals:
    void willResignActive();

private:
    ApplicationState() = default;
};
