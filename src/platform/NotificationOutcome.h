#pragma once

#include "NotificationState.h"

#include <QMetaType>

// What one job of the notification worker did, handed back to the window's thread.
struct NotificationOutcome {
    quint64 ticket = 0;
    bool delivery = false;
    // False when a change could not be written.
    bool saved = true;
    // The file as the job left it.
    NotificationState state;
    QList<NotificationRequest> presentInApp;
    QList<NotificationRequest> shownOnDesktop;
    // Due requests found nowhere to be shown; they stay until the app is in front.
    bool desktopMissing = false;
};

Q_DECLARE_METATYPE(NotificationOutcome)
