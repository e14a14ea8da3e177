#pragma once

#include "NotificationRequest.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>

// Shows notifications through the desktop's notification service (freedesktop Notifications
// on the session D-Bus) without waiting for the service: a call that reached the bus counts
// as shown, however late the service answers. A notification with a link offers the
// "default" action, and a click on one of ours (by the id the service gave back, never
// another app's) hands its link on. Used off the window's thread.
class DesktopNotifier : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // The desktop entry and icon the desktop groups our notifications under.
    static constexpr const char* desktopEntry = "brevant";
    static constexpr const char* appIcon = "brevant";

    // True when there is a session bus to send to (the first call connects to it).
    static bool busAvailable();
    // Sends one call per request; once the bus has routed them all, `done` gets back those
    // nobody could take (no bus, no notification service).
    void show(const QList<NotificationRequest>& requests,
              const std::function<void(const QList<NotificationRequest>& notShown)>& done);
    // Notifications with a link that can still be clicked: sent, and neither closed nor
    // clicked yet (counting those whose id has not come back).
    int clickable() const { return int(m_links.size()) + m_awaitingIds; }

  signals:
    // A click on one of ours: its link, and the token the desktop gave along for raising a
    // window (empty when it gave none).
    void activated(const QString& link, const QString& activationToken);
    void clickableChanged(int count);

  private slots:
    void onActionInvoked(uint id, const QString& action);
    void onActivationToken(uint id, const QString& token);
    void onClosed(uint id, uint reason);

  private:
    void listen();
    void forget(uint id);

    bool m_listening = false;
    int m_awaitingIds = 0;
    QHash<uint, QString> m_links;
    QHash<uint, QString> m_tokens;
};
