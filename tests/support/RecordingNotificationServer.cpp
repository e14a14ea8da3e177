/*
 * Serves the Notifications interface on a connection of its own to the given bus address. The
 * exported slots record each Notify call and answer with an increasing id, at once, after
 * m_replyDelay ms, or never. publish() registers the object and then the name, and withdraw() and
 * the destructor undo that. settle() uses a round trip through the bus daemon so that earlier
 * calls have arrived. invokeAction and close send the signals a desktop would send back.
 */
#include "RecordingNotificationServer.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
const QString objectPath = QStringLiteral("/org/freedesktop/Notifications");

QString nextConnectionName()
{
    // Qt hands back an existing connection for a name already in use, so each server gets a fresh
    // name to have a connection of its own.
    static int count = 0;
    return QStringLiteral("recording-notification-server-%1").arg(++count);
}
} // namespace

RecordingNotificationServer::RecordingNotificationServer(const QString& busAddress)
    : m_connectionName(nextConnectionName()),
      m_bus(QDBusConnection::connectToBus(busAddress, m_connectionName))
{
}

RecordingNotificationServer::~RecordingNotificationServer()
{
    withdraw();
    QDBusConnection::disconnectFromBus(m_connectionName);
}

bool RecordingNotificationServer::publish()
{
    return m_bus.isConnected() &&
           m_bus.registerObject(objectPath, this, QDBusConnection::ExportAllSlots) &&
           m_bus.registerService(serviceName);
}

void RecordingNotificationServer::withdraw()
{
    if (!m_bus.isConnected())
        return;
    m_bus.unregisterService(serviceName);
    m_bus.unregisterObject(objectPath);
}

void RecordingNotificationServer::settle()
{
    // The bus hands this connection what it routed here in order, so its answer to this call
    // comes after any call routed here before it.
    m_bus.call(QDBusMessage::createMethodCall(
                   QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                   QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")),
               QDBus::Block, 5000);
    // Once the blocking reply is back, these deliver the queued incoming calls to the slots.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QStringList RecordingNotificationServer::summaries() const
{
    QStringList summaries;
    for (const Call& call : m_calls)
        summaries << call.summary;
    return summaries;
}

void RecordingNotificationServer::emitSignal(const QString& name, const QVariantList& arguments)
{
    QDBusMessage signal = QDBusMessage::createSignal(
        objectPath, QStringLiteral("org.freedesktop.Notifications"), name);
    signal.setArguments(arguments);
    m_bus.send(signal);
}

void RecordingNotificationServer::invokeAction(uint id, const QString& action,
                                               const QString& activationToken)
{
    if (!activationToken.isEmpty())
        emitSignal(QStringLiteral("ActivationToken"), {id, activationToken});
    emitSignal(QStringLiteral("ActionInvoked"), {id, action});
}

void RecordingNotificationServer::close(uint id, uint reason)
{
    emitSignal(QStringLiteral("NotificationClosed"), {id, reason});
}

uint RecordingNotificationServer::Notify(const QString& appName, uint replacesId,
                                         const QString& appIcon, const QString& summary,
                                         const QString& body, const QStringList& actions,
                                         const QVariantMap& hints, int, const QDBusMessage& message)
{
    // Ids start at 1 and rise with every call, whatever replacesId says.
    const uint id = m_nextId++;
    m_calls << Call{appName,    summary, body,    hints, QDateTime::currentDateTimeUtc(),
                    replacesId, appIcon, actions, id};
    // With 0, the return value becomes the reply. With a positive delay, a timer owned by this
    // object sends the reply later. With a negative delay, the reply is marked delayed and never
    // sent, so the caller waits until its own timeout.
    if (m_replyDelay != 0) {
        message.setDelayedReply(true);
        if (m_replyDelay > 0) {
            const QDBusMessage reply = message.createReply(QVariant::fromValue(id));
            QTimer::singleShot(m_replyDelay, this, [this, reply] { m_bus.send(reply); });
        }
    }
    // Emitted after recording, so a listener already finds the call in calls().
    emit notified(summary);
    return id;
}

// Records nothing and sends no signal; tests use close() to send NotificationClosed.
void RecordingNotificationServer::CloseNotification(uint) {}

QStringList RecordingNotificationServer::GetCapabilities()
{
    return {QStringLiteral("body"), QStringLiteral("actions")};
}

// The returned value is the first value of the D-Bus reply, and the references fill the rest in
// order.
QString RecordingNotificationServer::GetServerInformation(QString& vendor, QString& version,
                                                          QString& protocolVersion)
{
    vendor = QStringLiteral("Brevant tests");
    version = QStringLiteral("1");
    protocolVersion = QStringLiteral("1.2");
    return QStringLiteral("recording-notification-server");
}
