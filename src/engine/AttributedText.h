#pragma once

#include <QFont>
#include <QList>
#include <QString>

// Text whose figures (digits, "+" and "-") are set in their own font, so amounts and times
// stand out in labels that mix words and numbers.
class AttributedText {
public:
    struct Run {
        QString text;
        bool figures = false;
        friend bool operator==(const Run&, const Run&) = default;
    };

    static QList<Run> runs(const QString& text);
    // The runs as rich text for a QML Text (textFormat: Text.RichText), each in its font.
    static QString attributed(const QString& text, const QFont& textFont, const QFont& numbersFont);
};
