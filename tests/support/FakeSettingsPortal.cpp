/*
 * Serves a fake org.freedesktop.portal.Settings object on its own named connection to the given
 * bus. publish registers the object path and takes the well-known portal name. handleMessage
 * answers colour-scheme queries from the stored scheme, and change replaces that scheme and emits
 * SettingChanged. ReadOne is answered only in readOne mode, while Read is answered in both modes
 * with a doubly wrapped value. Every call on the Settings interface, answered or refused, raises
 * the read counter.
 */
#include "FakeSettingsPortal.h"

#include <QDBusMessage>
#include <QDBusVariant>

namespace {
const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString colorScheme = QStringLiteral("color-scheme");

QVariant wrapped(const QVariant& value)
{
    return QVariant::fromValue(QDBusVariant(value));
}
} // namespace

// The connection name is built from the object's address, so two fakes alive at once get distinct
// named connections.
FakeSettingsPortal::FakeSettingsPortal(const QString& busAddress, Methods methods, uint scheme)
    : m_connectionName(QStringLiteral("settings-portal-%1").arg(quintptr(this))),
      m_bus(QDBusConnection::connectToBus(busAddress, m_connectionName)), m_methods(methods),
      m_scheme(scheme)
{
}

// Path and name are given up before the named connection is dropped, so a later fake on the same
// bus can take the name again.
FakeSettingsPortal::~FakeSettingsPortal()
{
    m_bus.unregisterObject(path);
    m_bus.unregisterService(service);
    QDBusConnection::disconnectFromBus(m_connectionName);
}

bool FakeSettingsPortal::publish()
{
    return m_bus.isConnected() && m_bus.registerVirtualObject(path, this) &&
           m_bus.registerService(service);
}

void FakeSettingsPortal::change(uint scheme)
{
    m_scheme = scheme;
    QDBusMessage signal =
        QDBusMessage::createSignal(path, interface, QStringLiteral("SettingChanged"));
    // The arguments follow SettingChanged's signature: namespace, then key, then the value inside
    // a variant.
    signal << appearance << colorScheme << wrapped(QVariant(scheme));
    m_bus.send(signal);
}

QString FakeSettingsPortal::introspect(const QString&) const
{
    return {};
}

bool FakeSettingsPortal::handleMessage(const QDBusMessage& message,
                                       const QDBusConnection& connection)
{
    if (message.interface() != interface)
        return false;
    const QList<QVariant> arguments = message.arguments();
    // Only a query for exactly appearance / color-scheme counts. Any other namespace, key or
    // argument count falls through to the error reply.
    const bool asked = arguments.size() == 2 && arguments.at(0).toString() == appearance &&
                       arguments.at(1).toString() == colorScheme;
    QDBusMessage reply;
    // Read puts the value in a variant inside a variant, so clients must unwrap it twice. In
    // readOnly mode ReadOne gets UnknownMethod, so a client has only Read to work with.
    if (message.member() == QLatin1String("ReadOne") && m_methods == Methods::readOne && asked)
        reply = message.createReply(wrapped(QVariant(m_scheme)));
    else if (message.member() == QLatin1String("Read") && asked)
        reply = message.createReply(wrapped(wrapped(QVariant(m_scheme))));
    else
        reply = message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                         QStringLiteral("No such method here"));
    // Refused calls are counted too, so reads() reports every call on the Settings interface.
    ++m_reads;
    connection.send(reply);
    // Returning true tells Qt the message was handled here; calls on other interfaces already
    // returned false above.
    return true;
}
