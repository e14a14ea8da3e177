#pragma once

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
    static AlertController* showCurrencyPicker(ViewController* from, const QString& title,
                                               const QString& currencyCode,
                                               std::function<void(const QString&)> onSave);
};
