#include "DataRestorer.h"

#include "AppGroup.h"
#include "DamagedStore.h"
#include "ArchiveFile.h"
#include "ArchiveReader.h"
#include "DataExporter.h"
#include "EntityStore.h"
#include "PreferenceStore.h"
#include "SqliteDatabase.h"
#include "SqliteStatement.h"
#include "StoreSchema.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The suite's keys that belong to this machine: an export may carry them, a restore never
// applies them (a file must not switch the privacy lock off, or on).
const char* const keptOnRestore[] = {"isPassCodeEnabled"};

// Replaces every record of the store with the checked file's in one transaction: the file is
// attached and each table copied row by row into the store's own tables and indexes, so only
// records come along (never the file's own tables, page size or anything else of it), and a
// failure anywhere leaves the store exactly as it was.
bool copyOver(SqliteDatabase& store, const QString& file, const DataRestorer::Progress& progress, Error* error)
{
    SqliteStatement attach(store.handle(), "ATTACH DATABASE ?1 AS archive");
    attach.bind(1, file);
    if (!attach.isValid() || attach.step() || !attach.succeeded()) {
        *error = store.lastError();
        return false;
    }
    bool copied = store.exec("BEGIN IMMEDIATE", error);
    for (int k = entityKindCount - 1; copied && k >= 0; --k)
        copied = store.exec(QByteArray("DELETE FROM main.").append(EntityStore::table(EntityKind(k))).constData(), error);
    for (int k = 0; copied && k < entityKindCount; ++k) {
        const QByteArray table = EntityStore::table(EntityKind(k));
        copied = store.exec(("INSERT INTO main." + table + " SELECT * FROM archive." + table).constData(), error);
        if (copied && progress)
            progress(double(k + 1) / entityKindCount);
    }
    copied = copied && store.exec("COMMIT", error);
    if (!copied)
        store.exec("ROLLBACK");
    store.exec("DETACH DATABASE archive");
    return copied;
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
    // A damaged store cannot be read whole into an export (or would carry its bad pages into
    // one): its bytes are kept instead, so a restore over it loses nothing still in it.
    if (QFileInfo::exists(m_storePath)) {
        auto store = SqliteDatabase::open(m_storePath, SqliteDatabase::OpenMode::ExistingOnly, nullptr);
        if (store && DamagedStore::isDamaged(*store))
            return DamagedStore::keepCopy(m_storePath, backupDirectory(), error);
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
    // The pending restore is removed once this is done: the commit must be on disk first.
    // (On a damaged file even that setting fails: it reads the schema.)
    const auto durable = [&] { return db->exec("PRAGMA synchronous = FULL", error); };
    if (durable()) {
        if (StoreSchema::version(*db) == StoreSchema::currentVersion) {
            if (copyOver(*db, pendingPath(), progress, error))
                return true;
        } else {
            *error = ArchiveFile::failure(QStringLiteral("The store is not set up"), m_storePath);
        }
    }
    // A damaged store takes no records: its bytes are kept among the backups (a copy made as
    // the restore was decided serves) and the file is started afresh.
    if (!DamagedStore::isDamaged(*db))
        return false;
    return !DamagedStore::keepCopy(m_storePath, backupDirectory(), error).isEmpty() &&
           DamagedStore::startAfresh(*db, error) && durable() && copyOver(*db, pendingPath(), progress, error);
}

void DataRestorer::abandon() const
{
    ArchiveFile::discard(workingCopyPath());
    ArchiveFile::discard(pendingPath());
    ArchiveFile::syncDirectoryOf(pendingPath());
}

bool DataRestorer::finish(PreferenceStore& preferences, const QVariantMap& values, Error* error) const
{
    QVariantMap restored = values;
    for (const char* name : keptOnRestore) {
        const QString key = QLatin1String(name);
        if (preferences.contains(key))
            restored.insert(key, preferences.value(key));
        else
            restored.remove(key);
    }
    if (!preferences.replaceAll(restored)) {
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
