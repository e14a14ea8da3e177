#include "HabitLink.h"

QUuid HabitLink::habitId(const QUrl& url)
{
    // Links arrive from the command line and the socket, not only from the desktop's handler
    // for our scheme, so everything but the scheme, host and path must be absent.
    if (!url.isValid() ||
        url.scheme().compare(QLatin1String("brevant"), Qt::CaseInsensitive) != 0 ||
        url.host().compare(QLatin1String("habit"), Qt::CaseInsensitive) != 0 ||
        !url.userInfo().isEmpty() || url.port() != -1 || url.hasQuery() || url.hasFragment())
        return {};
    const QString last =
        url.path(QUrl::FullyDecoded).section(QLatin1Char('/'), -1, -1, QString::SectionSkipEmpty);
    // QUuid reads a UUID from the front and ignores what follows; the id must be all there is.
    const QUuid id = QUuid::fromString(last);
    if (id.isNull() || last.compare(id.toString(QUuid::WithoutBraces), Qt::CaseInsensitive) != 0)
        return {};
    return id;
}
