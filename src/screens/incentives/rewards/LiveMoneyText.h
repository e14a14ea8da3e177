#pragma once

#include <QString>

#include <optional>

// An amount of money as the currency format writes it, rebuilt only when the cents it shows
// change, so a figure refreshed every second formats a few times a day at most.
class LiveMoneyText {
public:
    // Brings the text to `amount`; true when the text changed.
    bool update(double amount);
    const QString& text() const { return m_text; }
    // Forgets the text, so the next update formats (another locale or currency).
    void reset() { m_cents.reset(); }

private:
    std::optional<qint64> m_cents;
    QString m_text;
};
