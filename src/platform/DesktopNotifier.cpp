#include "DesktopNotifier.h"

#include "Localization.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
const QString defaultAction = QStringLiteral("default");

QDBusMessage notifyCall(const NotificationRequest& request)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QLatin1String(DesktopNotifier::desktopEntry));
    hints.insert(QStringLiteral("category"), QStringLiteral("x-brevant.goals"));
    if (request.sound)
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    QStringList actions;
    if (!request.link.isEmpty())
        actions << defaultAction << Localization::text("notification.action.open");
    // Never replaces anything: 0 asks for a new notification.
    call << QStringLiteral("Brevant") << uint(0) << QLatin1String(DesktopNotifier::appIcon)
         << request.title << request.body << actions << hints << int(-1);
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

void DesktopNotifier::listen()
{
    if (m_listening)
        return;
    // Matched on the service's name: only its owner's signals arrive here, not a
    // look-alike's from any other connection.
    QDBusConnection bus = QDBusConnection::sessionBus();
    m_listening = bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                              SLOT(onActionInvoked(uint,QString))) &&
                  bus.connect(service, path, interface, QStringLiteral("ActivationToken"), this,
                              SLOT(onActivationToken(uint,QString))) &&
                  bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                              SLOT(onClosed(uint,uint)));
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
    for (const NotificationRequest& request : requests) {
        // Listening before the first call, so no click on it can pass unheard.
        if (!request.link.isEmpty())
            listen();
        const QDBusPendingCall call = bus.asyncCall(notifyCall(request));
        calls << call;
        if (request.link.isEmpty() || !m_listening)
            continue;
        ++m_awaitingIds;
        auto* watcher = new QDBusPendingCallWatcher(call, this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, link = request.link](QDBusPendingCallWatcher* answered) {
                    answered->deleteLater();
                    --m_awaitingIds;
                    const QDBusPendingReply<uint> reply = *answered;
                    if (reply.isValid())
                        m_links.insert(reply.value(), link);
                    emit clickableChanged(clickable());
                });
    }
    if (m_awaitingIds > 0)
        emit clickableChanged(clickable());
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

void DesktopNotifier::onActivationToken(uint id, const QString& token)
{
    // Sent just before ActionInvoked, for the window the click raises.
    if (m_links.contains(id))
        m_tokens.insert(id, token);
}

void DesktopNotifier::onActionInvoked(uint id, const QString& action)
{
    if (action != defaultAction || !m_links.contains(id))
        return;
    // Handed on before it counts as done with (whether or not the service closes it), so a
    // run waiting for its clicks is still there to hand it on.
    emit activated(m_links.value(id), m_tokens.value(id));
    forget(id);
}

void DesktopNotifier::onClosed(uint id, uint)
{
    if (m_links.contains(id))
        forget(id);
}

void DesktopNotifier::forget(uint id)
{
    m_links.remove(id);
    m_tokens.remove(id);
    emit clickableChanged(clickable());
}
