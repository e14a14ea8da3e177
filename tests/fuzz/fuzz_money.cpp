#include "FuzzEnvironment.h"
#include "MoneyManager.h"
#include "TextValidationRule.h"

#include <cmath>
#include <cstdlib>
#include <limits>

// Money the user types: the input rule and the parser agree, every amount read is in range,
// and what the app shows for editing reads back as the same amount.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzEnvironment::prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = FuzzEnvironment::text(data, size);
    static const TextValidationRule rule = TextValidationRule::money();
    const bool accepted = rule.accepts(text);
    if (accepted != MoneyManager::isValidMoneyInput(text))
        std::abort();
    const std::optional<double> amount = MoneyManager::doubleFromString(text);
    if (amount) {
        if (!std::isfinite(*amount) || *amount < 0 || *amount >= 1e9)
            std::abort();
        const std::optional<double> again =
            MoneyManager::doubleFromString(MoneyManager::decimalString(*amount));
        // Half a cent, and the double's own rounding at that size.
        const double slack = 0.005 + 4 * std::numeric_limits<double>::epsilon() * std::max(1.0, *amount);
        if (!again || std::abs(*again - *amount) > slack)
            std::abort();
        MoneyManager::currencyString(*amount);
    }
    if (accepted) {
        // Either decimal mark, exactly as typed.
        QString plain = text;
        plain.replace(QLatin1Char(','), QLatin1Char('.'));
        const double expected = plain.toDouble();
        if (expected < 1e9 &&
            (!amount || std::abs(*amount - expected) > 1e-9 * std::max(1.0, expected)))
            std::abort();
    }
    return 0;
}
