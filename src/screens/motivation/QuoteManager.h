#pragma once

#include <QString>

#include <utility>

// The quote of the day: a new one of the 73 quotes each day (counted in 24-hour steps from
// the first one shown), starting over after the last, and whether the card shows today.
class QuoteManager {
public:
    static constexpr int quoteCount = 73;

    static int daysSinceFirstQuote();
    // (quote, author); the author is empty when the text has no " – " separator.
    static std::pair<QString, QString> quoteOfTheDay();
    // Hidden from the moment the user closes the card until the next calendar day.
    static bool isQuoteVisibleToday();
    // Splits "text – author" at the last dash surrounded by white space.
    static std::pair<QString, QString> split(const QString& text);
};
