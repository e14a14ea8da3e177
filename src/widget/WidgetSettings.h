#pragma once

#include <QPoint>
#include <QSettings>
#include <QUuid>

#include <optional>

// What one widget remembers: the habit chosen in its configuration and where it stands. Kept
// in the widget program's own file, never in the store, which the widget only reads.
class WidgetSettings {
public:
    explicit WidgetSettings(const QUuid& widgetId);

    static QString filePath();

    std::optional<QUuid> habitId() const;
    void setHabitId(const QUuid& habitId);
    std::optional<QPoint> position() const;
    void setPosition(const QPoint& position);
    // Forgets this widget.
    void remove();

private:
    QString key(const char* name) const;

    QUuid m_id;
    QSettings m_settings;
};
