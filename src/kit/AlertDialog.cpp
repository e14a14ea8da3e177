#include "AlertDialog.h"

#include "MoneyManager.h"

void AlertDialog::configureNameField(TextInputDialog& dialog, const QString& text,
                                     TextInputDialog::Capitalization capitalization)
{
    dialog.setText(text);
    dialog.setCapitalization(capitalization);
}

void AlertDialog::configureMoneyField(TextInputDialog& dialog, double amount)
{
    if (amount != 0)
        dialog.setText(MoneyManager::decimalString(amount));
    dialog.setDecimalKeypad(true);
}

void AlertDialog::selectAllText(TextInputDialog& dialog)
{
    dialog.setSelectAllOnShow(true);
}
