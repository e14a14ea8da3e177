#include "DataRestorer.h"

#include "AppGroup.h"
#include "ArchiveFile.h"
#include "ArchiveReader.h"
#include "DataExporter.h"
#include "ArchiveFormat.h"
#include "PreferenceStore.h"
#include "SqliteDatabase.h"
#include "SqliteStatement.h"
#include "StoreSchema.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Copies the checked file over the store in one transaction: the pages as they are, which is
// many times faster than adding the records one by one. Its schema was checked to be the
// store's own, so only the file's two tables of its own come along; they go after.
bool copyOver(SqliteDatabase& source, SqliteDatabase& store, const DataRestorer::Progress& progress, Error* error)
{
    if (!source.copyTo(store, progress, error))
        return false;
    const QByteArray tidy = QByteArray("BEGIN IMMEDIATE; DROP TABLE IF EXISTS ") + ArchiveFormat::metaTable +
                            "; DROP TABLE IF EXISTS " + ArchiveFormat::preferencesTable +
                            "; PRAGMA application_id = 0; COMMIT";
    if (!store.exec(tidy.constData(), error)) {
        store.exec("ROLLBACK");
        return false;
    }
    return true;
}
} // namespace

DataRestorer::DataRestorer(const QString& container, const QString& storePath)
    : m_container(container), m_storePath(storePath)
{
}

QString DataRestorer::workingCopyPath() const
{
    return m_container + QStringLiteral("/restore-checked.brevant");
}

QString DataRestorer::pendingPath() const
{
    return m_container + QStringLiteral("/restore-pending.brevant");
}

QString DataRestorer::backupDirectory() const
{
    return m_container + QStringLiteral("/Backups");
}

bool DataRestorer::hasPendingRestore() const
{
    return QFileInfo::exists(pendingPath());
}

QString DataRestorer::backUpCurrentData(const QVariantMap& preferences, Error* error,
                                        const Progress& progress) const
{
    if (!AppGroup::ensurePrivateDirectory(backupDirectory())) {
        *error = ArchiveFile::failure(QStringLiteral("The backup folder cannot be made"), backupDirectory());
        return {};
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString path = backupDirectory() + QStringLiteral("/Brevant-backup-%1.brevant").arg(stamp);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = backupDirectory() + QStringLiteral("/Brevant-backup-%1-%2.brevant").arg(stamp).arg(n);
    if (!DataExporter::exportData(m_storePath, preferences, path, error, progress))
        return {};
    return path;
}

bool DataRestorer::decide(Error* error) const
{
    if (!QFileInfo::exists(workingCopyPath())) {
        *error = ArchiveFile::failure(QStringLiteral("The checked file is gone"), workingCopyPath());
        return false;
    }
    ArchiveFile::discard(pendingPath());
    return ArchiveFile::commit(workingCopyPath(), pendingPath(), error);
}

bool DataRestorer::restoreRecords(Error* error, const Progress& progress) const
{
    auto db = SqliteDatabase::open(m_storePath, SqliteDatabase::OpenMode::ExistingOnly, error);
    if (!db)
        return false;
    if (StoreSchema::version(*db) != StoreSchema::currentVersion) {
        *error = ArchiveFile::failure(QStringLiteral("The store is not set up"), m_storePath);
        return false;
    }
    // The pending restore is removed once this is done: the commit must be on disk first.
    if (!db->exec("PRAGMA synchronous = FULL", error))
        return false;
    auto source = SqliteDatabase::open(pendingPath(), SqliteDatabase::OpenMode::ReadOnly, error);
    return source && copyOver(*source, *db, progress, error);
}

void DataRestorer::abandon() const
{
    ArchiveFile::discard(workingCopyPath());
    ArchiveFile::discard(pendingPath());
    ArchiveFile::syncDirectoryOf(pendingPath());
}

bool DataRestorer::finish(PreferenceStore& preferences, const QVariantMap& values, Error* error) const
{
    if (!preferences.replaceAll(values)) {
        *error = ArchiveFile::failure(QStringLiteral("The preferences cannot be written"), preferences.filePath());
        return false;
    }
    ArchiveFile::discard(pendingPath());
    ArchiveFile::syncDirectoryOf(pendingPath());
    return true;
}

bool DataRestorer::completeInterruptedRestore(PreferenceStore& preferences, Error* error) const
{
    // A checked copy that was never decided on is left over from an interrupted check.
    ArchiveFile::discard(workingCopyPath());
    if (!hasPendingRestore())
        return false;
    const ArchiveReader::Result checked = ArchiveReader::check(pendingPath());
    if (!checked.summary) {
        // Decided files were checked whole and synced; one that no longer reads is dropped
        // rather than half applied, and the data stays as it is.
        *error = ArchiveFile::failure(ArchiveReader::problemText(checked.problem, checked.detail), pendingPath());
        ArchiveFile::discard(pendingPath());
        return false;
    }
    return restoreRecords(error) && finish(preferences, checked.summary->preferences, error);
}
