/*
 * Turns a relapse, a reward or an investment into the title and value map that a balance list row
 * binds to. Relapses show their numeric date and, depending on isTime, the time or money spent.
 * Rewards show their price, and investments the time invested.
 */
#include "CurrentBalanceCell.h"

#include "DateFormats.h"
#include "DiaryEntry.h"
#include "DurationFormatter.h"
#include "Investment.h"
#include "MoneyManager.h"
#include "Reward.h"

namespace {
QVariantMap row(const QString& title, const QString& value)
{
    return {{QStringLiteral("lbTitle"), title}, {QStringLiteral("lbValue"), value}};
}
} // namespace

QVariantMap CurrentBalanceCell::configure(const DiaryEntry& entry, bool isTime)
{
    return row(DateFormats::string(entry.date(), DateFormats::Template::Numeric),
               isTime ? DurationFormatter::timeAmountFull(entry.spentTime())
                      : MoneyManager::currencyString(entry.spentMoney()));
}

QVariantMap CurrentBalanceCell::configure(const Reward& reward)
{
    return row(reward.name(), MoneyManager::currencyString(reward.price()));
}

QVariantMap CurrentBalanceCell::configure(const Investment& investment)
{
    return row(investment.name(), DurationFormatter::timeAmountFull(investment.timeInvested()));
}
