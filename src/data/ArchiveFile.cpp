/*
 * Writes files so that a name only ever points at a complete file. A hidden temporary beside the
 * target is fsynced and renamed over the target, and then the directory is fsynced. Failures
 * become Error values in the Archive domain, and discard removes a file together with its SQLite
 * companions.
 */
#include "ArchiveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {
// Opens with O_CLOEXEC so child processes do not inherit the descriptor; false when open or fsync
// fails.
bool syncDescriptorOf(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}
} // namespace

QString ArchiveFile::temporaryPathFor(const QString& target)
{
    const QFileInfo info(target);
    // Same directory, a leading dot, and 12 hex digits of a fresh UUID: for /d/x.brevant this
    // gives /d/.x.brevant.<12 hex>.part.
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') +
           QUuid::createUuid().toString(QUuid::Id128).left(12) + QStringLiteral(".part");
}

bool ArchiveFile::syncFile(const QString& path)
{
    return syncDescriptorOf(path, O_RDONLY);
}

void ArchiveFile::syncDirectoryOf(const QString& path)
{
    syncDescriptorOf(QFileInfo(path).absolutePath(), O_RDONLY | O_DIRECTORY);
}

bool ArchiveFile::commit(const QString& temporary, const QString& target, Error* error)
{
    // Syncing before the rename keeps the target from naming a file whose data has not reached
    // disk.
    if (!syncFile(temporary)) {
        *error = failure(QString::fromLocal8Bit(std::strerror(errno)), temporary);
        discard(temporary);
        return false;
    }
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        *error = failure(QString::fromLocal8Bit(std::strerror(errno)), target);
        discard(temporary);
        return false;
    }
    // Makes the rename itself durable.
    syncDirectoryOf(target);
    return true;
}

void ArchiveFile::discard(const QString& path)
{
    for (const char* companion : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(companion));
}

Error ArchiveFile::failure(const QString& message, const QString& path)
{
    Error error;
    error.domain = QStringLiteral("Archive");
    error.code = 1;
    error.description = message;
    error.userInfo.insert(QStringLiteral("path"), path);
    return error;
}
