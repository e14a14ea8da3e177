/*
 * Builds the kit's picker sheets. Each method creates an action-sheet alert with the styled title,
 * makes a picker that the alert parents, and hands both to finishPickerSheet. That function
 * attaches the picker's QML view, adds Save and Cancel, plays a light haptic and presents the
 * alert from the given controller. Save reads the picker's value at tap time and passes it to
 * onSave when one is set; Cancel passes nothing. Each method returns the alert it presented.
 */
#include "ActionSheet.h"

#include "AlertController.h"
#include "CurrencyPickerModel.h"
#include "DateWheelPicker.h"
#include "Haptics.h"
#include "Localization.h"
#include "TimeIntervalPicker.h"


namespace {
// The constructor takes the plain title and no message; the attributed title then gives it the
// sheet style.
AlertController* sheet(const QString& title)
{
    auto* alert = new AlertController(title, QString(), AlertController::actionSheetStyle);
    alert->setAttributedTitle(ActionSheet::sheetTitle(title));
    return alert;
}

// Every picker sheet: the wheels between title and actions, Save (reading the wheels, which
// the alert owns and so outlive every action), Cancel, a light tap, and up it comes.
void finishPickerSheet(ViewController* from, AlertController* alert, const QString& kind,
                       QObject* picker, const QString& view, const QString& saveTitle,
                       const std::function<void()>& save)
{
    // The kind string tells the alert how to host the picker, and the view is resolved under the
    // kit's resource path.
    alert->setContent(kind, picker, QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Kit/") + view));
    // Save is added before Cancel; only Save runs a callback.
    alert->addAction(saveTitle, AlertAction::defaultStyle, save);
    alert->addAction(Localization::text("button.cancel"), AlertAction::cancel);
    Haptics::shared().play(Haptics::light);
    from->present(alert);
}
} // namespace

// Escaping keeps a title such as "A & B" or "<x>" from being read as markup inside the span.
QString ActionSheet::sheetTitle(const QString& text)
{
    return QStringLiteral("<span style=\"font-size:15px; font-weight:700\">%1</span>")
        .arg(text.toHtmlEscaped());
}

AlertController* ActionSheet::showTimeIntervalPicker(ViewController* from, const QString& title,
                                                     const QString& saveTitle, double seconds,
                                                     std::function<void(double)> onSave)
{
    AlertController* alert = sheet(title);
    auto* picker = new TimeIntervalPicker(1439, alert);
    // The wheels start at whole minutes: 150 seconds starts them at 2 minutes. Save returns the
    // picker's seconds, not the value passed in.
    picker->setMinutesValue(int(seconds / 60));
    finishPickerSheet(from, alert, QStringLiteral("timeIntervalPicker"), picker,
                      QStringLiteral("KTTimeIntervalPicker.qml"), saveTitle,
                      [picker, onSave] { if (onSave) onSave(picker->seconds()); });
    return alert;
}

AlertController* ActionSheet::showDatePicker(ViewController* from, const QString& title,
                                             const QString& saveTitle, const QDateTime& value,
                                             bool withTime, const QDateTime& maximum,
                                             std::function<void(const QDateTime&)> onSave)
{
    AlertController* alert = sheet(title);
    // withTime picks both the wheels' mode and the content kind; the maximum goes straight to the
    // picker.
    auto* picker = new DateWheelPicker(value, withTime, maximum, alert);
    finishPickerSheet(from, alert,
                      withTime ? QStringLiteral("dateTimePicker") : QStringLiteral("datePicker"),
                      picker, QStringLiteral("DateWheels.qml"), saveTitle,
                      [picker, onSave] { if (onSave) onSave(picker->value()); });
    return alert;
}

AlertController* ActionSheet::showDateTimePicker(ViewController* from, const QString& title,
                                                 const QString& saveTitle, const QDateTime& value,
                                                 const QDateTime& minimum, const QDateTime& maximum,
                                                 std::function<void(const QDateTime&)> onSave)
{
    AlertController* alert = sheet(title);
    // Always shows time. The minimum is set after construction, because the constructor takes only
    // the maximum.
    auto* picker = new DateWheelPicker(value, true, maximum, alert);
    picker->setMinimum(minimum);
    finishPickerSheet(from, alert, QStringLiteral("dateTimePicker"), picker,
                      QStringLiteral("DateWheels.qml"), saveTitle,
                      [picker, onSave] { if (onSave) onSave(picker->value()); });
    return alert;
}

AlertController* ActionSheet::showCurrencyPicker(ViewController* from, const QString& title,
                                                 const QString& currencyCode,
                                                 std::function<void(const QString&)> onSave)
{
    AlertController* alert = sheet(title);
    // The model starts on the given code's row. Save's title here is always the localized
    // "button.save", not a caller's title.
    auto* picker = new CurrencyPickerModel(currencyCode, alert);
    finishPickerSheet(from, alert, QStringLiteral("currencyPicker"), picker,
                      QStringLiteral("CurrencyPicker.qml"), Localization::text("button.save"),
                      [picker, onSave] { if (onSave) onSave(picker->selectedCode()); });
    return alert;
}
