/*
 * Opens a link through a replaceable handler. Without one, it opens the link through the desktop,
 * but only once the desktop is known to have a program for the link's scheme.
 */
#include "UrlOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>

namespace {
UrlOpener::Handler& handler()
{
    // Empty until a test sets one; while it is empty, open() goes to the desktop.
    static UrlOpener::Handler current;
    return current;
}
} // namespace

namespace {
// Whether the desktop names a program for the scheme's links. The opener itself starts and
// reports success whether or not one exists.
bool desktopHandles(const QString& scheme)
{
    static const QStringList common = {QStringLiteral("http"), QStringLiteral("https"),
                                       QStringLiteral("mailto"), QStringLiteral("file")};
    // These four schemes skip the query.
    if (common.contains(scheme))
        return true;
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + scheme});
    // xdg-mime gets two seconds. On a timeout, or if it fails to start, the process is killed and
    // the scheme counts as unhandled.
    if (!query.waitForFinished(2000)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
}
} // namespace

bool UrlOpener::open(const QUrl& url)
{
    if (!url.isValid())
        return false;
    if (handler())
        return handler()(url);
    // The scheme is compared in lower case, so "HTTPS" matches the common list.
    return desktopHandles(url.scheme().toLower()) && QDesktopServices::openUrl(url);
}

void UrlOpener::setHandlerForTesting(Handler replacement)
{
    handler() = std::move(replacement);
}
