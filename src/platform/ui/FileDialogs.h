#pragma once

#include <QString>

#include <functional>

// The desktop's own file dialogs (the portal's where the desktop offers one), opened window-
// modal and answered with the chosen path, or an empty one when the user cancels. Tests put a
// stand-in in their place.
class FileDialogs {
public:
    using Answer = std::function<void(const QString&)>;
    struct Request {
        bool save = false;
        QString title;
        QString suggestedPath; // the folder, and for saving the suggested name
        QString filter;        // "Name (*.ext)"
        QString defaultSuffix; // added to a saved name without one
    };
    using Chooser = std::function<void(const Request&, Answer)>;

    static void choose(const Request& request, Answer answer);
    // Null restores the real dialogs.
    static void setChooser(Chooser chooser);
};
