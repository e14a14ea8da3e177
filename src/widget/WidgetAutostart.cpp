#include "WidgetAutostart.h"

#include "Localization.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

QString WidgetAutostart::entryPath(const QUuid& widgetId)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/brevant-widget-") + widgetId.toString(QUuid::WithoutBraces) +
           QStringLiteral(".desktop");
}

QString WidgetAutostart::quotedArgument(const QString& argument)
{
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // Inside the entry's string value a backslash is itself escaped once more.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool WidgetAutostart::install(const QUuid& widgetId, const QString& executable)
{
    const QString path = entryPath(widgetId);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString entry =
        QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nComment=%2\nIcon=brevant\n"
                       "Exec=%3 --widget-id %4\nNoDisplay=true\nX-GNOME-Autostart-enabled=true\n")
            .arg(Localization::text("widget.autostart.name"),
                 Localization::text("widget.autostart.comment"), quotedArgument(executable),
                 widgetId.toString(QUuid::WithoutBraces));
    file.write(entry.toUtf8());
    return file.commit();
}

void WidgetAutostart::remove(const QUuid& widgetId)
{
    QFile::remove(entryPath(widgetId));
}
