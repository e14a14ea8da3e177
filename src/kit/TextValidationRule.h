#pragma once

#include <QRegularExpression>
#include <QString>

#include <functional>

// When the text of an input dialog may be confirmed.
class TextValidationRule {
public:
    enum class Kind { regularExpression, predicate, noRestriction, nonEmpty };

    // Valid when one match from the start covers the whole text.
    static TextValidationRule regularExpression(const QRegularExpression& expression);
    static TextValidationRule predicate(std::function<bool(const QString&)> accepts);
    static TextValidationRule noRestriction();
    static TextValidationRule nonEmpty();
    // Money: digits, optionally a point or a comma and exactly two digits.
    static TextValidationRule money();

    Kind kind() const { return m_kind; }
    bool accepts(const QString& text) const;

private:
    explicit TextValidationRule(Kind kind) : m_kind(kind) {}

    Kind m_kind;
    QRegularExpression m_expression;
    std::function<bool(const QString&)> m_predicate;
};
