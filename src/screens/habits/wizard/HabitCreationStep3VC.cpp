/*
 * Runs the wizard's last step: the date the habit was last used, chosen from a date sheet whose
 * title follows the wheel and shows the weekday as it turns. Save dismisses the wizard once and
 * then hands the template, together with the screen that presented the wizard, to
 * PendingHabitCreation.
 */
#include "HabitCreationStep3VC.h"

#include "ActionSheet.h"
#include "AlertController.h"
#include "Clock.h"
#include "DateFormats.h"
#include "DateWheelPicker.h"
#include "HabitTemplate.h"
#include "Localization.h"
#include "PendingHabitCreation.h"

HabitCreationStep3VC::HabitCreationStep3VC(QObject* parent) : HabitCreationStepBaseVC(parent)
{
    setTitle(Localization::text("title.habit.creation.step3"));
}

// With no template, the button shows an empty title.
QString HabitCreationStep3VC::timestampTitle() const
{
    return habitTemplate() ? DateFormats::string(habitTemplate()->lastUsedDate,
                                                 DateFormats::Template::LongWithTime)
                           : QString();
}

void HabitCreationStep3VC::onTimestampButtonPressed()
{
    QPointer<HabitCreationStep3VC> guard(this);
    AlertController* sheet = ActionSheet::showDatePicker(
        this, Localization::text("title.alert.lasttime.picker"), Localization::text("button.save"),
        habitTemplate()->lastUsedDate, true, Clock::now(), [guard](const QDateTime& date) {
            if (!guard)
                return;
            guard->habitTemplate()->lastUsedDate = date;
            emit guard->templateChanged();
        });
    // The sheet is held so that onDatePickerChange can retitle it while the wheel turns.
    m_datePickerSheet = sheet;
    // Only a DateWheelPicker content gets live titles; any other content keeps the sheet's first
    // title.
    if (auto* picker = qobject_cast<DateWheelPicker*>(sheet->contentObject()))
        connect(picker, &DateWheelPicker::valueChanged, this,
                [this, picker] { onDatePickerChange(picker->value()); });
}

void HabitCreationStep3VC::onDatePickerChange(const QDateTime& date)
{
    // The title changes only while a sheet is held; the picked date itself is stored only on Save.
    if (m_datePickerSheet)
        m_datePickerSheet->setAttributedTitle(
            ActionSheet::sheetTitle(DateFormats::string(date, DateFormats::Template::WeekdayLong)));
}

void HabitCreationStep3VC::onSaveButtonPressed()
{
    // A second press does nothing, so one wizard creates at most one habit.
    if (m_saved)
        return;
    m_saved = true;
    // The list fades the new card in once the wizard has gone.
    const std::shared_ptr<HabitTemplate> finished = habitTemplate();
    QPointer<ViewController> presenter = presentingViewController();
    dismiss([finished, presenter] { PendingHabitCreation::schedule(finished, presenter); });
}
