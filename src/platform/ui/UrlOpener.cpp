#include "UrlOpener.h"

#include <QDesktopServices>

namespace {
UrlOpener::Handler& handler()
{
    static UrlOpener::Handler current;
    return current;
}
} // namespace

bool UrlOpener::open(const QUrl& url)
{
    if (!url.isValid())
        return false;
    if (handler())
        return handler()(url);
    return QDesktopServices::openUrl(url);
}

void UrlOpener::setHandlerForTesting(Handler replacement)
{
    handler() = std::move(replacement);
}
