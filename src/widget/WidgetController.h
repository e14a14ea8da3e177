#pragma once

#include "ChangeHabitIntent.h"
#include "HabitCell.h"

#include <QObject>
#include <QPoint>
#include <QUuid>
#include <QVariantList>
#include <QVariantMap>

class StoreWatcher;
class WidgetSettings;

// One widget on the desktop: resolves its configured habit in the shared store (read-only),
// follows the app's saves, lists the habits for its configuration and opens the app.
class WidgetController : public QObject {
    Q_OBJECT
    Q_PROPERTY(HabitCell* cell READ cell CONSTANT)
    Q_PROPERTY(bool hasHabit READ hasHabit NOTIFY stateChanged)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(QString configurationTitle READ configurationTitle CONSTANT)
    Q_PROPERTY(QVariantList habitChoices READ habitChoices NOTIFY habitChoicesChanged)
    Q_PROPERTY(QString shownHabitId READ shownHabitId NOTIFY stateChanged)
    // The colours and fixed texts the views draw with, for the current appearance and habit.
    Q_PROPERTY(QVariantMap palette READ palette NOTIFY paletteChanged)

public:
    WidgetController(const QUuid& widgetId, WidgetSettings& settings, QObject* parent = nullptr);
    ~WidgetController() override;

    HabitCell* cell() { return &m_cell; }
    bool hasHabit() const { return m_shown.has_value(); }
    QString emptyText() const;
    QString configurationTitle() const { return ChangeHabitIntent::title(); }
    QVariantList habitChoices() const { return m_choices; }
    QString shownHabitId() const;
    QVariantMap palette() const;
    // The abstinence start of the habit shown, as read at the last reload.
    QDateTime shownStart() const { return m_shownStart; }

    // Reads the store again and shows the configured habit (or the default).
    Q_INVOKABLE void reload();
    // Fills habitChoices from the habit query, for the configuration: while the app's privacy
    // lock is on, only the habit shown.
    Q_INVOKABLE void loadChoices();
    Q_INVOKABLE void chooseHabit(const QString& habitId);
    Q_INVOKABLE void openApp();
    Q_INVOKABLE void savePosition(int x, int y);
    // Takes this widget off the desktop for good: its autostart entry and settings go.
    Q_INVOKABLE void removeWidget();

signals:
    void stateChanged();
    // A new habit or a new look (the desktop turned light or dark).
    void paletteChanged();
    void habitChoicesChanged();

private:
    QUuid m_widgetId;
    WidgetSettings& m_settings;
    HabitCell m_cell;
    StoreWatcher* m_watcher = nullptr;
    std::optional<HabitEntity> m_shown;
    QDateTime m_shownStart;
    QVariantList m_choices;
};
