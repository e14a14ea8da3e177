/*
 * Tracks the chosen row in MoneyManager's sorted code list; an unknown code's -1 index becomes row
 * 0.
 */
#include "CurrencyPickerModel.h"

#include "MoneyManager.h"

CurrencyPickerModel::CurrencyPickerModel(const QString& currentCode, QObject* parent)
    : QObject(parent), m_row(std::max<int>(0, int(MoneyManager::currencyCodes().indexOf(currentCode))))
{
}

QStringList CurrencyPickerModel::codes() const
{
    return MoneyManager::currencyCodes();
}

void CurrencyPickerModel::setSelectedRow(int row)
{
    // Rows that are unchanged or out of range are ignored and emit nothing.
    if (row == m_row || row < 0 || row >= codes().size())
        return;
    m_row = row;
    emit selectedRowChanged();
}
