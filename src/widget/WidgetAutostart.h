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
};
