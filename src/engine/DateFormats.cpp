/*
 * Formats dates and relative times through ICU. Formatters are kept in IcuSupport caches keyed by
 * the current QLocale, so a locale change builds new ones and repeated calls reuse them. string
 * picks one of the skeleton-generated patterns by its Template index. The weekday, day-period and
 * clock helpers read ICU's locale symbols once per locale. relativeStep chooses the unit and count
 * that relativeString then hands to ICU's relative formatter.
 */
#include "DateFormats.h"

#include "Clock.h"
#include "IcuSupport.h"
#include "Preferences.h"

#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/reldatefmt.h>
#include <unicode/smpdtfmt.h>

#include <array>
#include <cmath>

namespace {
// The templates as skeletons: "j" is the locale's own hour, so 24-hour locales get 15:07.
constexpr std::array<const char*, 5> skeletons = {"ddMMyyyy", "MMMMdyyyyjmm", "EEEEMMMMdyyyy",
                                                  "ddMMyyyyjmm", "yMMMM"};

// formats holds one formatter per skeleton, in the same order as the Template enum, which string
// uses as the index.
struct DateFormatters {
    std::array<std::unique_ptr<icu::SimpleDateFormat>, skeletons.size()> formats;
};

DateFormatters& dateFormatters()
{
    static IcuSupport::Cache<QLocale, DateFormatters> cache;
    // A default-constructed QLocale is the current default locale, so the cache key follows locale
    // changes.
    const QLocale qlocale;
    return cache.get(qlocale, [&] {
        const icu::Locale locale = IcuSupport::locale(qlocale);
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(locale, status));
        auto result = std::make_unique<DateFormatters>();
        for (size_t i = 0; i < skeletons.size(); ++i) {
            // ICU calls do nothing when status already holds an error, so status is reset for each
            // skeleton; one failed pattern then does not spoil the rest.
            status = U_ZERO_ERROR;
            const icu::UnicodeString pattern =
                generator->getBestPattern(icu::UnicodeString(skeletons[i]), status);
            result->formats[i] = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
        }
        return result;
    });
}
} // namespace

QString DateFormats::numericRange(const QDateTime& from, const QDateTime& to)
{
    return QStringLiteral("%1 \u2013 %2").arg(string(from, Template::Numeric), string(to, Template::Numeric));
}

QString DateFormats::string(const QDateTime& date, Template format)
{
    icu::UnicodeString text;
    // Template's underlying value indexes formats directly. UDate is milliseconds since the epoch,
    // which is what toMSecsSinceEpoch returns.
    dateFormatters().formats[size_t(format)]->format(UDate(date.toMSecsSinceEpoch()), text);
    return IcuSupport::toQString(text);
}

QDateTime DateFormats::stripTime(const QDateTime& date)
{
    // An invalid start of day ends the program through qFatal rather than returning a null date.
    const QDateTime start = date.toLocalTime().date().startOfDay();
    if (!start.isValid())
        qFatal("Failed to strip time from Date object");
    return start;
}

int DateFormats::firstWeekday()
{
    // Only the stored Monday counts; anything else (absent, damaged) is the default Sunday.
    return Preferences::firstDayOfTheWeek() == 2 ? 2 : 1;
}

bool DateFormats::usesTwelveHourClock()
{
    static IcuSupport::Cache<QLocale, bool> cache;
    const QLocale qlocale;
    return cache.get(qlocale, [&] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(IcuSupport::locale(qlocale), status));
        // "j" is the locale's own hour: h or K for a 12-hour clock, H or k for 24 hours.
        const icu::UnicodeString pattern =
            U_SUCCESS(status) ? generator->getBestPattern(icu::UnicodeString("j"), status) : icu::UnicodeString();
        // Quoted text is literal ("HH 'Uhr'"): only the pattern letters outside it count.
        bool quoted = false;
        bool twelve = false;
        for (const QChar c : IcuSupport::toQString(pattern)) {
            // A doubled quote, ICU's literal apostrophe, flips quoted twice and leaves it
            // unchanged; a pattern such as "h a" sets twelve.
            if (c == QLatin1Char('\''))
                quoted = !quoted;
            else if (!quoted && (c == QLatin1Char('h') || c == QLatin1Char('K')))
                twelve = true;
        }
        // The cache factory returns its value in a unique_ptr, even when the value is a bool.
        return std::make_unique<bool>(twelve);
    });
}

QStringList DateFormats::dayPeriodNames()
{
    static IcuSupport::Cache<QLocale, QStringList> cache;
    const QLocale qlocale;
    return cache.get(qlocale, [&] {
        UErrorCode status = U_ZERO_ERROR;
        icu::DateFormatSymbols symbols(IcuSupport::locale(qlocale), status);
        int32_t count = 0;
        const icu::UnicodeString* names = symbols.getAmPmStrings(count);
        auto list = std::make_unique<QStringList>();
        // Only the first two names are taken. If status failed or fewer than two came back, the
        // list falls back to AM and PM.
        for (int32_t i = 0; U_SUCCESS(status) && i < count && i < 2; ++i)
            list->append(IcuSupport::toQString(names[i]));
        if (list->size() != 2)
            *list = {QStringLiteral("AM"), QStringLiteral("PM")};
        return list;
    });
}

QStringList DateFormats::weekdaySymbols(int firstWeekday)
{
    static IcuSupport::Cache<QLocale, QStringList> cache;
    const QLocale qlocale;
    const QStringList& sundayFirst = cache.get(qlocale, [&] {
        UErrorCode status = U_ZERO_ERROR;
        icu::DateFormatSymbols symbols(IcuSupport::locale(qlocale), status);
        int32_t count = 0;
        // ICU counts from 1 = Sunday, with an empty entry 0.
        const icu::UnicodeString* names = symbols.getWeekdays(
            count, icu::DateFormatSymbols::STANDALONE, icu::DateFormatSymbols::ABBREVIATED);
        auto list = std::make_unique<QStringList>();
        // Starting at 1 skips ICU's empty entry 0, so a successful call gives seven names with
        // Sunday first.
        for (int32_t i = 1; U_SUCCESS(status) && i < count; ++i)
            list->append(IcuSupport::toQString(names[i]));
        return list;
    });
    // A failed lookup leaves fewer than seven names and gives an empty list rather than a partial
    // week.
    if (sundayFirst.size() != 7)
        return {};
    // With Monday first, shift 1 reads indexes 1 to 6 and then 0, giving Mon through Sat and then
    // Sun. Any firstWeekday other than 2 keeps Sunday first.
    const int shift = firstWeekday == 2 ? 1 : 0;
    QStringList ordered;
    for (int i = 0; i < 7; ++i)
        ordered.append(sundayFirst.at((i + shift) % 7));
    return ordered;
}

QString DateFormats::relativeString(const QDateTime& date)
{
    // msecsTo is positive for a future date, which reads as "in …", and negative for a past one.
    return relativeString(double(Clock::now().msecsTo(date)) / 1000.0);
}

DateFormats::RelativeStep DateFormats::relativeStep(double secondsFromNow)
{
    const double magnitude = std::abs(secondsFromNow);
    struct Step {
        double length;
        URelativeDateTimeUnit unit;
    };
    static constexpr Step steps[] = {
        {365 * 86400.0, UDAT_REL_UNIT_YEAR}, {30 * 86400.0, UDAT_REL_UNIT_MONTH},
        {7 * 86400.0, UDAT_REL_UNIT_WEEK},   {86400.0, UDAT_REL_UNIT_DAY},
        {3600.0, UDAT_REL_UNIT_HOUR},        {60.0, UDAT_REL_UNIT_MINUTE},
        {1.0, UDAT_REL_UNIT_SECOND},
    };
    // Below one second no step matches, so seconds is kept as the unit with a count of 0.
    Step chosen = steps[std::size(steps) - 1];
    for (const Step& step : steps) {
        // The steps run from largest to smallest, and the first one the distance reaches wins:
        // 90000 s passes the week step and reaches the day step, giving 1 day.
        if (magnitude >= step.length) {
            chosen = step;
            break;
        }
    }
    // The count is truncated toward zero and takes the input's sign: -5400 s gives the hour unit
    // with count -1, which reads "1 hour ago".
    return {int(chosen.unit), std::copysign(std::trunc(magnitude / chosen.length), secondsFromNow)};
}

QString DateFormats::relativeString(double secondsFromNow)
{
    static IcuSupport::Cache<QLocale, icu::RelativeDateTimeFormatter> cache;
    const QLocale qlocale;
    auto& formatter = cache.get(qlocale, [&] {
        UErrorCode status = U_ZERO_ERROR;
        return std::make_unique<icu::RelativeDateTimeFormatter>(IcuSupport::locale(qlocale),
                                                                status);
    });
    const RelativeStep step = relativeStep(secondsFromNow);
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text;
    // formatNumeric always writes a number, as in "in 1 day", and never a word such as "tomorrow".
    formatter.formatNumeric(step.count, URelativeDateTimeUnit(step.unit), text, status);
    return IcuSupport::toQString(text);
}
