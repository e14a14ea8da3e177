#include "NotificationRequest.h"

QJsonObject NotificationRequest::toJson() const
{
    return {{QStringLiteral("identifier"), identifier},
            {QStringLiteral("title"), title},
            {QStringLiteral("body"), body},
            {QStringLiteral("category"), categoryIdentifier},
            {QStringLiteral("badge"), badge},
            {QStringLiteral("sound"), sound},
            {QStringLiteral("fireDate"), double(fireDate.toMSecsSinceEpoch())}};
}

NotificationRequest NotificationRequest::fromJson(const QJsonObject& json)
{
    NotificationRequest request;
    request.identifier = json.value(QStringLiteral("identifier")).toString();
    request.title = json.value(QStringLiteral("title")).toString();
    request.body = json.value(QStringLiteral("body")).toString();
    request.categoryIdentifier = json.value(QStringLiteral("category")).toString();
    request.badge = json.value(QStringLiteral("badge")).toInt();
    request.sound = json.value(QStringLiteral("sound")).toBool(true);
    request.fireDate = QDateTime::fromMSecsSinceEpoch(
        qint64(json.value(QStringLiteral("fireDate")).toDouble()), Qt::UTC);
    return request;
}
