#pragma once

#include "TextInputDialog.h"

class AlertController;
class ViewController;

// Set-up of the text-input dialog's field for names and for amounts of money.
class AlertDialog {
public:
    static void configureNameField(TextInputDialog& dialog, const QString& text,
                                   TextInputDialog::Capitalization capitalization);
    // An amount of 0 leaves the field empty; the field offers a decimal keypad.
    static void configureMoneyField(TextInputDialog& dialog, double amount);
    // Selects the whole text once the dialog is shown.
    static void selectAllText(TextInputDialog& dialog);

    // The dialog as an alert to present: title, message, its field, Cancel and OK (preferred,
    // enabled while the rule accepts the text). The alert owns the dialog.
    static AlertController* alert(TextInputDialog* dialog);
    // Only when `success` is false: the generic error alert, tinted "habitColor1".
    static AlertController* showGenericErrorIfFailed(ViewController* from, bool success);
};
