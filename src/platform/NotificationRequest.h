#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

// One pending local notification: what it says and when it fires.
struct NotificationRequest {
    QString identifier;
    QString title;
    QString body;
    QString categoryIdentifier;
    int badge = 0;
    bool sound = true;
    QDateTime fireDate;
    // What a click on it opens (a brevant:// link); empty: it offers no click.
    QString link;

    QJsonObject toJson() const;
    static NotificationRequest fromJson(const QJsonObject& json);
    friend bool operator==(const NotificationRequest&, const NotificationRequest&) = default;
};

Q_DECLARE_METATYPE(NotificationRequest)
