/*
 * Reads the desktop's color-scheme setting from the freedesktop Settings portal over D-Bus and
 * follows its SettingChanged signal. start() subscribes and asks with ReadOne, falling back to the
 * older Read. Every answer or failure ends in settle(), which emits settled only once. Replies and
 * signals both go through schemeFrom() and setScheme(), and setScheme() emits only on an actual
 * change.
 */
#include "ColorSchemePortal.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <utility>

namespace {
const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString colorScheme = QStringLiteral("color-scheme");
} // namespace

ColorSchemePortal::ColorSchemePortal(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus)
{
}

void ColorSchemePortal::start()
{
    // With no bus there is nothing to ask, so the first question settles at once, with no scheme.
    if (!m_bus.isConnected()) {
        settle();
        return;
    }
    // Taken as a whole message: a slot with a variant in it would need its type registered
    // before the first connection, or the hook silently fails.
    m_bus.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                  SLOT(settingChanged(QDBusMessage)));
    read(QStringLiteral("ReadOne"));
}

void ColorSchemePortal::read(const QString& method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call << appearance << colorScheme;
    // Asked asynchronously so start() never blocks; the watcher is a child of this object and is
    // released in answered().
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, method](QDBusPendingCallWatcher* w) { answered(w, method); });
}

void ColorSchemePortal::answered(QDBusPendingCallWatcher* call, const QString& method)
{
    // deleteLater rather than delete, because the watcher is still inside its finished signal.
    call->deleteLater();
    const QDBusMessage reply = call->reply();
    if (reply.type() == QDBusMessage::ErrorMessage) {
        // Portals older than ReadOne still have Read; no portal at all leaves the palette.
        const bool noService =
            reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown");
        // Only ReadOne falls back, so a failing Read settles instead of asking again.
        if (method == QLatin1String("ReadOne") && !noService)
            read(QStringLiteral("Read"));
        else
            settle();
        return;
    }
    // A change signal already heard is newer than this reply, so the reply's value is dropped, but
    // the question still settles.
    if (!m_changed && !reply.arguments().isEmpty())
        if (const std::optional<Scheme> scheme = schemeFrom(reply.arguments().constFirst()))
            setScheme(*scheme);
    settle();
}

void ColorSchemePortal::settingChanged(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    // SettingChanged carries a namespace, a key and a value; every other setting is ignored.
    if (arguments.size() != 3 || arguments.at(0).toString() != appearance ||
        arguments.at(1).toString() != colorScheme)
        return;
    if (const std::optional<Scheme> scheme = schemeFrom(arguments.at(2))) {
        m_changed = true;
        setScheme(*scheme);
    }
}

std::optional<ColorSchemePortal::Scheme> ColorSchemePortal::schemeFrom(const QVariant& value)
{
    QVariant inner = value;
    // Read wraps the value twice; a signal or ReadOne once. A few more are tolerated.
    for (int depth = 0; depth < 4 && inner.userType() == qMetaTypeId<QDBusVariant>(); ++depth)
        inner = inner.value<QDBusVariant>().variant();
    // Only integer types are taken; a string or other value gives nullopt and leaves the scheme as
    // it was.
    switch (inner.typeId()) {
    case QMetaType::UInt:
    case QMetaType::Int:
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::Short:
    case QMetaType::ULongLong:
    case QMetaType::LongLong:
        break;
    default:
        return std::nullopt;
    }
    // Numbers other than 1 and 2, such as 0 or 7, become noPreference.
    switch (inner.toLongLong()) {
    case 1:
        return Scheme::dark;
    case 2:
        return Scheme::light;
    default:
        return Scheme::noPreference;
    }
}

void ColorSchemePortal::setScheme(Scheme scheme)
{
    // An unset optional never equals a scheme, so the first value always emits.
    const bool changed = m_scheme != scheme;
    m_scheme = scheme;
    if (changed)
        emit schemeChanged(scheme);
}

void ColorSchemePortal::settle()
{
    // exchange returns the old flag, so only the first call emits settled.
    if (std::exchange(m_settled, true))
        return;
    emit settled();
}
