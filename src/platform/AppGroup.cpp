#include "AppGroup.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString AppGroup::identifier()
{
    return QStringLiteral("group.app.brevant");
}

QString AppGroup::containerPath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return {};
    const QString path = base + QLatin1Char('/') + identifier();
    if (!QDir().mkpath(path))
        return {};
    ::chmod(QFile::encodeName(path).constData(), 0700);
    return path;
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
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return ok;
}
