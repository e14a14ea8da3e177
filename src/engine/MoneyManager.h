#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

// Money as the user sees and types it, in the user's currency and the current locale.
class MoneyManager {
public:
    // Currency style, 0-2 fraction digits rounded half-up, with the app's symbol overrides.
    static QString currencyString(double amount);
    // A plain decimal for editing: no grouping, 0-2 fraction digits, the locale's mark.
    static QString decimalString(double amount);
    // Reads money the user typed. Text the input rule accepts is read with either decimal
    // mark; other text must be a number in the current locale. Only finite amounts from 0 to
    // under a billion are read; anything else is reported to the crash reporter and yields
    // none.
    static std::optional<double> doubleFromString(const QString& text);

    // Digits, optionally a point or a comma and exactly two digits.
    static const QRegularExpression& moneyInputRule();
    static bool isValidMoneyInput(const QString& text);

    // The symbol the app shows for a currency code instead of the locale's, if any.
    static QString symbolOverride(const QString& code);
    // The common, current ISO 4217 codes, sorted, for the currency pickers.
    static const QStringList& currencyCodes();
};
