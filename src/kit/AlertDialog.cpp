/*
 * Prepares a TextInputDialog for names or money and wraps it in an alert-style AlertController.
 * Cancel and OK forward to the dialog, and OK's enabled state follows the dialog's
 * okEnabledChanged. The dialog's finished signal dismisses the alert. showGenericErrorIfFailed
 * presents a localized error alert only when the operation failed.
 */
#include "AlertDialog.h"

#include "AlertController.h"
#include "Haptics.h"
#include "Localization.h"
#include "MoneyManager.h"
#include "NamedColors.h"

#include <QPointer>

#include <algorithm>

void AlertDialog::configureNameField(TextInputDialog& dialog, const QString& text,
                                     TextInputDialog::Capitalization capitalization)
{
    dialog.setText(text);
    dialog.setCapitalization(capitalization);
}

void AlertDialog::configureMoneyField(TextInputDialog& dialog, double amount)
{
    // An amount of zero leaves whatever text the dialog already holds.
    if (amount != 0) {
        // The field must hold a text the money rule accepts, or OK starts disabled on the
        // user's own amount: 12.5 shows as 12.50.
        QString text = MoneyManager::decimalString(amount);
        // The mark may be a point or a comma, depending on the locale. One digit after it means
        // padding is needed: "12,5" becomes "12,50", while "12" stays as it is.
        const qsizetype mark = std::max(text.lastIndexOf(QLatin1Char('.')), text.lastIndexOf(QLatin1Char(',')));
        if (mark >= 0 && text.size() - mark == 2)
            text += QLatin1Char('0');
        dialog.setText(text);
    }
    dialog.setDecimalKeypad(true);
}

void AlertDialog::selectAllText(TextInputDialog& dialog)
{
    dialog.setSelectAllOnShow(true);
}

AlertController* AlertDialog::alert(TextInputDialog* dialog)
{
    auto* alert = new AlertController(dialog->title(), dialog->message(),
                                      AlertController::alertStyle);
    // Reparenting makes the alert own the dialog and delete it along with itself.
    dialog->setParent(alert);
    alert->setContent(QStringLiteral("textField"), dialog,
                      QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Kit/TextFieldContent.qml")));
    if (!dialog->tintColor().isEmpty())
        alert->setTintColor(QColor(dialog->tintColor()));
    // The guard turns null once the dialog is destroyed, so an action run after that does nothing.
    QPointer<TextInputDialog> guard(dialog);
    alert->addAction(dialog->cancelButtonTitle(), AlertAction::cancel, [guard] {
        if (guard)
            guard->cancel();
    });
    AlertAction* ok = alert->addAction(dialog->okButtonTitle(), AlertAction::defaultStyle, [guard] {
        if (guard)
            guard->ok();
    });
    alert->setPreferredAction(ok);
    // Set now, because okEnabledChanged reports only later changes.
    ok->setEnabled(dialog->isOkEnabled());
    // The action is the connection's context, so the connection ends when the action is deleted.
    QObject::connect(dialog, &TextInputDialog::okEnabledChanged, ok,
                     [ok, guard] { ok->setEnabled(guard && guard->isOkEnabled()); });
    // Return with an accepted text confirms without a button.
    QObject::connect(dialog, &TextInputDialog::finished, alert, [alert] { alert->dismiss(); });
    return alert;
}

AlertController* AlertDialog::showGenericErrorIfFailed(ViewController* from, bool success)
{
    if (success)
        return nullptr;
    auto* alert = new AlertController(Localization::text("error.generic.title"),
                                      Localization::text("error.generic.description"),
                                      AlertController::alertStyle);
    alert->addAction(Localization::text("button.ok"), AlertAction::defaultStyle);
    // The tint is applied only when the named colour exists; otherwise the alert keeps its default
    // tint.
    if (NamedColors::exists(QStringLiteral("habitColor1")))
        alert->setTintColor(NamedColors::shared().color(QStringLiteral("habitColor1")));
    Haptics::shared().play(Haptics::light);
    from->present(alert);
    return alert;
}
