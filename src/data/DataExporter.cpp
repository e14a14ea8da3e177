/*
 * Builds an export in a temporary file beside the target. The store's records, or an empty current
 * schema when there is none, are copied in first. The archive's own tables and the preferences are
 * then written in one transaction, and only a complete file is committed under the target name.
 * Progress runs from 0 to 0.9 during the copy and reaches 1.0 after the commit.
 */
#include "DataExporter.h"

#include "AppGroup.h"
#include "ArchiveFile.h"
#include "ArchiveFormat.h"
#include "ArchivePreferences.h"
#include "SqliteDatabase.h"
#include "SqliteStatement.h"
#include "StoreSchema.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace {
// The copy is most of the work; the archive's own tables and the rename are the rest.
std::function<void(double)> scaled(const DataExporter::Progress& progress, double share)
{
    // Without a callback none is passed down, so the copy need not report at all.
    if (!progress)
        return {};
    // Maps the copy's own 0 to 1 into its share of the whole export; with share 0.9, a copy half
    // done reports 0.45.
    return [progress, share](double done) { progress(share * done); };
}

bool writeArchiveTables(SqliteDatabase& db, const QVariantMap& preferences, Error* error)
{
    const QByteArray setId = "PRAGMA application_id = " + QByteArray::number(ArchiveFormat::applicationId);
    // A restore cut short between its two steps may have left them in the store.
    const QByteArray drop = QByteArray("DROP TABLE IF EXISTS ") + ArchiveFormat::metaTable +
                            "; DROP TABLE IF EXISTS " + ArchiveFormat::preferencesTable;
    const QByteArray insert = QByteArray("INSERT INTO ") + ArchiveFormat::metaTable +
                              " (key, value) VALUES ('formatVersion', ?1), ('exportedAt', ?2), "
                              "('appVersion', ?3)";
    // Set before BEGIN, as SQLite does not change the journal mode inside a transaction; DELETE
    // mode leaves no journal file beside the archive once it commits.
    if (!db.exec("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL", error) ||
        !db.exec(setId.constData(), error) || !db.exec("BEGIN IMMEDIATE", error))
        return false;
    bool written = db.exec(drop.constData(), error) && db.exec(ArchiveFormat::metaTableSql, error);
    if (written) {
        SqliteStatement statement(db.handle(), insert.constData());
        statement.bind(1, ArchiveFormat::version);
        statement.bind(2, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
        statement.bind(3, QCoreApplication::applicationVersion());
        // An INSERT yields no row, so step() answers false when it works; succeeded() then tells
        // completion from an error.
        written = statement.isValid() && !statement.step() && statement.succeeded();
    }
    written = written && ArchivePreferences::write(db, preferences);
    // A failed COMMIT has set the error itself; a failure before it is read from the database
    // instead.
    if (!written || !db.exec("COMMIT", error)) {
        if (!written)
            *error = db.lastError();
        db.exec("ROLLBACK");
        return false;
    }
    return true;
}
} // namespace

bool DataExporter::exportData(const QString& storePath, const QVariantMap& preferences,
                              const QString& target, Error* error, const Progress& progress)
{
    // The file is made private before SQLite opens it, and ExistingOnly makes the open use that
    // file rather than create one.
    const QString temporary = ArchiveFile::temporaryPathFor(target);
    // The file holds the user's diary: private like the store it comes from.
    if (!AppGroup::ensurePrivateFile(temporary)) {
        *error = ArchiveFile::failure(QStringLiteral("The file cannot be created"), target);
        return false;
    }
    bool written = false;
    {
        // The block closes both databases before the temporary file is discarded or committed.
        auto archive = SqliteDatabase::open(temporary, SqliteDatabase::OpenMode::ExistingOnly, error);
        if (archive) {
            if (QFileInfo::exists(storePath)) {
                auto store = SqliteDatabase::open(storePath, SqliteDatabase::OpenMode::ExistingOnly, error);
                if (store && StoreSchema::check(*store, error)) {
                    // A store file the app has not set up yet holds nothing to copy.
                    written = StoreSchema::version(*store) > 0
                                  ? store->copyTo(*archive, scaled(progress, 0.9), error)
                                  : StoreSchema::migrate(*archive, error);
                }
            } else {
                written = StoreSchema::migrate(*archive, error);
            }
            written = written && writeArchiveTables(*archive, preferences, error);
        }
    }
    if (!written) {
        ArchiveFile::discard(temporary);
        return false;
    }
    if (!ArchiveFile::commit(temporary, target, error))
        return false;
    // Reported only after the rename, so 1.0 means the file is in place.
    if (progress)
        progress(1.0);
    return true;
}
