#pragma once

#include "NotificationRequest.h"

#include <QObject>
#include <QUrl>

// The application's delegate: the start-up sequence and the app-wide lifecycle reactions.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Runs the start-up sequence in order; returns true.
    bool didFinishLaunching();
    void applicationWillResignActive();
    void applicationDidBecomeActive();
    void willPresentNotification(const NotificationRequest& request);
    // A notification on the desktop was clicked: its link is opened as any habit link is,
    // the window raised with the desktop's token when it gave one.
    void didReceiveNotificationResponse(const QUrl& link, const QString& activationToken);
    // The system's time zone changed: every date and day-based figure follows.
    void timeZoneDidChange();

signals:
    void bannerRequested(const QString& title, const QString& body);
    // With the desktop's token for raising the window, as a link handed over by a second start.
    void notificationOpened(const QUrl& link, const QString& activationToken);
};
