#include "DesktopNotifier.h"

#include "NotificationRequest.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QVariantMap>

bool DesktopNotifier::show(const NotificationRequest& request)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("brevant"));
    hints.insert(QStringLiteral("category"), QStringLiteral("x-brevant.goals"));
    if (request.sound)
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    call << QStringLiteral("Brevant") << uint(0) << QStringLiteral("brevant") << request.title
         << request.body << QStringList() << hints << int(-1);
    const QDBusReply<uint> reply = bus.call(call, QDBus::Block, 3000);
    return reply.isValid();
}
