/*
 * Places the shared container under the generic data location, named by the group identifier. The
 * container and its parents are kept private with POSIX calls that set modes explicitly instead of
 * relying on the umask. A process-wide flag makes containerPath() only name the directory, without
 * creating it or changing it. A separate helper creates single files, or tightens them, to mode
 * 0600.
 */
#include "AppGroup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Process-wide and set only through setReadOnly(), with no locking.
bool readOnlyContainer = false;
} // namespace

QString AppGroup::identifier()
{
    return QStringLiteral("group.app.brevant");
}

QString AppGroup::containerPath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // No data location means no container, and containerFile() then returns an empty path as well.
    if (base.isEmpty())
        return {};
    const QString path = base + QLatin1Char('/') + identifier();
    if (readOnlyContainer)
        return path;
    return ensurePrivateDirectory(path) ? path : QString();
}

void AppGroup::setReadOnly(bool readOnly)
{
    readOnlyContainer = readOnly;
}

QString AppGroup::containerFile(const QString& name)
{
    const QString root = containerPath();
    return root.isEmpty() ? QString() : root + QLatin1Char('/') + name;
}

QString AppGroup::legacyDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool AppGroup::ensurePrivateFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // The 0600 here only applies to a new file; an existing one keeps its mode until the fchmod
    // below. Without O_TRUNC, an existing file's contents are kept.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return ok;
}

bool AppGroup::ensurePrivateDirectory(const QString& path)
{
    if (!makePrivatePath(QFileInfo(path).absolutePath()))
        return false;
    // Made 0700 at once, so it is never readable by others, whatever the umask.
    const QByteArray native = QFile::encodeName(path);
    // EEXIST is also what a plain file of that name gives, so the stat below checks that it is a
    // directory.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info = {};
    if (::stat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    // Only taken away from others: a directory the user made read-only stays so, and one
    // on a read-only disk that is private already needs no change.
    if ((info.st_mode & 077) == 0)
        return true;
    // Keeps only the owner's bits: 0755 becomes 0700, and 0555 becomes 0500.
    return ::chmod(native.constData(), info.st_mode & 0700) == 0;
}

bool AppGroup::makePrivatePath(const QString& path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString made;
    // Each prefix is made in turn, from the root down; those that exist fail with EEXIST and are
    // left as they are.
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        made += QLatin1Char('/') + part;
        const QByteArray native = QFile::encodeName(made);
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    // Catches a prefix that exists as a plain file, which mkdir also reports as EEXIST.
    return QFileInfo(absolute).isDir();
}

bool AppGroup::isPrivateDirectory(const QString& path)
{
    struct stat info = {};
    // lstat does not follow a symbolic link, so a link to a directory fails the S_ISDIR test.
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    // Mask 022 tests only the group and other write bits; others may still read the directory.
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 022) == 0;
}
