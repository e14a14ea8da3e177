#pragma once

#include <QString>

// Text from a file, made safe to print on a terminal or in a log: every control character
// (C0, DEL, C1, and Unicode's invisible format and direction controls such as U+202E) is
// shown as an escape ("\x1b", "\u202e") instead of acting, and a long text is cut.
class VisibleText {
public:
    static constexpr int defaultLength = 60;
    // At most `maxLength` characters of `text`, escaped, with "…" where it was cut.
    static QString of(const QString& text, int maxLength = defaultLength);
};
