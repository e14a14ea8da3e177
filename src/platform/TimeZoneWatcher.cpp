/*
 * Subscribes to timedate1's PropertiesChanged signal on the system bus. It emits timeZoneChanged
 * when Timezone is among the changed or invalidated properties.
 */
#include "TimeZoneWatcher.h"

#include <QDBusConnection>
#include <QStringList>
#include <QVariantMap>

TimeZoneWatcher::TimeZoneWatcher(QObject* parent) : QObject(parent)
{
    QDBusConnection::systemBus().connect(
        QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("/org/freedesktop/timedate1"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"), this,
        SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
}

void TimeZoneWatcher::propertiesChanged(const QString& interface, const QVariantMap& changed,
                                        const QStringList& invalidated)
{
    const QString zone = QStringLiteral("Timezone");
    // Changes to the service's other properties arrive on the same signal and are dropped. An
    // invalidated Timezone carries no value but still counts.
    if (interface == QLatin1String("org.freedesktop.timedate1") &&
        (changed.contains(zone) || invalidated.contains(zone)))
        emit timeZoneChanged();
}
