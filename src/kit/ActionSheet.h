#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class AlertController;
class ViewController;

// The kit's sheets: a time amount in hours and minutes, and a currency.
class ActionSheet {
public:
    // The sheet-title style: bold, 15 px, rich text.
    static QString sheetTitle(const QString& text);

    static AlertController* showTimeIntervalPicker(ViewController* from, const QString& title,
                                                   const QString& saveTitle, double seconds,
                                                   std::function<void(double)> onSave);
    // A date (start of day) or a moment in wheels, no later than `maximum` when given.
    static AlertController* showDatePicker(ViewController* from, const QString& title,
                                           const QString& saveTitle, const QDateTime& value,
                                           bool withTime, const QDateTime& maximum,
                                           std::function<void(const QDateTime&)> onSave);
    // A moment in wheels, between `minimum` and `maximum` (each when valid).
    static AlertController* showDateTimePicker(ViewController* from, const QString& title,
                                               const QString& saveTitle, const QDateTime& value,
                                               const QDateTime& minimum, const QDateTime& maximum,
                                               std::function<void(const QDateTime&)> onSave);
    static AlertController* showCurrencyPicker(ViewController* from, const QString& title,
                                               const QString& currencyCode,
                                               std::function<void(const QString&)> onSave);
};
