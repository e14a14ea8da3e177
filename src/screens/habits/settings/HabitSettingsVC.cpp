/*
 * Shows and edits one habit's settings as a table. buildRows turns the habit into rows whose taps
 * call the open* methods, each presenting a picker, dialog or sheet. Every accepted change is
 * written to the habit and passed through commit, which saves and posts habitSettingsUpdated.
 * viewDidLoad connects that notification back to buildRows, so the rows refresh after each change.
 * When the screen is pushed straight onto a navigation controller, the bar takes the habit's
 * colour, and the earlier tint comes back when the screen leaves.
 */
#include "HabitSettingsVC.h"

#include "ActionSheet.h"
#include "AlertController.h"
#include "AlertDialog.h"
#include "ColorSelectionVC.h"
#include "CoreDataStack.h"
#include "DurationFormatter.h"
#include "Habit.h"
#include "Haptics.h"
#include "IconSelectionVC.h"
#include "Localization.h"
#include "MoneyManager.h"
#include "NamedColors.h"
#include "NavigationController.h"
#include "NotificationCenter.h"
#include "StoryboardRegistry.h"
#include "TableContents.h"

#include <QPointer>

namespace {
const QString standAlone = QStringLiteral("StandAloneControllers");
// These are stored counter-type values; any value other than abstinenceCounter is shown as the
// remaining counter.
constexpr qint16 abstinenceCounter = 300;
constexpr qint16 remainingCounter = 200;
} // namespace

HabitSettingsVC::HabitSettingsVC(QObject* parent)
    : HabitViewController({}, parent), m_contents(new TableContents(this)),
      m_screenTitle(Localization::text("tab.title.settings"))
{
    setTitle(m_screenTitle);
}

void HabitSettingsVC::setScreenTitle(const QString& title)
{
    m_screenTitle = title;
    setTitle(title);
}

// Rows are built once here and again on every habitSettingsUpdated post, including the ones this
// screen sends through commit.
void HabitSettingsVC::viewDidLoad()
{
    buildRows();
    connect(&NotificationCenter::defaultCenter(), &NotificationCenter::habitSettingsUpdatedPosted, this,
            &HabitSettingsVC::buildRows);
}

// True only when the direct parent is the navigation controller itself; inside any other container
// the bar is left alone.
bool HabitSettingsVC::isPushedOnItsOwn() const
{
    return parentViewController() && parentViewController() == navigationController();
}

// Rebuilt on each appearance too, so the rows show the habit's values as they are now.
void HabitSettingsVC::viewWillAppear()
{
    buildRows();
}

// Runs on every rebuild. The earlier tint is captured only the first time, so later calls cannot
// overwrite it with the habit's own colour.
void HabitSettingsVC::tintBar(const QColor& color)
{
    NavigationController* navigation = navigationController();
    if (!navigation || !isPushedOnItsOwn() || isLeaving())
        return;
    // The list's own colour, to give back when this screen goes.
    if (!m_barTintBefore.isValid())
        m_barTintBefore = navigation->barTintColor();
    navigation->setBarTintColor(color);
}

// Restores only a tint this screen captured, and only while leaving.
void HabitSettingsVC::viewWillDisappear()
{
    if (NavigationController* navigation = navigationController();
        navigation && isPushedOnItsOwn() && isLeaving() && m_barTintBefore.isValid())
        navigation->setBarTintColor(m_barTintBefore);
}

void HabitSettingsVC::buildRows()
{
    Habit* current = habit();
    // A missing, dead or deleted habit leaves the previous rows in place.
    if (!current || !current->isAlive() || current->isDeleted())
        return;
    setTitle(m_screenTitle);
    const QColor color = habitColor();
    setTintColor(color);
    tintBar(color);

    QPointer<HabitSettingsVC> self(this);
    // Wraps a member function in a closure that checks a QPointer first, so a row tapped after the
    // screen is gone does nothing.
    const auto run = [self](void (HabitSettingsVC::*action)()) {
        return [self, action] {
            if (self)
                (self.data()->*action)();
        };
    };
    QList<TableSection> sections;
    sections.append(TableSection{{}, {}, {
        {QStringLiteral("icon"), Localization::text("settings.icon"), {}, current->namedIcon(), color, false, false,
         run(&HabitSettingsVC::openIconPicker), {}},
        {QStringLiteral("color"), Localization::text("settings.color"), {}, QStringLiteral("settings-color"), {},
         false, false, run(&HabitSettingsVC::openColorPicker), {}},
        {QStringLiteral("name"), Localization::text("settings.name"), current->name(), QStringLiteral("settings-name"),
         {}, false, false, run(&HabitSettingsVC::openNameDialog), {}},
    }});
    const QString counter = Localization::text(current->counterType() == abstinenceCounter
                                                   ? "label.timertype.abstinence"
                                                   : "label.timertype.remaining");
    sections.append(TableSection{{}, Localization::text("settings.counter.type.description"), {
        {QStringLiteral("counterType"), Localization::text("settings.counter.type"), counter,
         QStringLiteral("settings-counter-type"), {}, false, false, run(&HabitSettingsVC::openCounterTypeSheet), {}},
    }});
    sections.append(TableSection{{}, Localization::text("settings.affirmations.description"), {
        {QStringLiteral("affirmations"), Localization::text("settings.affirmations"), {},
         QStringLiteral("settings-affirmation"), {}, false, false, run(&HabitSettingsVC::openAffirmations), {}},
    }});
    sections.append(TableSection{Localization::text("settings.spendings"), Localization::text("settings.spendings.description"), {
        {QStringLiteral("money"), Localization::text("segment.label.money"),
         MoneyManager::currencyString(current->dailySpentMoney()), QStringLiteral("wasted-money"), {}, false, false,
         run(&HabitSettingsVC::openMoneyDialog), {}},
        {QStringLiteral("time"), Localization::text("segment.label.time"),
         DurationFormatter::timeAmountFull(current->dailySpentTime()), QStringLiteral("wasted-time"), {}, false,
         false, run(&HabitSettingsVC::openTimeSheet), {}},
    }});
    // The pickers' own names for the current icon and colour, for whoever cannot see them.
    const auto nameOf = [](const QString& id) { return Localization::hasText(id) ? Localization::text(id) : QString(); };
    // Only the first section's icon and colour rows get a spoken detail. For example, icon
    // "habit-coffee" looks up icon.name.habit-coffee, and a missing text leaves the detail empty.
    for (TableRow& row : sections[0].rows) {
        if (row.key == QLatin1String("icon"))
            row.spokenDetail = nameOf(QStringLiteral("icon.name.") + current->namedIcon());
        else if (row.key == QLatin1String("color"))
            row.spokenDetail = nameOf(QStringLiteral("color.name.") + current->namedColor());
    }
    m_contents->setSections(sections);
}

void HabitSettingsVC::commit()
{
    CoreDataStack::shared().saveContext();
    // Posted also after a failed save: the screens then show the rolled-back values.
    NotificationCenter::defaultCenter().post(NotificationCenter::habitSettingsUpdated);
    NotificationCenter::defaultCenter().post(NotificationCenter::habitUpdated);
}

// Called by the icon picker; with no habit the choice is dropped unsaved.
void HabitSettingsVC::iconChanged(const QString& iconName)
{
    if (!habit())
        return;
    habit()->setNamedIcon(iconName);
    commit();
}

// Same as iconChanged, for the colour picker.
void HabitSettingsVC::colorChanged(const QString& colorName)
{
    if (!habit())
        return;
    habit()->setNamedColor(colorName);
    commit();
}

// The picker is tinted with the habit's colour and preselects its icon. The choice comes back
// through iconChanged because this screen is its listener.
void HabitSettingsVC::openIconPicker()
{
    auto* picker = qobject_cast<IconSelectionVC*>(
        StoryboardRegistry::shared().instantiate(standAlone, QStringLiteral("IconSelectionVC")));
    picker->setIconsColor(habitColor());
    if (habit())
        picker->setCurrentIcon(habit()->namedIcon());
    picker->setIconChangeListener(this);
    Haptics::shared().play(Haptics::light);
    present(picker);
}

void HabitSettingsVC::openColorPicker()
{
    auto* picker = qobject_cast<ColorSelectionVC*>(
        StoryboardRegistry::shared().instantiate(standAlone, QStringLiteral("ColorSelectionVC")));
    if (habit())
        picker->setCurrentColor(habit()->namedColor());
    picker->setColorChangeListener(this);
    Haptics::shared().play(Haptics::light);
    present(picker);
}

void HabitSettingsVC::openNameDialog()
{
    if (!habit())
        return;
    QPointer<HabitSettingsVC> self(this);
    auto* dialog = new TextInputDialog(
        Localization::text("title.alert.habit.name"), QString(), Localization::text("button.cancel"),
        Localization::text("button.save"), TextValidationRule::nonEmpty(),
        [name = habit()->name(), tint = habitColor().name()](TextInputDialog& field) {
            AlertDialog::configureNameField(field, name, TextInputDialog::words);
            field.setTintColor(tint);
            AlertDialog::selectAllText(field);
        },
        [self](const TextInputResult& result) {
            if (!self || !self->habit() || result.kind != TextInputResult::Kind::ok)
                return;
            // Whitespace-only input trims to empty and is dropped without saving.
            const QString name = result.text.trimmed();
            if (name.isEmpty())
                return;
            // Opened from the list, the screen is titled with the name: it follows.
            if (self->m_screenTitle == self->habit()->name())
                self->setScreenTitle(name);
            // setName comes after the title check, because that check compares against the old
            // name.
            self->habit()->setName(name);
            self->commit();
        });
    Haptics::shared().play(Haptics::light);
    present(AlertDialog::alert(dialog));
}

void HabitSettingsVC::openCounterTypeSheet()
{
    QPointer<HabitSettingsVC> self(this);
    auto* sheet = new AlertController(Localization::text("settings.counter.type"), QString(),
                                      AlertController::actionSheetStyle);
    // Each action captures its own type value; the cancel action has no handler and changes
    // nothing.
    const auto choose = [self](qint16 type) {
        return [self, type] {
            if (!self || !self->habit())
                return;
            self->habit()->setCounterType(type);
            self->commit();
        };
    };
    sheet->addAction(Localization::text("label.timertype.abstinence"), AlertAction::defaultStyle,
                     choose(abstinenceCounter));
    sheet->addAction(Localization::text("label.timertype.remaining"), AlertAction::defaultStyle,
                     choose(remainingCounter));
    sheet->addAction(Localization::text("button.cancel"), AlertAction::cancel);
    sheet->setTintColor(habitColor());
    Haptics::shared().play(Haptics::light);
    present(sheet);
}

void HabitSettingsVC::openAffirmations()
{
    // The affirmation editor belongs to the motivation screens; until they are in the build
    // the row opens nothing.
    StoryboardRegistry& registry = StoryboardRegistry::shared();
    // The storyboards are tried in order, and the first that registers AffirmationsVC is pushed.
    // With no habit, or neither registering it, nothing happens and no haptic plays.
    for (const char* storyboard : {"TabMotivation", "TabOverview"}) {
        const QString name = QString::fromLatin1(storyboard);
        if (!habit() || !registry.contains(name, QStringLiteral("AffirmationsVC")))
            continue;
        ViewController* screen = registry.instantiate(name, QStringLiteral("AffirmationsVC"));
        passHabitId(screen, habit()->id());
        Haptics::shared().play(Haptics::light);
        navigationController()->pushViewController(screen);
        return;
    }
}

void HabitSettingsVC::openMoneyDialog()
{
    if (!habit())
        return;
    QPointer<HabitSettingsVC> self(this);
    auto* dialog = new TextInputDialog(
        Localization::text("title.alert.moneywasted"), QString(), Localization::text("button.cancel"),
        Localization::text("button.save"), TextValidationRule::money(),
        [amount = habit()->dailySpentMoney(), tint = habitColor().name()](TextInputDialog& field) {
            AlertDialog::configureMoneyField(field, amount);
            field.setTintColor(tint);
            AlertDialog::selectAllText(field);
        },
        [self](const TextInputResult& result) {
            if (!self || !self->habit())
                return;
            if (result.kind == TextInputResult::Kind::ok)
                if (const auto amount = MoneyManager::doubleFromString(result.text))
                    self->habit()->setDailySpentMoney(*amount);
            self->commit();
        });
    Haptics::shared().play(Haptics::light);
    present(AlertDialog::alert(dialog));
}

void HabitSettingsVC::openTimeSheet()
{
    if (!habit())
        return;
    QPointer<HabitSettingsVC> self(this);
    // The picker starts at the current daily time in seconds; the chosen value is saved only if
    // the screen and habit still exist.
    ActionSheet::showTimeIntervalPicker(this, Localization::text("title.alert.timewasted"),
                                        Localization::text("button.save"), habit()->dailySpentTime(),
                                        [self](double seconds) {
                                            if (!self || !self->habit())
                                                return;
                                            self->habit()->setDailySpentTime(seconds);
                                            self->commit();
                                        });
}
