/*
 * Formats amounts as currency or as plain decimals through ICU formatters cached per locale (and,
 * for currency, per code), and reads typed amounts back. currencyString builds its formatter
 * through makeCurrencyFormatter, which swaps in symbolOverride's symbol when there is one. Each
 * cache's get compares IcuSupport's generation, so a time-zone change rebuilds the formatters.
 * doubleFromString tries the input rule first and the locale's strict parser second, then refuses
 * non-finite, negative or oversized values and reports them to the crash reporter. currencyCodes
 * asks ICU for its list once and keeps it.
 */
#include "MoneyManager.h"

#include "CrashReporter.h"
#include "IcuSupport.h"
#include "Preferences.h"

#include <unicode/numberformatter.h>
#include <unicode/numfmt.h>
#include <unicode/ucurr.h>
#include <unicode/uenum.h>

#include <QHash>

#include <cmath>

using namespace icu::number;

namespace {
// A sane ceiling for one amount: a billion in any currency unit. Beyond it the text is a
// slip of the keyboard (400 digits even read as infinity and turn the savings into NaN).
constexpr double maximumAmount = 1e9;

using CurrencyKey = std::pair<QLocale, QString>;

// Zero to two fraction digits with no forced zeros: 3 shows no fraction digits and 12.5 shows one,
// never "12.50".
LocalizedNumberFormatter makeCurrencyFormatter(const QLocale& qlocale, const QString& code)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = IcuSupport::locale(qlocale);
    const icu::CurrencyUnit currency(IcuSupport::toUnicode(code).getTerminatedBuffer(), status);
    UnlocalizedNumberFormatter formatter = NumberFormatter::with()
                                               .unit(currency)
                                               .precision(Precision::minMaxFraction(0, 2))
                                               .roundingMode(UNUM_ROUND_HALFUP);
    // The override's symbols come from the same locale, so only the currency sign changes and the
    // locale's decimal and grouping marks stay.
    const QString symbol = MoneyManager::symbolOverride(code);
    if (!symbol.isEmpty()) {
        icu::DecimalFormatSymbols symbols(locale, status);
        symbols.setSymbol(icu::DecimalFormatSymbols::kCurrencySymbol,
                          IcuSupport::toUnicode(symbol));
        formatter = formatter.symbols(symbols);
    }
    return formatter.locale(locale);
}

// A failing ICU status yields Qt's plain number for the amount rather than empty text.
QString format(const LocalizedNumberFormatter& formatter, double amount)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = formatter.formatDouble(amount, status).toString(status);
    return U_SUCCESS(status) ? IcuSupport::toQString(text) : QString::number(amount);
}

// A strict reading in the locale: the whole text must be one number.
std::optional<double> parseInLocale(const QString& text)
{
    // The parser is built on each call, not cached, and always for the current default locale.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> parser(
        icu::NumberFormat::createInstance(IcuSupport::locale(), UNUM_DECIMAL, status));
    if (U_FAILURE(status))
        return std::nullopt;
    // Strict mode keeps ICU from skipping text it does not understand.
    parser->setLenient(false);
    const icu::UnicodeString input = IcuSupport::toUnicode(text.trimmed());
    icu::Formattable result;
    icu::ParsePosition position(0);
    parser->parse(input, result, position);
    // The parse must consume the whole trimmed text without error: "12abc" stops at index 2 and is
    // refused, and an empty text is refused outright.
    if (input.isEmpty() || position.getIndex() != input.length() || position.getErrorIndex() >= 0)
        return std::nullopt;
    // Reset before getDouble, which fails if the parsed value is not numeric.
    status = U_ZERO_ERROR;
    const double value = result.getDouble(status);
    return U_SUCCESS(status) ? std::optional<double>(value) : std::nullopt;
}
} // namespace

// The key pairs the default locale with the user's currency, so changing either one builds and
// keeps a further formatter.
QString MoneyManager::currencyString(double amount)
{
    static IcuSupport::Cache<CurrencyKey, LocalizedNumberFormatter> cache;
    const CurrencyKey key{QLocale(), Preferences::userCurrency()};
    return format(cache.get(key, [&] {
        return std::make_unique<LocalizedNumberFormatter>(makeCurrencyFormatter(key.first, key.second));
    }), amount);
}

// Grouping is off so an edited amount carries no thousands marks: 1234.5 reads "1234.5", not
// "1,234.5", in en_US.
QString MoneyManager::decimalString(double amount)
{
    static IcuSupport::Cache<QLocale, LocalizedNumberFormatter> cache;
    const QLocale qlocale;
    return format(cache.get(qlocale, [&] {
        return std::make_unique<LocalizedNumberFormatter>(
            NumberFormatter::withLocale(IcuSupport::locale(qlocale))
                .grouping(UNUM_GROUPING_OFF)
                .precision(Precision::minMaxFraction(0, 2))
                .roundingMode(UNUM_ROUND_HALFUP));
    }), amount);
}

std::optional<double> MoneyManager::doubleFromString(const QString& text)
{
    std::optional<double> value;
    if (isValidMoneyInput(text)) {
        QString plain = text;
        plain.replace(QLatin1Char(','), QLatin1Char('.'));
        value = plain.toDouble();
    } else {
        // Anything else must be one number in the locale, such as "1,234.56" in en_US.
        value = parseInLocale(text);
    }
    // The locale's parser also reads "∞", "NaN" and signs; only real amounts are money, and
    // only those that stay under the maximum when shown to the cent.
    if (value && std::isfinite(*value) && *value >= 0 && std::round(*value * 100.0) < maximumAmount * 100.0)
        return *value + 0.0; // "-0" is plain zero, never "-$0"
    // Rejected text lands here: unparsable text, infinity, NaN, negatives, or 999999999.995, whose
    // rounded cents equal 1e11 and so are not under the maximum. The raw text goes to the crash
    // reporter both as a custom value and as an error record.
    CrashReporter::setCustomValue(QStringLiteral("doubleFromString(value:)"), text);
    Error error;
    error.domain = QStringLiteral("MoneyManager");
    error.description = QStringLiteral("User input is not a valid Doulbe - ") + text;
    CrashReporter::record(error);
    return std::nullopt;
}

// Compiled once. "12", "12.50" and "12,50" pass; "12.5", ".50" and "1,234" do not.
const QRegularExpression& MoneyManager::moneyInputRule()
{
    // "\z", not "$": "$" also matches before a final line break, which the input rule refuses.
    static const QRegularExpression rule(
        QStringLiteral("^[0-9]+(?:\\.[0-9]{2})?\\z|^[0-9]+(?:\\,[0-9]{2})?\\z"));
    return rule;
}

bool MoneyManager::isValidMoneyInput(const QString& text)
{
    return moneyInputRule().match(text).hasMatch();
}

// Codes missing from the table give an empty string, which makeCurrencyFormatter reads as no
// override.
QString MoneyManager::symbolOverride(const QString& code)
{
    static const QHash<QString, QString> symbols = {
        {"AED", "د.إ"}, {"ARS", "$"},   {"BGN", "лв"},    {"BHD", ".د.ب"}, {"BRL", "R$"},
        {"BYR", "p."},  {"CAD", "$"},   {"CLP", "$"},     {"CNY", "¥"},    {"CZK", "Kč"},
        {"DKK", "kr"},  {"HKD", "$"},   {"HRK", "kn"},    {"HUF", "Ft"},   {"IDR", "Rp"},
        {"ILS", "₪"},   {"INR", "₹"},   {"IQD", "ع.د"},   {"IRR", "﷼"},    {"KRW", "₩"},
        {"KZT", "₸"},   {"MAD", "د.م."}, {"MXN", "$"},    {"MYR", "RM"},   {"NGN", "₦"},
        {"NOK", "kr"},  {"NZD", "$"},   {"OMR", "﷼"},     {"PKR", "₨"},    {"PLN", "zł"},
        {"RON", "lei"}, {"RUB", "₽"},   {"SAR", "﷼"},     {"SEK", "kr"},   {"SGD", "$"},
        {"THB", "฿"},   {"TRY", "₺"},   {"UAH", "грн"},   {"VEF", "Bs"},   {"VND", "₫"},
        {"AZN", "₼"},   {"ZAR", "R"},   {"PHP", "₱"},
    };
    return symbols.value(code);
}

// Built on the first call and kept; ISO codes do not depend on the locale, so a locale change
// needs no rebuild.
const QStringList& MoneyManager::currencyCodes()
{
    static const QStringList codes = [] {
        QStringList result;
        UErrorCode status = U_ZERO_ERROR;
        UEnumeration* all = ucurr_openISOCurrencies(UCURR_COMMON | UCURR_NON_DEPRECATED, &status);
        int32_t length = 0;
        // uenum_next returns null at the end of the list or on an error, which ends the loop.
        while (const char* code = uenum_next(all, &length, &status))
            result << QString::fromLatin1(code, length);
        uenum_close(all);
        // Sorted, so CurrencyPickerModel's rows are indexes into a fixed alphabetical order.
        result.sort();
        return result;
    }();
    return codes;
}
