#include "DesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QVariantMap>

namespace {
QDBusMessage notifyCall(const NotificationRequest& request)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("brevant"));
    hints.insert(QStringLiteral("category"), QStringLiteral("x-brevant.goals"));
    if (request.sound)
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    call << QStringLiteral("Brevant") << uint(0) << QStringLiteral("brevant") << request.title
         << request.body << QStringList() << hints << int(-1);
    return call;
}

// The bus itself answered that no notification service is there to take the call.
bool nobodyTookIt(const QDBusPendingCall& call)
{
    if (!call.isFinished() || !call.isError())
        return false;
    const QDBusError error = call.error();
    return error.type() == QDBusError::ServiceUnknown || error.type() == QDBusError::NoServer ||
           error.type() == QDBusError::Disconnected ||
           error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
           error.name().startsWith(QLatin1String("org.freedesktop.DBus.Error.Spawn."));
}
} // namespace

bool DesktopNotifier::busAvailable()
{
    return QDBusConnection::sessionBus().isConnected();
}

void DesktopNotifier::show(
    const QList<NotificationRequest>& requests,
    const std::function<void(const QList<NotificationRequest>& notShown)>& done)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        done(requests);
        return;
    }
    QList<QDBusPendingCall> calls;
    for (const NotificationRequest& request : requests)
        calls << bus.asyncCall(notifyCall(request));
    // The bus handles one sender's calls in order, so once it has answered this one it has
    // already answered every Notify above that found no service; the others are on their way
    // to the service and count as shown.
    const QDBusMessage barrier = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"));
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(barrier, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [requests, calls, done](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                QList<NotificationRequest> notShown;
                for (qsizetype i = 0; i < calls.size(); ++i)
                    if (nobodyTookIt(calls.at(i)))
                        notShown << requests.at(i);
                done(notShown);
            });
}
