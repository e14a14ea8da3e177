#pragma once

#include "NotificationRequest.h"
#include "UserNotificationCenter.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What notifications.json holds: the user's permission, the pending requests and the system
// wake-up installed for the delivery run (its unit or autostart entry, and its time).
struct NotificationState {
    UserNotificationCenter::AuthorizationStatus authorization =
        UserNotificationCenter::AuthorizationStatus::notDetermined;
    QList<NotificationRequest> pending;
    QString wakeUnit;
    std::optional<QDateTime> wakeAt;
    // The file held something that could not be read; it is kept before a rewrite.
    bool damaged = false;

    // Replaces a request with the same identifier.
    void add(const NotificationRequest& request);
    // Adds a request only when none with its identifier is pending (a newer one may be).
    bool restore(const NotificationRequest& request);
    qsizetype remove(const QStringList& identifiers);
    bool contains(const QString& identifier) const;
    // Takes out every request due at `now`, earliest first.
    QList<NotificationRequest> takeDue(const QDateTime& now);
    bool hasDue(const QDateTime& now) const;
    // The earliest fire date after `now`, if any.
    std::optional<QDateTime> nextFireDate(const QDateTime& now) const;
};
