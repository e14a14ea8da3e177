#include "PercentFormat.h"

#include "IcuSupport.h"

#include <unicode/numberformatter.h>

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
