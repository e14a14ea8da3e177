/*
 * Keeps one autostart desktop entry per widget, named by the widget's id, so each widget comes
 * back with its own id at login. install writes the entry whole, and remove deletes it.
 */
#include "WidgetAutostart.h"

#include "AppGroup.h"
#include "Localization.h"
#include "WakeAutostart.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

QString WidgetAutostart::entryPath(const QUuid& widgetId)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/brevant-widget-") + widgetId.toString(QUuid::WithoutBraces) +
           QStringLiteral(".desktop");
}

bool WidgetAutostart::install(const QUuid& widgetId, const QString& executable)
{
    const QString path = entryPath(widgetId);
    // Folders made here are the user's alone, and the entry is never writable by others:
    // whoever could change it would choose what runs at every login.
    if (!AppGroup::makePrivatePath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    // QSaveFile writes to a temporary file, and commit puts it in place in one step, so a failed
    // write leaves any earlier entry as it was. Owner-only permissions are set before any content
    // is written.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    // Exec hands the widget id back so the started process restores this widget. The executable is
    // quoted because a path may hold spaces, and NoDisplay keeps the entry out of menus.
    const QString entry =
        QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nComment=%2\nIcon=brevant\n"
                       "Exec=%3 --widget-id %4\nNoDisplay=true\nX-GNOME-Autostart-enabled=true\n")
            .arg(Localization::text("widget.autostart.name"),
                 Localization::text("widget.autostart.comment"), WakeAutostart::quotedArgument(executable),
                 widgetId.toString(QUuid::WithoutBraces));
    file.write(entry.toUtf8());
    return file.commit();
}

void WidgetAutostart::remove(const QUuid& widgetId)
{
    // Removing an entry that does not exist is harmless; the result is not checked.
    QFile::remove(entryPath(widgetId));
}
