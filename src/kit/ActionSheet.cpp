#include "ActionSheet.h"

#include "AlertController.h"
#include "CurrencyPickerModel.h"
#include "DateWheelPicker.h"
#include "Haptics.h"
#include "Localization.h"
#include "TimeIntervalPicker.h"

#include <QPointer>

namespace {
AlertController* sheet(const QString& title)
{
    auto* alert = new AlertController(title, QString(), AlertController::actionSheetStyle);
    alert->setAttributedTitle(ActionSheet::sheetTitle(title));
    return alert;
}

void show(ViewController* from, AlertController* alert)
{
    Haptics::shared().play(Haptics::light);
    from->present(alert);
}
} // namespace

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
    picker->setMinutesValue(int(seconds / 60));
    alert->setContent(QStringLiteral("timeIntervalPicker"), picker,
                      QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Kit/KTTimeIntervalPicker.qml")));
    QPointer<TimeIntervalPicker> guard(picker);
    alert->addAction(saveTitle, AlertAction::defaultStyle, [guard, onSave] {
        if (guard && onSave)
            onSave(guard->seconds());
    });
    alert->addAction(Localization::text("button.cancel"), AlertAction::cancel);
    show(from, alert);
    return alert;
}

AlertController* ActionSheet::showDatePicker(ViewController* from, const QString& title,
                                             const QString& saveTitle, const QDateTime& value,
                                             bool withTime, const QDateTime& maximum,
                                             std::function<void(const QDateTime&)> onSave)
{
    AlertController* alert = sheet(title);
    auto* picker = new DateWheelPicker(value, withTime, maximum, alert);
    alert->setContent(withTime ? QStringLiteral("dateTimePicker") : QStringLiteral("datePicker"),
                      picker, QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Kit/DateWheels.qml")));
    QPointer<DateWheelPicker> guard(picker);
    alert->addAction(saveTitle, AlertAction::defaultStyle, [guard, onSave] {
        if (guard && onSave)
            onSave(guard->value());
    });
    alert->addAction(Localization::text("button.cancel"), AlertAction::cancel);
    show(from, alert);
    return alert;
}

AlertController* ActionSheet::showCurrencyPicker(ViewController* from, const QString& title,
                                                 const QString& currencyCode,
                                                 std::function<void(const QString&)> onSave)
{
    AlertController* alert = sheet(title);
    auto* picker = new CurrencyPickerModel(currencyCode, alert);
    alert->setContent(QStringLiteral("currencyPicker"), picker,
                      QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Kit/CurrencyPicker.qml")));
    QPointer<CurrencyPickerModel> guard(picker);
    alert->addAction(Localization::text("button.save"), AlertAction::defaultStyle, [guard, onSave] {
        if (guard && onSave)
            onSave(guard->selectedCode());
    });
    alert->addAction(Localization::text("button.cancel"), AlertAction::cancel);
    show(from, alert);
    return alert;
}
