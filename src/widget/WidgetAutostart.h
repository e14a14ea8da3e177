#pragma once

#include <QString>
#include <QUuid>

// The XDG autostart entry that brings one widget back when the user logs in again.
class WidgetAutostart {
public:
    static QString entryPath(const QUuid& widgetId);
    // Writes the entry starting `executable` for this widget; false when it cannot be written.
    static bool install(const QUuid& widgetId, const QString& executable);
    static void remove(const QUuid& widgetId);
    // An argument as a desktop entry's Exec line needs it: quoted, with its reserved
    // characters escaped.
    static QString quotedArgument(const QString& argument);
};
