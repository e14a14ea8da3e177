#include "LiveMoneyText.h"

#include "MoneyManager.h"

#include <cmath>

bool LiveMoneyText::update(double amount)
{
    // The format rounds half away from zero to cents, as llround does; amounts beyond what
    // an integer holds are formatted every time rather than compared.
    const bool comparable = std::isfinite(amount) && std::abs(amount) < 1e15;
    const std::optional<qint64> cents =
        comparable ? std::optional<qint64>(std::llround(amount * 100.0)) : std::nullopt;
    if (cents && cents == m_cents)
        return false;
    m_cents = cents;
    QString text = MoneyManager::currencyString(amount);
    if (text == m_text)
        return false;
    m_text = std::move(text);
    return true;
}
