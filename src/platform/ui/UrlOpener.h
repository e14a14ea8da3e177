#pragma once

#include <QUrl>

#include <functional>

// Opens a link with the desktop's handler (browser, mail program). Tests put a recorder in
// its place, so no test starts a browser.
class UrlOpener {
public:
    using Handler = std::function<bool(const QUrl&)>;

    // False when no handler took the link. A link of a scheme the desktop has no program for
    // (appstream: without a software centre) is not handed on.
    static bool open(const QUrl& url);
    // None restores the desktop's handler.
    static void setHandlerForTesting(Handler handler);
};
