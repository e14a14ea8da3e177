#pragma once

#include <QStringList>

// The developer console (standard output); remembers what it printed for diagnostics and tests.
class Console {
public:
    static void print(const QString& line);
    static QStringList printedLines();
    static void clear();
};
