#pragma once

#include <QUuid>

#include <optional>

// Brings the app to the front, opening a habit when one is given: handed to the running app,
// or the app is started with the habit's link.
class AppLauncher {
public:
    static void open(const std::optional<QUuid>& habitId);
    // The app's executable: beside the widget's (installed) or in the build tree, else PATH.
    static QString appExecutable();
};
