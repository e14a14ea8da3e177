/*
 * Backs one desktop widget. The StoreWatcher's storeChanged triggers reload, which reopens the
 * store, resolves which habit to show from the widget's settings, and fills the single cell within
 * one consistent read. The shown habit then feeds openApp and the habit choices. Each state change
 * asks for a new palette, and so does a switch between light and dark. removeWidget deletes the
 * autostart entry and the settings, then quits.
 */
#include "WidgetController.h"

#include "AppGroup.h"
#include "AppLauncher.h"
#include "CoreDataStack.h"
#include "Habit.h"
#include "HabitTiming.h"
#include "Localization.h"
#include "NamedColors.h"
#include "ObjectContext.h"
#include "PreferenceStore.h"
#include "StoreWatcher.h"
#include "WidgetAutostart.h"
#include "WidgetSettings.h"

#include <QCoreApplication>
#include <QVariantMap>

WidgetController::WidgetController(const QUuid& widgetId, WidgetSettings& settings, QObject* parent)
    : QObject(parent), m_widgetId(widgetId), m_settings(settings)
{
    m_watcher = new StoreWatcher(AppGroup::containerPath(),
                                 AppGroup::containerFile(QStringLiteral("Brevant.sqlite")), this);
    connect(m_watcher, &StoreWatcher::storeChanged, this, &WidgetController::reload);
    // The palette's percent colour comes from the cell's colour, so any new state may change it.
    connect(this, &WidgetController::stateChanged, this, &WidgetController::paletteChanged);
    connect(&NamedColors::shared(), &NamedColors::darkChanged, this, &WidgetController::paletteChanged);
}

WidgetController::~WidgetController()
{
    // The cell lets go of its habit before the controller's members are destroyed.
    m_cell.setup(nullptr);
}

QString WidgetController::emptyText() const
{
    return Localization::text("widget.empty.message");
}

QString WidgetController::shownHabitId() const
{
    return m_shown ? m_shown->id.toString(QUuid::WithoutBraces) : QString();
}

QVariantMap WidgetController::palette() const
{
    const NamedColors& colors = NamedColors::shared();
    const bool dark = colors.isDark();
    // Passed to QML as one map. The remove label comes along with the colours so the menu text
    // updates with them.
    return {{QStringLiteral("surface"), colors.color(QStringLiteral("cardSurfaceColor"))},
            {QStringLiteral("popup"), colors.color(QStringLiteral("popupSurfaceColor"))},
            {QStringLiteral("text"), dark ? QColor(Qt::white) : QColor(0x1c, 0x1c, 0x1e)},
            {QStringLiteral("secondary"), colors.color(QStringLiteral("secondaryLabelColor"))},
            {QStringLiteral("track"), colors.color(QStringLiteral("progressTrackColor"))},
            {QStringLiteral("destructive"),
             colors.textColor(colors.color(QStringLiteral("destructiveColor")))},
            {QStringLiteral("percent"), colors.textColor(m_cell.color())},
            {QStringLiteral("removeText"), Localization::text("widget.action.remove")}};
}

void WidgetController::reload()
{
    // Everything read before belongs to the old state of the store.
    m_cell.setup(nullptr);
    // Reopened so the reads see what the app saved since, rather than the state of an earlier
    // open.
    CoreDataStack::reopen();
    Habit* habit = nullptr;
    std::optional<HabitEntity> shown;
    CoreDataStack::shared().context().readConsistently([&] {
        ChangeHabitIntent intent;
        // A chosen id goes in without a title; resolvedHabit decides which habit, if any, the
        // widget shows.
        if (const std::optional<QUuid> chosen = m_settings.habitId())
            intent.habit = HabitEntity{*chosen, {}};
        shown = intent.resolvedHabit();
        habit = shown ? Habit::getHabit(shown->id) : nullptr;
        if (habit) {
            // What the ticks need, read within the same snapshot as the habit.
            m_shownStart = HabitTiming::abstinenceStartDate(*habit);
            HabitTiming::currentGoal(*habit);
        }
    });
    // A resolved entity whose Habit cannot be loaded shows as nothing. This keeps shownHabitId and
    // openApp from pointing at a habit the cell does not show.
    m_shown = habit ? shown : std::nullopt;
    m_cell.setup(habit);
    emit stateChanged();
}

void WidgetController::loadChoices()
{
    // The lock may have been switched on or off in the app since.
    PreferenceStore::suite().reread();
    ChangeHabitIntent intent;
    intent.habit = m_shown;
    m_choices.clear();
    // Each option becomes an id string and a display title for the QML chooser.
    for (const HabitEntity& entity : intent.habitOptions())
        m_choices << QVariantMap{{QStringLiteral("id"), entity.id.toString(QUuid::WithoutBraces)},
                                 {QStringLiteral("title"), entity.displayTitle()}};
    emit habitChoicesChanged();
}

void WidgetController::chooseHabit(const QString& habitId)
{
    const QUuid id = QUuid::fromString(habitId);
    // A string that does not parse as a UUID is ignored, and the stored choice stays as it was.
    if (id.isNull())
        return;
    m_settings.setHabitId(id);
    // Reloads at once rather than waiting for the watcher, which only notices changes to the
    // store.
    reload();
}

void WidgetController::openApp()
{
    AppLauncher::open(m_shown ? std::optional<QUuid>(m_shown->id) : std::nullopt);
}

void WidgetController::savePosition(int x, int y)
{
    m_settings.setPosition({x, y});
}

void WidgetController::removeWidget()
{
    WidgetAutostart::remove(m_widgetId);
    m_settings.remove();
    // The entry and the settings are gone before quitting, so this widget does not come back at
    // the next login.
    QCoreApplication::quit();
}
