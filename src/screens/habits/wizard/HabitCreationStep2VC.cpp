/*
 * Edits the template's daily cost in one of two kinds. m_segment picks the kind, and refresh
 * formats the amount for that kind into m_spendingsTitle, hides the currency button for time and
 * emits refreshed, which updates every property at once. The money dialog, the time picker and the
 * currency picker write their values and refresh without animation; only a segment change
 * animates.
 */
#include "HabitCreationStep2VC.h"

#include "ActionSheet.h"
#include "AlertController.h"
#include "AlertDialog.h"
#include "DurationFormatter.h"
#include "HabitTemplate.h"
#include "Haptics.h"
#include "Localization.h"
#include "MoneyManager.h"
#include "Preferences.h"

#include <QPointer>

HabitCreationStep2VC::HabitCreationStep2VC(QObject* parent) : HabitCreationStepBaseVC(parent)
{
    setTitle(Localization::text("title.habit.creation.step2"));
}

QString HabitCreationStep2VC::currencyTitle() const
{
    return Preferences::userCurrency();
}

void HabitCreationStep2VC::viewDidLoad()
{
    HabitCreationStepBaseVC::viewDidLoad();
    // A preferred type of time opens on the time segment, and every other type opens on money.
    m_segment = habitTemplate()->preferredSpendingType == SpendingType::time ? time : money;
    refresh(false);
}

// For example, with the time segment and animated set, the button is hidden, sits at -24 and takes
// 250 ms to move. A load refresh with animated false takes 0 ms.
void HabitCreationStep2VC::refresh(bool animated)
{
    switch (m_segment) {
    case time:
        m_spendingsTitle = DurationFormatter::timeAmountFull(habitTemplate()->dailySpentTime);
        break;
    case money:
        m_spendingsTitle = MoneyManager::currencyString(habitTemplate()->dailySpentMoney);
        break;
    default:
        // qFatal ends the process, so a segment outside the two never reaches the view.
        qFatal("Imposible to have non of segments selected. %d", m_segment);
    }
    m_currencyHidden = m_segment != money;
    m_animated = animated;
    emit refreshed();
}

void HabitCreationStep2VC::onSementControllChange(int segment)
{
    // Checked before anything is stored, so a bad index ends the process before the template
    // changes.
    if (segment != money && segment != time)
        qFatal("Imposible to have non of segments selected. %d", segment);
    Haptics::shared().play(Haptics::light);
    m_segment = segment;
    // The habit counts its savings in the kind the user chose here.
    habitTemplate()->preferredSpendingType = segment == time ? SpendingType::time : SpendingType::money;
    refresh(true);
}

void HabitCreationStep2VC::onButtonSpendingsPressed()
{
    QPointer<HabitCreationStep2VC> guard(this);
    switch (m_segment) {
    case money: {
        auto* dialog = new TextInputDialog(
            Localization::text("title.alert.moneywasted"), QString(), Localization::text("button.cancel"),
            Localization::text("button.save"), TextValidationRule::money(),
            [amount = habitTemplate()->dailySpentMoney](TextInputDialog& field) {
                AlertDialog::configureMoneyField(field, amount);
                field.setTintColor(habitColor().name());
                AlertDialog::selectAllText(field);
            },
            [guard](const TextInputResult& result) {
                // A cancel leaves the amount and the title as they are.
                if (!guard || result.kind != TextInputResult::Kind::ok)
                    return;
                // Text that doubleFromString cannot read keeps the old amount, but the title is
                // refreshed anyway.
                if (const auto amount = MoneyManager::doubleFromString(result.text))
                    guard->habitTemplate()->dailySpentMoney = *amount;
                guard->refresh(false);
            });
        Haptics::shared().play(Haptics::light);
        present(AlertDialog::alert(dialog));
        return;
    }
    case time:
        ActionSheet::showTimeIntervalPicker(this, Localization::text("title.alert.timewasted"),
                                            Localization::text("button.save"),
                                            habitTemplate()->dailySpentTime, [guard](double seconds) {
                                                if (!guard)
                                                    return;
                                                // The picker answers in seconds, and the template
                                                // keeps the daily time in that unit.
                                                guard->habitTemplate()->dailySpentTime = seconds;
                                                guard->refresh(false);
                                            });
        return;
    default:
        qFatal("Imposible to have other than 1 or 0. SegmentIndex = %d", m_segment);
    }
}

void HabitCreationStep2VC::onChangeCurrencyButtonPressed()
{
    QPointer<HabitCreationStep2VC> guard(this);
    ActionSheet::showCurrencyPicker(this, Localization::text("title.alert.currency.picker"),
                                    Preferences::userCurrency(), [guard](const QString& code) {
                                        // The currency is stored for the whole app, and
                                        // currencyTitle reads it, so the refresh shows the new
                                        // code.
                                        Preferences::setUserCurrency(code);
                                        if (guard)
                                            guard->refresh(false);
                                    });
}

void HabitCreationStep2VC::onNextButtonPressed()
{
    Haptics::shared().play(Haptics::light);
    performSegue(QLatin1String(nextSegue));
}
