/*
 * Builds validation rules through named factories that set a kind and, where needed, a regular
 * expression or a predicate; accepts() then switches on that kind. The money rule is just a
 * regular-expression rule built from MoneyManager's input pattern.
 */
#include "TextValidationRule.h"

#include "MoneyManager.h"

TextValidationRule TextValidationRule::regularExpression(const QRegularExpression& expression)
{
    TextValidationRule rule(Kind::regularExpression);
    rule.m_expression = expression;
    return rule;
}

TextValidationRule TextValidationRule::predicate(std::function<bool(const QString&)> accepts)
{
    TextValidationRule rule(Kind::predicate);
    rule.m_predicate = std::move(accepts);
    return rule;
}

TextValidationRule TextValidationRule::noRestriction()
{
    return TextValidationRule(Kind::noRestriction);
}

TextValidationRule TextValidationRule::nonEmpty()
{
    return TextValidationRule(Kind::nonEmpty);
}

TextValidationRule TextValidationRule::money()
{
    return regularExpression(MoneyManager::moneyInputRule());
}

bool TextValidationRule::accepts(const QString& text) const
{
    switch (m_kind) {
    case Kind::regularExpression: {
        const QRegularExpressionMatch match =
            m_expression.match(text, 0, QRegularExpression::NormalMatch,
                               QRegularExpression::AnchorAtOffsetMatchOption);
        // Anchoring at offset 0 alone lets a match end early, so the length check is what rejects
        // "12a" when the pattern matches only "12".
        return match.hasMatch() && match.capturedStart() == 0 && match.capturedLength() == text.size();
    }
    case Kind::predicate:
        // An empty predicate rejects every text instead of throwing bad_function_call.
        return m_predicate && m_predicate(text);
    case Kind::noRestriction:
        return true;
    case Kind::nonEmpty:
        return !text.isEmpty();
    }
    return false;
}
