#include "QuoteManager.h"

#include "Clock.h"
#include "Localization.h"
#include "Preferences.h"

#include <QRegularExpression>

namespace {
// The same moment as wall-clock time, so a day passes when 24 hours of local time have.
QDateTime wallClock(const QDateTime& moment)
{
    const QDateTime local = moment.toLocalTime();
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

QString trimmedSpaces(const QString& text)
{
    qsizetype start = 0, end = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}
} // namespace

int QuoteManager::daysSinceFirstQuote()
{
    if (!Preferences::isFirstQuoteWasShown()) {
        Preferences::setTheDayWhenTheFirstQuoteWasShown(Clock::now());
        Preferences::setFirstQuoteWasShown(true);
    }
    const auto first = Preferences::theDayWhenTheFirstQuoteWasShown();
    if (!first)
        return 0;
    const qint64 seconds = wallClock(*first).secsTo(wallClock(Clock::now()));
    return int(seconds / 86400);
}

std::pair<QString, QString> QuoteManager::quoteOfTheDay()
{
    int index = daysSinceFirstQuote();
    // After the last quote the list starts over; a clock set back before the first day
    // starts it over too rather than pointing before the list.
    if (index >= quoteCount || index < 0) {
        Preferences::setTheDayWhenTheFirstQuoteWasShown(Clock::now());
        index = daysSinceFirstQuote();
    }
    return split(Localization::text(QStringLiteral("quote.%1").arg(index)));
}

bool QuoteManager::isQuoteVisibleToday()
{
    const auto hidden = Preferences::timeOfDayWhenHideQuoteOfTheDay();
    if (!hidden)
        return true;
    return hidden->toLocalTime().date() != Clock::now().toLocalTime().date();
}

std::pair<QString, QString> QuoteManager::split(const QString& text)
{
    static const QRegularExpression separator(QStringLiteral("\\s+[-–—]\\s+"));
    QRegularExpressionMatch last;
    auto matches = separator.globalMatch(text);
    while (matches.hasNext())
        last = matches.next();
    if (!last.hasMatch())
        return {text, QString()};
    return {trimmedSpaces(text.left(last.capturedStart())),
            trimmedSpaces(text.mid(last.capturedEnd()))};
}
