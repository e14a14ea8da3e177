/*
 * Ties export and restore to the app's live files. It finds the store path and refuses export
 * targets inside the app's own folders. It exports the store with the shared preference suite,
 * finishes a restore that was left half done, and finds the newest kept backup. Each call asks
 * CoreDataStack, AppGroup and PreferenceStore afresh, so no state is kept here.
 */
#include "AppDataArchive.h"

#include "AppGroup.h"
#include "ArchiveFile.h"
#include "CanonicalPath.h"
#include "Localization.h"
#include "Clock.h"
#include "ArchiveReader.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "PersistentContainer.h"
#include "PreferenceStore.h"
#include "SqliteDatabase.h"
#include "StoreHealth.h"

#include <QDir>
#include <QFileInfo>

QString AppDataArchive::storePath()
{
    PersistentContainer& container = CoreDataStack::shared().persistentContainer();
    // A store that would not open because its file is damaged can still take a restore.
    if (!container.isLoaded() && StoreHealth::shared().isDamaged() && !container.storeDescriptions().isEmpty())
        return container.storeDescriptions().constFirst().path;
    return container.storePath();
}

DataRestorer AppDataArchive::restorer()
{
    return DataRestorer(AppGroup::containerPath(), storePath());
}

QVariantMap AppDataArchive::userPreferences()
{
    return PreferenceStore::suite().values();
}

bool AppDataArchive::refusesExportTarget(const QString& file, Error* error)
{
    // Five folders: the container, the legacy data folder, the folders of both preference files
    // and the store's folder. A target inside any of them is refused, such as a file chosen within
    // the container.
    const QStringList ownFolders{AppGroup::containerPath(), AppGroup::legacyDataPath(),
                                 QFileInfo(PreferenceStore::standard().filePath()).absolutePath(),
                                 QFileInfo(PreferenceStore::suite().filePath()).absolutePath(),
                                 QFileInfo(storePath()).absolutePath()};
    for (const QString& folder : ownFolders) {
        if (!folder.isEmpty() && CanonicalPath::isInside(file, {folder})) {
            *error = ArchiveFile::failure(Localization::text("backup.export.inside").arg(CanonicalPath::of(folder)), file);
            return true;
        }
    }
    return false;
}

bool AppDataArchive::exportTo(const QString& file, Error* error, const DataExporter::Progress& progress)
{
    // Checked first, so nothing is written into a refused target.
    if (refusesExportTarget(file, error))
        return false;
    return DataExporter::exportData(storePath(), userPreferences(), file, error, progress);
}

bool AppDataArchive::completeInterruptedRestore()
{
    const QString container = AppGroup::containerPath();
    // Only a decided restore needs the store now; an ordinary start does not open it early.
    if (container.isEmpty() || (!QFileInfo::exists(DataRestorer(container, {}).pendingPath()) &&
                                !QFileInfo::exists(DataRestorer(container, {}).workingCopyPath())))
        return false;
    Error error;
    const bool completed = restorer().completeInterruptedRestore(PreferenceStore::suite(), &error);
    // Only failures that carry a description are logged; the result is returned either way.
    if (!completed && !error.description.isEmpty())
        CrashReporter::log(QStringLiteral("The interrupted restore could not be completed: ") + error.logText());
    return completed;
}

QString AppDataArchive::latestBackup()
{
    const QDir backups(restorer().backupDirectory());
    // Sorted by modification time with the newest first, so the first name is the latest backup;
    // files with other suffixes are ignored.
    const QStringList names = backups.entryList({QStringLiteral("*.brevant")}, QDir::Files, QDir::Time);
    return names.isEmpty() ? QString() : backups.filePath(names.first());
}

std::optional<ArchiveSummary> AppDataArchive::summarizeStore(const QString& storePath)
{
    Error error;
    // ExistingOnly, so a missing path gives no summary instead of creating an empty store; the
    // open error is dropped.
    auto db = SqliteDatabase::open(storePath, SqliteDatabase::OpenMode::ExistingOnly, &error);
    return db ? ArchiveReader::summarize(*db) : std::nullopt;
}

QString AppDataArchive::suggestedFileName()
{
    // The date of Clock::now() in ISO form (year-month-day), so exports from different days sort
    // by name.
    return QStringLiteral("Brevant-%1.brevant").arg(Clock::now().date().toString(Qt::ISODate));
}
