/*
 * Walks a string one code point at a time, replacing each control or invisible format character
 * with a backslash escape of its value. It stops after maxLength characters and marks the cut with
 * an ellipsis.
 */
#include "VisibleText.h"

namespace {
bool isControl(char32_t c)
{
    // C0 controls, DEL and the C1 range are caught by value first; the category switch then adds
    // format characters and the line and paragraph separators.
    if (c < 0x20 || (c >= 0x7f && c <= 0x9f))
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
        return true;
    default:
        return false;
    }
}

QString escaped(char32_t c)
{
    if (c <= 0xff)
        return QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    if (c <= 0xffff)
        return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    return QStringLiteral("\\U%1").arg(uint(c), 8, 16, QLatin1Char('0'));
}
} // namespace

QString VisibleText::of(const QString& text, int maxLength)
{
    QString shown;
    int characters = 0;
    // Character by character, stopping at the cut: a huge text is never copied whole.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The ellipsis is added only when characters remain, so a text of exactly maxLength
        // characters comes back whole.
        if (characters == maxLength)
            return shown + QStringLiteral("…");
        ++characters;
        char32_t c = text.at(i).unicode();
        // A valid surrogate pair counts as one character; a lone surrogate is counted alone.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (isControl(c))
            shown += escaped(c);
        else
            shown += QString::fromUcs4(&c, 1);
    }
    return shown;
}
