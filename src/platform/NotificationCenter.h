#pragma once

#include <QObject>

// The app-wide change notifications that screens post and observe, one signal per name.
class NotificationCenter : public QObject {
    Q_OBJECT
public:
    static constexpr const char* habitCreated = "habitCreated";
    static constexpr const char* habitUpdated = "habitUpdated";
    static constexpr const char* habitSettingsUpdated = "habitSettingsUpdated";
    static constexpr const char* personalGoalAdded = "personalGoalAdded";

    static NotificationCenter& defaultCenter();

    // Posts by name; an unknown name is a programming error.
    void post(const char* name);

signals:
    void habitCreatedPosted();
    void habitUpdatedPosted();
    void habitSettingsUpdatedPosted();
    void personalGoalAddedPosted();
    // Every post, by name, for observers that follow several names.
    void posted(const QString& name);

private:
    NotificationCenter() = default;
};
