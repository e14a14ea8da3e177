/*
 * Prints lines to standard output and keeps the last 200 in a mutex-guarded list, which
 * printedLines() copies out.
 */
#include "Console.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdio>

namespace {
constexpr int maxLines = 200;
QMutex mutex;
QStringList lines;
}

void Console::print(const QString& line)
{
    {
        QMutexLocker lock(&mutex);
        lines << line;
        // One line is dropped per push past the limit, so the list never holds more than maxLines.
        if (lines.size() > maxLines)
            lines.removeFirst();
    }
    // Written outside the lock, so lines from two threads may reach stdout in a different order
    // than the list holds them.
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QStringList Console::printedLines()
{
    QMutexLocker lock(&mutex);
    return lines;
}

void Console::clear()
{
    QMutexLocker lock(&mutex);
    lines.clear();
}
