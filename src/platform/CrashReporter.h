#pragma once

#include "Error.h"

#include <QStringList>

// Diagnostic log of the app: the failure and progress lines the app names, kept in a
// size-bounded file in the shared container. Never pass user-written text (diary notes) here.
class CrashReporter {
public:
    static void log(const QString& line);
    static void record(const Error& error);
    // A named value attached to later reports (the last one per key is kept).
    static void setCustomValue(const QString& key, const QString& value);
    static QString customValue(const QString& key);

    static QString logFilePath();
    // Whether lines go to the log file too (the app); the widget program, which leaves the
    // container as it finds it, keeps them in this process only.
    static void setWritesLogFile(bool writes);
    static constexpr qint64 maxLogBytes = 256 * 1024;

    // The lines of this process, newest last (bounded), for diagnostics and tests.
    static QStringList recentLines();
    static QList<Error> recordedErrors();
    static void clearRecent();
};
