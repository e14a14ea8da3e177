/*
 * Converts a request to and from the JSON object notifications.json stores for it, with the fire
 * date held as milliseconds since the epoch in a double.
 */
#include "NotificationRequest.h"

#include <cmath>

QJsonObject NotificationRequest::toJson() const
{
    QJsonObject json{{QStringLiteral("identifier"), identifier},
                     {QStringLiteral("title"), title},
                     {QStringLiteral("body"), body},
                     {QStringLiteral("category"), categoryIdentifier},
                     {QStringLiteral("badge"), badge},
                     {QStringLiteral("sound"), sound},
                     {QStringLiteral("fireDate"), double(fireDate.toMSecsSinceEpoch())}};
    // An empty link is left out, and fromJson reads a missing one back as empty, so the round trip
    // keeps it.
    if (!link.isEmpty())
        json.insert(QStringLiteral("link"), link);
    return json;
}

NotificationRequest NotificationRequest::fromJson(const QJsonObject& json)
{
    NotificationRequest request;
    request.identifier = json.value(QStringLiteral("identifier")).toString();
    request.title = json.value(QStringLiteral("title")).toString();
    request.body = json.value(QStringLiteral("body")).toString();
    request.categoryIdentifier = json.value(QStringLiteral("category")).toString();
    request.badge = json.value(QStringLiteral("badge")).toInt();
    // A request saved without a sound key plays one.
    request.sound = json.value(QStringLiteral("sound")).toBool(true);
    request.link = json.value(QStringLiteral("link")).toString();
    // A damaged file may hold any number; only instants a date can hold are read (the range
    // of a JavaScript date), the rest leave the date invalid.
    const double msecs = json.value(QStringLiteral("fireDate")).toDouble();
    constexpr double latest = 8.64e15;
    // Example: 1e16 fails this check, so fireDate stays a default, invalid QDateTime, which the
    // file loader then drops. NaN and infinity fail isfinite.
    if (std::isfinite(msecs) && std::abs(msecs) <= latest)
        request.fireDate = QDateTime::fromMSecsSinceEpoch(qint64(msecs), Qt::UTC);
    return request;
}
