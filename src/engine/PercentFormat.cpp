#include "PercentFormat.h"

#include "IcuSupport.h"

#include <unicode/numberformatter.h>

#include <algorithm>
#include <charconv>
#include <cmath>

using namespace icu::number;

QString percentString(double fraction)
{
    static IcuSupport::Cache<QLocale, LocalizedNumberFormatter> cache;
    const QLocale qlocale;
    const LocalizedNumberFormatter& formatter = cache.get(qlocale, [&] {
        return std::make_unique<LocalizedNumberFormatter>(
            NumberFormatter::withLocale(IcuSupport::locale(qlocale))
                .unit(icu::MeasureUnit::getPercent())
                .scale(Scale::powerOfTen(2))
                .precision(Precision::integer())
                .roundingMode(UNUM_ROUND_DOWN));
    });
    UErrorCode status = U_ZERO_ERROR;
    return IcuSupport::toQString(formatter.formatDouble(fraction, status).toString(status));
}

std::optional<qint64> shownPercent(double fraction)
{
    if (!std::isfinite(fraction) || fraction < 0 || fraction >= 1e12)
        return std::nullopt;
    // ICU rounds the shortest decimal that reads back as the fraction, as std::to_chars
    // writes it, so the digits are taken from there rather than from fraction * 100.
    char digits[40];
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, fraction, std::chars_format::scientific);
    if (error != std::errc())
        return std::nullopt;
    // "d.ddde±x": the value is 0.dddd × 10^(x + 1); the whole percent has x + 3 digits.
    const char* exponent = std::find(digits, end, 'e');
    int power = 0;
    std::from_chars(exponent + 1 + (exponent[1] == '+'), end, power);
    qint64 whole = 0;
    int taken = 0;
    for (const char* c = digits; c < exponent && taken < power + 3; ++c) {
        if (*c == '.')
            continue;
        whole = whole * 10 + (*c - '0');
        ++taken;
    }
    for (; taken < power + 3; ++taken)
        whole *= 10;
    return whole;
}
