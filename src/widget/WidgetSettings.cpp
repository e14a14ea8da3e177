/*
 * Keeps each widget's chosen habit and window position in one INI file shared by all widgets,
 * every key under a group named by the widget's UUID. Each setter syncs at once, so the file is
 * written before it returns.
 */
#include "WidgetSettings.h"

#include "AppGroup.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

WidgetSettings::WidgetSettings(const QUuid& widgetId)
    : m_id(widgetId), m_settings(filePath(), QSettings::IniFormat)
{
}

QString WidgetSettings::filePath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                        QStringLiteral("/brevant");
    AppGroup::ensurePrivateDirectory(dir);
    return dir + QStringLiteral("/widgets.ini");
}

QString WidgetSettings::key(const char* name) const
{
    // For example "<uuid>/habit", the UUID written without braces, as remove() expects.
    return m_id.toString(QUuid::WithoutBraces) + QLatin1Char('/') + QLatin1String(name);
}

std::optional<QUuid> WidgetSettings::habitId() const
{
    const QUuid id = QUuid::fromString(m_settings.value(key("habit")).toString());
    // A missing or unparsable value gives a null UUID, which is read as no habit chosen.
    return id.isNull() ? std::nullopt : std::optional<QUuid>(id);
}

void WidgetSettings::setHabitId(const QUuid& habitId)
{
    m_settings.setValue(key("habit"), habitId.toString(QUuid::WithoutBraces));
    m_settings.sync();
}

std::optional<QPoint> WidgetSettings::position() const
{
    const QVariant value = m_settings.value(key("position"));
    return value.canConvert<QPoint>() && value.isValid() ? std::optional(value.toPoint())
                                                         : std::nullopt;
}

void WidgetSettings::setPosition(const QPoint& position)
{
    m_settings.setValue(key("position"), position);
    m_settings.sync();
}

void WidgetSettings::remove()
{
    // Dropping the whole group takes both the habit and the position.
    m_settings.remove(m_id.toString(QUuid::WithoutBraces));
    m_settings.sync();
}
