/*
 * Holds what an investment row shows. configure stores the investment and its habit, then
 * reconfigure copies the name, the short invested-time text, its styled form and the habit's
 * colour, and emits configured. reconfigure does nothing while either object is missing or no
 * longer alive.
 */
#include "InvestmentCell.h"

#include "AttributedText.h"
#include "DurationFormatter.h"
#include "Habit.h"
#include "Investment.h"
#include "NamedColors.h"

namespace {
QFont figureFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::DemiBold);
    return font;
}
} // namespace

// The styled time text uses the 12-pixel font for words and the 20-pixel font for figures.
InvestmentCell::InvestmentCell(QObject* parent)
    : QObject(parent), m_textFont(figureFont(12)), m_numbersFont(figureFont(20))
{
}

void InvestmentCell::configure(Investment* investment, Habit* habit)
{
    m_investment = investment;
    m_habit = habit;
    reconfigure();
}

void InvestmentCell::reconfigure()
{
    if (!m_investment || !m_habit || !m_investment->isAlive() || !m_habit->isAlive())
        return;
    m_name = m_investment->name();
    m_timeText = DurationFormatter::timeAmountShort(m_investment->timeInvested());
    m_timeHtml = AttributedText::attributed(m_timeText, m_textFont, m_numbersFont);
    m_color = NamedColors::shared().color(m_habit->namedColor());
    emit configured();
}

void InvestmentCell::onInvestButtonPressed()
{
    // Without a callback set, pressing the button does nothing.
    if (investAction)
        investAction();
}
