/*
 * Splits a string into alternating runs of figures and other characters, and renders each run, in
 * order, as an HTML span with its own font.
 */
#include "AttributedText.h"

namespace {
bool isFigure(QChar c)
{
    return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-');
}

QString span(const QString& text, const QFont& font)
{
    // A font sized in pixels keeps px; otherwise the point size is used, because Qt's pixelSize is
    // -1 for such a font.
    const QString size = font.pixelSize() > 0 ? QString::number(font.pixelSize()) + QLatin1String("px")
                                               : QString::number(font.pointSizeF()) + QLatin1String("pt");
    // Both the family and the text are HTML-escaped, so characters such as < and & in a label stay
    // text.
    return QStringLiteral("<span style=\"font-family:'%1'; font-size:%2; font-weight:%3\">%4</span>")
        .arg(font.family().toHtmlEscaped(), size, QString::number(font.weight()),
             text.toHtmlEscaped());
}
} // namespace

QList<AttributedText::Run> AttributedText::runs(const QString& text)
{
    QList<Run> result;
    for (const QChar c : text) {
        const bool figure = isFigure(c);
        // A new run starts at the first character and at each switch: "-3 days" gives the runs
        // "-3" (figures) and " days".
        if (result.isEmpty() || result.last().figures != figure)
            result.append({QString(), figure});
        result.last().text.append(c);
    }
    return result;
}

QString AttributedText::attributed(const QString& text, const QFont& textFont,
                                   const QFont& numbersFont)
{
    QString html;
    for (const Run& run : runs(text))
        html += span(run.text, run.figures ? numbersFont : textFont);
    return html;
}
