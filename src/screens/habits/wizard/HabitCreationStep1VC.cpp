/*
 * Runs the first wizard step. The icon target opens an IconSelectionVC from the storyboard
 * registry with this screen as its listener, and iconChanged writes the picked icon into the
 * shared habit template. The name dialog writes a trimmed, non-empty name into the same template.
 * Both paths emit templateChanged, so the view reads the name and icon again.
 */
#include "HabitCreationStep1VC.h"

#include "AlertController.h"
#include "AlertDialog.h"
#include "HabitTemplate.h"
#include "Haptics.h"
#include "IconSelectionVC.h"
#include "Localization.h"
#include "StoryboardRegistry.h"

#include <QPointer>

HabitCreationStep1VC::HabitCreationStep1VC(QObject* parent) : HabitCreationStepBaseVC(parent)
{
    setTitle(Localization::text("title.habit.creation.step1"));
}

QString HabitCreationStep1VC::nameButtonTitle() const
{
    return habitTemplate() ? habitTemplate()->name : QString();
}

void HabitCreationStep1VC::viewDidLoad()
{
    HabitCreationStepBaseVC::viewDidLoad();
    // The pulse starts once the view has loaded; only a tap on the target stops it, and nothing
    // here starts it again.
    m_pulsing = true;
    emit targetPulsingChanged();
}

void HabitCreationStep1VC::onTargetImageTapped()
{
    m_pulsing = false;
    emit targetPulsingChanged();
    auto* picker = qobject_cast<IconSelectionVC*>(StoryboardRegistry::shared().instantiate(
        QStringLiteral("StandAloneControllers"), QStringLiteral("IconSelectionVC")));
    picker->setIconsColor(habitColor());
    // The picker marks the icon the template holds now.
    picker->setCurrentIcon(habitTemplate()->icon);
    // Passed as a QObject; this class implements IconChangeDelegate, so the picker can call
    // iconChanged on it.
    picker->setIconChangeListener(this);
    Haptics::shared().play(Haptics::light);
    present(picker);
}

void HabitCreationStep1VC::iconChanged(const QString& iconName)
{
    habitTemplate()->icon = iconName;
    emit templateChanged();
}

void HabitCreationStep1VC::onNameButtonPressed()
{
    Haptics::shared().play(Haptics::light);
    QPointer<HabitCreationStep1VC> guard(this);
    auto* dialog = new TextInputDialog(
        Localization::text("title.alert.habit.name"), QString(), Localization::text("button.cancel"),
        Localization::text("button.save"), TextValidationRule::nonEmpty(),
        [name = habitTemplate()->name](TextInputDialog& field) {
            AlertDialog::configureNameField(field, name, TextInputDialog::words);
            field.setTintColor(habitColor().name());
            AlertDialog::selectAllText(field);
        },
        [guard](const TextInputResult& result) {
            if (!guard)
                return;
            // Spaces alone would leave the habit without a visible name.
            const QString name = result.text.trimmed();
            if (result.kind == TextInputResult::Kind::ok && !name.isEmpty())
                guard->habitTemplate()->name = name;
            // Emitted for every answer, cancel included, so the view always reads the name again.
            emit guard->templateChanged();
        });
    Haptics::shared().play(Haptics::light);
    present(AlertDialog::alert(dialog));
}

void HabitCreationStep1VC::onNextButtonPressed()
{
    Haptics::shared().play(Haptics::light);
    performSegue(QLatin1String(nextSegue));
}
