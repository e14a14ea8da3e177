/*
 * Preserves a file before the caller rewrites it. keepCopy reads the whole original, writes it to
 * an unused sibling path named with the UTC time, forces the copy to disk and logs the outcome. An
 * empty return tells the caller not to overwrite the original. hasContent lets a caller tell a
 * missing or empty file from one worth keeping.
 */
#include "DamagedFile.h"

#include "AppGroup.h"
#include "Clock.h"
#include "CrashReporter.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

bool DamagedFile::hasContent(const QString& path)
{
    const QFileInfo info(path);
    // A file of zero bytes counts as having no content.
    return info.exists() && info.size() > 0;
}

QString DamagedFile::keepCopy(const QString& path, const QString& reason)
{
    QFile original(path);
    if (!original.open(QIODevice::ReadOnly)) {
        CrashReporter::log(QStringLiteral("Damaged file %1 cannot be read, so it is left as it is")
                               .arg(QFileInfo(path).fileName()));
        return {};
    }
    const QByteArray bytes = original.readAll();
    const QString stem =
        path + QStringLiteral(".damaged-") + Clock::now().toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString copyPath = stem;
    // Never overwrites an earlier copy: when "<stem>" exists it tries "<stem>-2", then "<stem>-3",
    // and so on.
    for (int n = 2; QFileInfo::exists(copyPath); ++n)
        copyPath = stem + QLatin1Char('-') + QString::number(n);
    QFile copy(copyPath);
    // On the disk before the caller replaces the original, even if the power goes next.
    const bool written = AppGroup::ensurePrivateFile(copyPath) && copy.open(QIODevice::WriteOnly) &&
                         copy.write(bytes) == bytes.size() && copy.flush() &&
                         ::fsync(copy.handle()) == 0;
    copy.close();
    // If permissions, opening, a short write, flushing or fsync fail, the partial copy is removed,
    // so a truncated copy is never left behind looking like a good one.
    if (!written) {
        QFile::remove(copyPath);
        CrashReporter::log(QStringLiteral("Damaged file %1 could not be copied aside, so it is "
                                          "left as it is")
                               .arg(QFileInfo(path).fileName()));
        return {};
    }
    // Only file names go to the log, never full paths.
    CrashReporter::log(QStringLiteral("Damaged file %1 (%2): kept a copy as %3")
                           .arg(QFileInfo(path).fileName(), reason, QFileInfo(copyPath).fileName()));
    return copyPath;
}
