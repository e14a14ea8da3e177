#include "QuoteCard.h"

#include "Clock.h"
#include "Haptics.h"
#include "Preferences.h"
#include "QuoteManager.h"

QuoteCard::QuoteCard(QObject* parent) : QObject(parent) {}

void QuoteCard::refresh(bool hasHabits)
{
    m_hasHabits = hasHabits;
    m_visible = hasHabits && QuoteManager::isQuoteVisibleToday();
    if (m_visible)
        std::tie(m_text, m_author) = QuoteManager::quoteOfTheDay();
    emit changed();
}

void QuoteCard::updateWhenEnterForeground()
{
    // A new day brings a new quote, whether or not the card was shown before.
    if (m_hasHabits)
        refresh(m_hasHabits);
}

void QuoteCard::close()
{
    Preferences::setTimeOfDayWhenHideQuoteOfTheDay(Clock::now());
    Haptics::shared().play(Haptics::heavy);
    refresh(m_hasHabits);
}
