#include "DurationFormatter.h"

#include "Clock.h"
#include "IcuSupport.h"

#include <unicode/listformatter.h>
#include <unicode/measunit.h>
#include <unicode/numberformatter.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <ctime>
#include <vector>

using namespace icu::number;
using Unit = DurationFormatter::Unit;

namespace {
enum class Width { Narrow, Short, Full };
constexpr int unitCount = 7;

// Whole counts below this are formatted once and kept: a live counter's units stay below it,
// so its per-second text is put together from kept pieces.
constexpr int keptCounts = 100;

// One number-with-unit formatter per unit and the list that joins them, for one width; with
// the texts of small whole counts, and the list's own words for each number of items.
struct UnitFormatters {
    std::array<LocalizedNumberFormatter, unitCount> units;
    std::unique_ptr<icu::ListFormatter> list;
    std::array<std::array<icu::UnicodeString, keptCounts>, unitCount> kept;
    // For n items: the text before the first, between each two, after the last; empty when
    // the list's words depend on the items themselves (then it is asked every time).
    std::array<std::vector<icu::UnicodeString>, unitCount + 1> listParts;
};

icu::MeasureUnit measureUnit(Unit unit)
{
    switch (unit) {
    case Unit::Year: return icu::MeasureUnit::getYear();
    case Unit::Month: return icu::MeasureUnit::getMonth();
    case Unit::Week: return icu::MeasureUnit::getWeek();
    case Unit::Day: return icu::MeasureUnit::getDay();
    case Unit::Hour: return icu::MeasureUnit::getHour();
    case Unit::Minute: return icu::MeasureUnit::getMinute();
    case Unit::Second: return icu::MeasureUnit::getSecond();
    }
    return icu::MeasureUnit::getSecond();
}

// Learns the list's words by joining placeholders. ICU picks different words by what an item
// starts with only in Spanish and Hebrew; those keep asking the list formatter.
void learnListParts(UnitFormatters& f, const icu::Locale& locale)
{
    const char* language = locale.getLanguage();
    if (!f.list || !std::strcmp(language, "es") || !std::strcmp(language, "he") ||
        !std::strcmp(language, "iw"))
        return;
    // Each placeholder starts with a digit, as every counted unit does.
    icu::UnicodeString items[unitCount];
    for (int i = 0; i < unitCount; ++i)
        items[i] = icu::UnicodeString(u'0') + icu::UnicodeString(char16_t(0xE000 + i));
    for (int count = 1; count <= unitCount; ++count) {
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString joined;
        f.list->format(items, count, joined, status);
        std::vector<icu::UnicodeString> parts;
        int32_t from = 0;
        for (int i = 0; i < count && U_SUCCESS(status); ++i) {
            const int32_t at = joined.indexOf(items[i], from);
            if (at < 0)
                status = U_INVALID_FORMAT_ERROR;
            parts.emplace_back();
            joined.extractBetween(from, at, parts.back());
            from = at + items[i].length();
        }
        parts.emplace_back();
        joined.extractBetween(from, joined.length(), parts.back());
        if (U_FAILURE(status))
            return;
        f.listParts[size_t(count)] = std::move(parts);
    }
}

UnitFormatters& formatters(Width width)
{
    static IcuSupport::Cache<std::pair<QLocale, Width>, UnitFormatters> cache;
    const QLocale qlocale;
    return cache.get({qlocale, width}, [&] {
        const icu::Locale locale = IcuSupport::locale(qlocale);
        const UNumberUnitWidth unitWidth = width == Width::Narrow ? UNUM_UNIT_WIDTH_NARROW
                                           : width == Width::Short ? UNUM_UNIT_WIDTH_SHORT
                                                                   : UNUM_UNIT_WIDTH_FULL_NAME;
        auto result = std::make_unique<UnitFormatters>();
        for (int i = 0; i < unitCount; ++i) {
            // Narrow months read like minutes in some languages ("1m"), so they stay short.
            const bool month = Unit(i) == Unit::Month && unitWidth == UNUM_UNIT_WIDTH_NARROW;
            result->units[i] = NumberFormatter::withLocale(locale)
                                   .unit(measureUnit(Unit(i)))
                                   .unitWidth(month ? UNUM_UNIT_WIDTH_SHORT : unitWidth)
                                   .precision(Precision::maxFraction(2));
        }
        UErrorCode status = U_ZERO_ERROR;
        const UListFormatterWidth listWidth = width == Width::Narrow ? ULISTFMT_WIDTH_NARROW
                                              : width == Width::Short ? ULISTFMT_WIDTH_SHORT
                                                                      : ULISTFMT_WIDTH_WIDE;
        result->list.reset(
            icu::ListFormatter::createInstance(locale, ULISTFMT_TYPE_UNITS, listWidth, status));
        learnListParts(*result, locale);
        return result;
    });
}

// How many of each unit a duration holds, largest first.
using Parts = std::array<double, unitCount>;

// No span shorter than this holds a whole calendar month.
constexpr qint64 shortestMonth = 28 * 86400;

// Takes whole years and months off the span of `total` seconds from `start`, on the local
// calendar as the user's wall calendar counts them; returns the seconds left. Months are
// counted from the start itself, so a start on the 29th keeps its day wherever it can; a
// wall time that a daylight-saving change skips moves on by the jump.
// The C library's calls, not QDateTime's: each of Qt's local-time conversions has the zone
// file checked again, and the four needed here made a long counter cost 15 µs a tick.
// `steps` (when given) keeps the months found, so the next second's span from the same start
// usually needs no call at all: mktime has the zone file checked on every call.
qint64 takeCalendarUnits(Parts& parts, const QDateTime& start, qint64 total,
                         DurationFormatter::LiveCounter::MonthSteps* steps)
{
    // Whole seconds suffice: months move the start's part second along with it.
    const std::time_t from = std::time_t(start.toSecsSinceEpoch());
    const std::time_t to = from + std::time_t(total);
    if (steps && steps->from == from && steps->cursor <= to && to < steps->next) {
        parts[int(Unit::Year)] = steps->months / 12;
        parts[int(Unit::Month)] = steps->months % 12;
        return qint64(to) - steps->cursor;
    }
    std::tm wall{}, last{};
    localtime_r(&from, &wall);
    localtime_r(&to, &last);
    int months = (last.tm_year - wall.tm_year) * 12 + last.tm_mon - wall.tm_mon;
    const auto monthsOn = [&](int count) {
        std::tm t = wall;
        t.tm_year += (wall.tm_mon + count) / 12;
        t.tm_mon = (wall.tm_mon + count) % 12;
        t.tm_mday = std::min(t.tm_mday, QDate(t.tm_year + 1900, t.tm_mon + 1, 1).daysInMonth());
        t.tm_isdst = -1;
        return std::mktime(&t);
    };
    std::time_t cursor = monthsOn(months);
    // Once back at most, twice for a daylight-saving jump right at the turn of a month.
    while (cursor > to && months > 0)
        cursor = monthsOn(--months);
    if (steps && cursor <= to)
        *steps = {qint64(from), qint64(cursor), qint64(monthsOn(months + 1)), months};
    parts[int(Unit::Year)] = months / 12;
    parts[int(Unit::Month)] = months % 12;
    return qint64(to - cursor);
}

// Splits whole seconds into units; years and months only given the span's start. Days and
// smaller have exact lengths, so a daylight-saving change never shows as an hour.
Parts split(qint64 total, const QDateTime& calendarStart,
            DurationFormatter::LiveCounter::MonthSteps* steps = nullptr)
{
    Parts parts{};
    qint64 rest = total;
    if (calendarStart.isValid() && rest >= shortestMonth)
        rest = takeCalendarUnits(parts, calendarStart, rest, steps);
    parts[int(Unit::Day)] = double(rest / 86400);
    rest %= 86400;
    parts[int(Unit::Hour)] = double(rest / 3600);
    rest %= 3600;
    parts[int(Unit::Minute)] = double(rest / 60);
    parts[int(Unit::Second)] = double(rest % 60);
    return parts;
}

enum class Zeros { DropLeading, DropAll };

constexpr unsigned bit(Unit unit)
{
    return 1u << unsigned(unit);
}

// A number and its unit never part at a line's end ("12 h" wrapping to "12" / "h"); the
// spaces between units still may.
icu::UnicodeString keptTogether(icu::UnicodeString text)
{
    return text.findAndReplace(icu::UnicodeString(u' '), icu::UnicodeString(char16_t(0x00A0)));
}

// One unit's text; small whole counts come from the kept texts (a copy of a kept text shares
// or copies its short buffer, it never allocates). `together` joins number and unit.
icu::UnicodeString unitText(UnitFormatters& f, int unit, double value, UErrorCode& status, bool together)
{
    if (!together)
        return f.units[size_t(unit)].formatDouble(value, status).toString(status);
    if (value >= 0 && value < keptCounts && value == std::trunc(value)) {
        icu::UnicodeString& kept = f.kept[size_t(unit)][size_t(value)];
        if (kept.isEmpty())
            kept = keptTogether(f.units[size_t(unit)].formatDouble(value, status).toString(status));
        return kept;
    }
    return keptTogether(f.units[size_t(unit)].formatDouble(value, status).toString(status));
}

// The items joined with the list's learned words into one string, the sign in front.
QString joinWithParts(const std::vector<icu::UnicodeString>& parts,
                      const icu::UnicodeString items[], int count, bool minus)
{
    qsizetype length = minus ? 1 : 0;
    for (int i = 0; i < count; ++i)
        length += items[i].length() + parts[size_t(i)].length();
    length += parts[size_t(count)].length();
    QString text(length, Qt::Uninitialized);
    QChar* out = text.data();
    const auto append = [&out](const icu::UnicodeString& piece) {
        std::copy_n(reinterpret_cast<const QChar*>(piece.getBuffer()), piece.length(), out);
        out += piece.length();
    };
    if (minus)
        *out++ = QLatin1Char('-');
    for (int i = 0; i < count; ++i) {
        append(parts[size_t(i)]);
        append(items[i]);
    }
    append(parts[size_t(count)]);
    return text;
}

// Formats the allowed units from `largest` to `smallest`, joined as the locale lists units.
QString join(const Parts& parts, Unit largest, Unit smallest, Width width, Zeros zeros,
             bool negative, unsigned allowed = ~0u, bool together = true)
{
    UnitFormatters& f = formatters(width);
    icu::UnicodeString items[unitCount];
    int count = 0;
    bool seenNonZero = false;
    UErrorCode status = U_ZERO_ERROR;
    for (int i = int(largest); i <= int(smallest); ++i) {
        if (!(allowed & bit(Unit(i))))
            continue;
        const bool zero = parts[i] == 0;
        seenNonZero = seenNonZero || !zero;
        if (zero && (zeros == Zeros::DropAll || !seenNonZero))
            continue;
        items[count++] = unitText(f, i, parts[i], status, together);
    }
    if (count == 0)
        items[count++] = unitText(f, int(smallest), 0, status, together);
    // What rounds to nothing has no sign: "-0 min" would read as a countdown gone wrong.
    const bool minus = negative && seenNonZero;
    if (!f.listParts[size_t(count)].empty())
        return joinWithParts(f.listParts[size_t(count)], items, count, minus);
    icu::UnicodeString joined;
    if (f.list)
        f.list->format(items, count, joined, status);
    QString text = IcuSupport::toQString(joined);
    return minus ? QLatin1Char('-') + text : text;
}

// Counters count calendar years and months, then days; weeks are not used.
QString counter(const Parts& parts, bool negative, bool withSeconds, Width width)
{
    return join(parts, Unit::Year, withSeconds ? Unit::Second : Unit::Minute, width,
                Zeros::DropLeading, negative, ~bit(Unit::Week));
}

// The whole seconds a counter of `seconds` shows, and from a month on where its calendar span
// starts: it ends now (an abstinence so far), or starts now when negative (a start ahead).
struct CounterSpan {
    qint64 whole;
    QDateTime calendarStart;
};

CounterSpan counterSpan(double seconds, const QDateTime& now)
{
    const qint64 whole = qint64(std::trunc(std::abs(seconds)));
    if (whole < shortestMonth)
        return {whole, QDateTime()};
    return {whole, seconds < 0 ? now : now.addSecs(-whole)};
}

QString counter(double seconds, bool withSeconds, Width width)
{
    const CounterSpan span = counterSpan(seconds, Clock::now());
    return counter(split(span.whole, span.calendarStart), seconds < 0, withSeconds, width);
}

QString counter(const QDateTime& from, const QDateTime& to, bool withSeconds, Width width)
{
    const qint64 msecs = from.msecsTo(to);
    return counter(split(std::abs(msecs) / 1000, std::min(from, to)), msecs < 0, withSeconds,
                   width);
}

// Hours and minutes of whole seconds: a time amount has no larger unit, so days fold in.
Parts hoursAndMinutes(qint64 total)
{
    Parts parts{};
    parts[int(Unit::Hour)] = double(total / 3600);
    parts[int(Unit::Minute)] = double(total % 3600 / 60);
    return parts;
}
} // namespace

QString DurationFormatter::counterAbbreviated(double seconds, bool withSeconds)
{
    return counter(seconds, withSeconds, Width::Narrow);
}

QString DurationFormatter::counterShort(double seconds, bool withSeconds)
{
    return counter(seconds, withSeconds, Width::Short);
}

QString DurationFormatter::counterSpoken(double seconds)
{
    const CounterSpan span = counterSpan(seconds, Clock::now());
    Parts parts = split(span.whole, span.calendarStart);
    parts[int(Unit::Second)] = 0;
    // The largest unit shown and the next one (weeks are never counted).
    int largest = int(Unit::Minute);
    for (int i = int(Unit::Year); i < int(Unit::Minute); ++i)
        if (parts[size_t(i)] != 0) {
            largest = i;
            break;
        }
    const int next = largest + 1 == int(Unit::Week) ? largest + 2 : largest + 1;
    for (int i = next + 1; i <= int(Unit::Minute); ++i)
        parts[size_t(i)] = 0;
    return join(parts, Unit::Year, Unit::Minute, Width::Full, Zeros::DropAll, seconds < 0,
                ~bit(Unit::Week));
}

QString DurationFormatter::counterAbbreviated(const QDateTime& from, const QDateTime& to,
                                              bool withSeconds)
{
    return counter(from, to, withSeconds, Width::Narrow);
}

QString DurationFormatter::counterShort(const QDateTime& from, const QDateTime& to,
                                        bool withSeconds)
{
    return counter(from, to, withSeconds, Width::Short);
}

QString DurationFormatter::timeAmountFull(double seconds)
{
    const qint64 whole = qint64(std::trunc(std::abs(seconds)));
    return join(hoursAndMinutes(whole), Unit::Hour, Unit::Minute, Width::Full, Zeros::DropAll,
                seconds < 0);
}

QString DurationFormatter::timeAmountShort(double seconds)
{
    const double magnitude = std::abs(seconds);
    Parts parts{};
    double hours = std::floor(magnitude / 3600);
    double minutes = (magnitude - hours * 3600) / 60;
    if (hours == 1) {
        hours = 0;
        minutes += 60;
    }
    parts[int(Unit::Hour)] = hours;
    parts[int(Unit::Minute)] = std::floor(minutes * 100) / 100;
    return join(parts, Unit::Hour, Unit::Minute, Width::Short, Zeros::DropAll, seconds < 0);
}

QString DurationFormatter::secondsShort(double seconds)
{
    Parts parts{};
    parts[int(Unit::Second)] = std::trunc(std::abs(seconds));
    return join(parts, Unit::Second, Unit::Second, Width::Short, Zeros::DropAll, seconds < 0);
}

bool DurationFormatter::LiveCounter::update(double seconds, bool withSeconds)
{
    const CounterSpan span = counterSpan(seconds, Clock::now());
    Key key{span.whole, seconds < 0, withSeconds,
            span.calendarStart.isValid() ? span.calendarStart.toSecsSinceEpoch() : 0, QLocale()};
    if (m_key == key)
        return false;
    m_key = std::move(key);
    QString text = counter(split(span.whole, span.calendarStart, &m_monthSteps), seconds < 0,
                           withSeconds, m_short ? Width::Short : Width::Narrow);
    if (text == m_text)
        return false;
    m_text = std::move(text);
    return true;
}

QString DurationFormatter::goalStepName(double seconds, Unit unit)
{
    Parts parts{};
    if (unit == Unit::Year || unit == Unit::Month) {
        // The nearest whole number of calendar months or years from now.
        const QDateTime start = Clock::now();
        const QDateTime end = start.addSecs(qint64(std::llround(seconds)));
        int count = 0;
        const auto advance = [&](int n) {
            return unit == Unit::Year ? start.addYears(n) : start.addMonths(n);
        };
        while (advance(count + 1) <= end)
            ++count;
        const qint64 before = advance(count).secsTo(end);
        const qint64 after = end.secsTo(advance(count + 1));
        parts[int(unit)] = after < before ? count + 1 : count;
    } else {
        const double length = unit == Unit::Week ? 7 * 86400.0 : unit == Unit::Day ? 86400.0
                              : unit == Unit::Hour ? 3600.0 : unit == Unit::Minute ? 60.0 : 1.0;
        parts[int(unit)] = std::round(seconds / length);
    }
    // Names are stored and edited as typed text: spaces stay plain ones.
    QString text = join(parts, unit, unit, Width::Full, Zeros::DropAll, false, ~0u, false);
    // English names goals like titles ("2 Weeks"); other languages keep their own casing
    // ("2 semaines", "2 Wochen").
    if (std::strcmp(IcuSupport::locale().getLanguage(), "en") != 0)
        return text;
    bool wordStart = true;
    for (QChar& c : text) {
        if (wordStart && c.isLetter())
            c = c.toUpper();
        wordStart = c.isSpace();
    }
    return text;
}
