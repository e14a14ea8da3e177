#pragma once

#include "TextInputDialog.h"

// Set-up of the text-input dialog's field for names and for amounts of money.
class AlertDialog {
public:
    static void configureNameField(TextInputDialog& dialog, const QString& text,
                                   TextInputDialog::Capitalization capitalization);
    // An amount of 0 leaves the field empty; the field offers a decimal keypad.
    static void configureMoneyField(TextInputDialog& dialog, double amount);
    // Selects the whole text once the dialog is shown.
    static void selectAllText(TextInputDialog& dialog);
};
