/*
 * Copies a diary entry's and its habit's values into the row's display fields, then signals once
 * so that every bound property reads them again.
 */
#include "DiaryEntryCell.h"

#include "DateFormats.h"
#include "DiaryEntry.h"
#include "DurationFormatter.h"
#include "Habit.h"
#include "MoneyManager.h"
#include "NamedColors.h"

void DiaryEntryCell::configure(const DiaryEntry* entry, const Habit* habit)
{
    // If either pointer is null, the cell keeps its previous values and does not signal.
    if (!entry || !habit)
        return;
    m_title = DateFormats::string(entry->date(), DateFormats::Template::LongWithTime);
    m_note = entry->note();
    m_icon = habit->namedIcon();
    m_color = NamedColors::shared().color(habit->namedColor());
    m_isReset = entry->isReset();
    // An amount of zero or below counts as nothing spent, and its label shows "-".
    m_spentMoney = entry->spentMoney() > 0;
    m_spentTime = entry->spentTime() > 0;
    m_moneyText = m_spentMoney ? MoneyManager::currencyString(entry->spentMoney()) : QStringLiteral("-");
    m_timeText = m_spentTime ? DurationFormatter::timeAmountFull(entry->spentTime()) : QStringLiteral("-");
    emit configured();
}
