/*
 * Formats an Error for log lines: userInfoDescription joins the map's entries in key order, and
 * fullDescription embeds that string after the domain, code and description.
 */
#include "Error.h"

#include <QStringList>

QString Error::userInfoDescription() const
{
    QStringList parts;
    for (auto it = userInfo.cbegin(); it != userInfo.cend(); ++it)
        parts << it.key() + QStringLiteral(" = ") + it.value().toString();
    // An empty map gives "{}".
    return QLatin1Char('{') + parts.join(QStringLiteral("; ")) + QLatin1Char('}');
}

QString Error::fullDescription() const
{
    return QStringLiteral("Error Domain=%1 Code=%2 \"%3\" UserInfo=%4")
        .arg(domain)
        .arg(code)
        .arg(description, userInfoDescription());
}
