/*
 * Sets up one throw-away home directory per process, points the data and config locations into it,
 * silences Qt logging, creates the application object, and fixes the Qt and ICU default locales to
 * en_US. The remaining helpers work on files and bytes inside that directory. prepare must run
 * first, because freshPath dereferences the shared home pointer without checking it. The shared
 * counter makes every scratch name unique within the process. settle delivers events that were
 * posted but that no running event loop would otherwise deliver.
 */
#include "FuzzEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <unicode/locid.h>

namespace {
// Set by prepare and never deleted, so the directory is not removed while the process runs; a
// non-null value also marks setup as done, which makes repeated prepare calls return early.
QTemporaryDir* home = nullptr;
int counter = 0;
} // namespace

void FuzzEnvironment::prepare()
{
    if (home)
        return;
    home = new QTemporaryDir;
    // Set before the QCoreApplication is constructed, so any code that reads these locations gets
    // paths inside the temporary home.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home->filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home->filePath(QStringLiteral("config"))));
    qputenv("QT_LOGGING_RULES", "*=false");
    // Static, because QCoreApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "brevant-fuzz";
    static char* argv[] = {name, nullptr};
    // Deliberately not kept or deleted, so the single application object lasts for the whole
    // process.
    new QCoreApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brevant"));
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("en_US"), status);
    QDir().mkpath(home->filePath(QStringLiteral("scratch")));
}

QString FuzzEnvironment::freshPath(const QString& suffix)
{
    // Pre-incremented, so the first name ends in input-1; the suffix ".ini" gives
    // scratch/input-1.ini, then scratch/input-2.ini.
    return home->filePath(QStringLiteral("scratch/input-%1%2").arg(++counter).arg(suffix));
}

QString FuzzEnvironment::text(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

QByteArray FuzzEnvironment::bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

bool FuzzEnvironment::writeFile(const QString& path, const QByteArray& bytes)
{
    // Creates missing parent directories first, so a path in a new subdirectory still opens.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // False if the file cannot be opened or if fewer bytes are written than given; Truncate drops
    // any earlier contents.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QByteArray FuzzEnvironment::readFile(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, which looks the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void FuzzEnvironment::removeWithCompanions(const QString& path)
{
    // The pattern is the file name followed by '*', so it matches the file itself and every file
    // whose name begins with it; QDir::Hidden includes dot-files.
    const QFileInfo info(path);
    QDir dir = info.dir();
    for (const QString& name :
         dir.entryList({info.fileName() + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
        dir.remove(name);
}

void FuzzEnvironment::settle()
{
    QCoreApplication::sendPostedEvents();
    // Plain sendPostedEvents does not deliver DeferredDelete, so this second call is what runs
    // pending deleteLater deletions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
