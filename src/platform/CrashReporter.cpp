/*
 * Keeps a process-wide diagnostic log behind one mutex. log adds each line to an in-memory list
 * capped at 200 entries and, unless setWritesLogFile(false) was called, appends it with an ISO
 * timestamp to the container's log file. record keeps the Error in its own capped list, then
 * writes a summary line through log. Custom values are a plain key/value map under the same mutex,
 * and clearRecent empties both lists and the map but leaves the file as it is.
 */
#include "CrashReporter.h"

#include "AppGroup.h"
#include "Clock.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <cstdio>

namespace {
// Cap shared by recent and recorded: when a list reaches 201 items its oldest is dropped, so each
// list keeps the newest 200.
constexpr int maxRecent = 200;

QMutex mutex;
QStringList recent;
QList<Error> recorded;
QHash<QString, QString> customValues;
bool writesLogFile = true;

// Keeps the log bounded: when full, the current file becomes ".1" and a new one starts.
void appendToFile(const QByteArray& bytes)
{
    const QString path = CrashReporter::logFilePath();
    if (path.isEmpty())
        return;
    // Rotates only when this append would pass maxLogBytes: a 250 KiB file plus a 10 KiB line
    // gives 260 KiB > 256 KiB, so the file moves to ".1", replacing any older ".1", and the line
    // starts a fresh file.
    if (QFile::exists(path) && QFileInfo(path).size() + bytes.size() > CrashReporter::maxLogBytes) {
        const QString old = path + QStringLiteral(".1");
        QFile::remove(old);
        QFile::rename(path, old);
    }
    AppGroup::ensurePrivateFile(path);
    QFile file(path);
    if (file.open(QIODevice::Append))
        file.write(bytes);
}
} // namespace

void CrashReporter::log(const QString& line)
{
    // Held through the file write as well, so lines from several threads reach the file whole and
    // in the same order as in recent.
    QMutexLocker lock(&mutex);
    recent << line;
    if (recent.size() > maxRecent)
        recent.removeFirst();
    // Only the file gets the timestamp; recent and stderr get the bare line.
    const QString stamped = Clock::now().toString(Qt::ISODate) + QLatin1Char(' ') + line;
    if (writesLogFile)
        appendToFile(stamped.toUtf8() + '\n');
#ifndef NDEBUG
    std::fprintf(stderr, "%s\n", qPrintable(line));
#endif
}

void CrashReporter::record(const Error& error)
{
    {
        // Released before calling log, which locks the same non-recursive mutex; holding it across
        // that call would deadlock.
        QMutexLocker lock(&mutex);
        recorded << error;
        if (recorded.size() > maxRecent)
            recorded.removeFirst();
    }
    log(QStringLiteral("Recorded error %1 %2: %3")
            .arg(error.domain)
            .arg(error.code)
            .arg(error.description));
}

void CrashReporter::setCustomValue(const QString& key, const QString& value)
{
    QMutexLocker lock(&mutex);
    customValues.insert(key, value);
}

QString CrashReporter::customValue(const QString& key)
{
    QMutexLocker lock(&mutex);
    return customValues.value(key);
}

void CrashReporter::setWritesLogFile(bool writes)
{
    QMutexLocker lock(&mutex);
    writesLogFile = writes;
}

QString CrashReporter::logFilePath()
{
    return AppGroup::containerFile(QStringLiteral("brevant.log"));
}

QStringList CrashReporter::recentLines()
{
    QMutexLocker lock(&mutex);
    return recent;
}

QList<Error> CrashReporter::recordedErrors()
{
    QMutexLocker lock(&mutex);
    return recorded;
}

void CrashReporter::clearRecent()
{
    QMutexLocker lock(&mutex);
    recent.clear();
    recorded.clear();
    // Custom values are cleared here too, not only the two lists.
    customValues.clear();
}
