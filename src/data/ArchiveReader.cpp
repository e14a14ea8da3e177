#include "ArchiveReader.h"

#include "ArchiveFile.h"
#include "ArchiveFormat.h"
#include "ArchiveLimits.h"
#include "ArchivePreferences.h"
#include "ArchiveSource.h"
#include "EntityStore.h"
#include "Localization.h"
#include "SchemaObjects.h"
#include "SqliteDatabase.h"
#include "SqliteStatement.h"
#include "StoreSchema.h"
#include "VisibleText.h"

#include <QFile>

namespace {
using Result = ArchiveReader::Result;

Result problem(ArchiveProblem kind, const QString& detail = {})
{
    Result result;
    result.problem = kind;
    result.detail = detail;
    return result;
}

QString single(SqliteDatabase& db, const char* sql, bool* ok = nullptr)
{
    SqliteStatement statement(db.handle(), sql);
    const bool row = statement.isValid() && statement.step();
    if (ok)
        *ok = row;
    return row ? statement.text(0) : QString();
}

struct Column {
    QByteArray name;
    QByteArray type;
    bool notNull = false;
};

QList<Column> columnsOf(SqliteDatabase& db, const char* table)
{
    QList<Column> columns;
    SqliteStatement info(db.handle(), QByteArray("PRAGMA table_info(") + table + ")");
    while (info.isValid() && info.step())
        columns.append({info.text(1).toUtf8(), info.text(2).toUpper().toUtf8(), info.integer(3) != 0});
    return columns;
}

// The table layout this app writes, to hold a file's tables against.
SqliteDatabase& referenceStore()
{
    static const std::unique_ptr<SqliteDatabase> reference = [] {
        Error error;
        auto db = SqliteDatabase::open(QStringLiteral(":memory:"), SqliteDatabase::OpenMode::CreateIfMissing, &error);
        StoreSchema::migrate(*db, &error);
        return db;
    }();
    return *reference;
}

// Which of a column's values are not of its kind: SQLite keeps any value in any column, and
// a foreign writer may have left text in a number or an infinity in a date.
QByteArray invalidCondition(const Column& column)
{
    const QByteArray c = '"' + column.name + '"';
    QByteArray allowed;
    if (column.type == "REAL")
        allowed = "'real', 'integer'";
    else if (column.type == "INTEGER")
        allowed = "'integer'";
    else
        allowed = "'text'";
    if (!column.notNull)
        allowed += ", 'null'";
    QByteArray condition = "typeof(" + c + ") NOT IN (" + allowed + ")";
    if (column.type == "REAL")
        condition += " OR (typeof(" + c + ") = 'real' AND abs(" + c + ") > 1.7976931348623157e308)";
    return condition;
}

// A lowercase UUID as the store writes identifiers.
const QByteArray uuidPattern = [] {
    QByteArray pattern;
    for (const int length : {8, 4, 4, 4, 12}) {
        if (!pattern.isEmpty())
            pattern += '-';
        pattern += QByteArray("[0-9a-f]").repeated(length);
    }
    return pattern;
}();

// Every record: identifiers well-formed and unique across the file, children belonging to a
// habit of the file, every value of its column's kind. One pass over each table.
Result checkRecords(SqliteDatabase& db)
{
    QByteArrayList allIds;
    for (int k = 0; k < entityKindCount; ++k) {
        const EntityKind kind = EntityKind(k);
        const char* table = EntityStore::table(kind);
        const QList<Column> expected = columnsOf(referenceStore(), table);
        const QList<Column> found = columnsOf(db, table);
        bool sameLayout = expected.size() == found.size();
        for (qsizetype i = 0; sameLayout && i < expected.size(); ++i)
            sameLayout = expected[i].name == found[i].name;
        if (!sameLayout)
            return problem(ArchiveProblem::damaged, QString::fromLatin1(table));
        allIds << QByteArray("SELECT id FROM ") + table;

        QByteArrayList sums;
        for (const Column& column : expected)
            sums << "COALESCE(SUM(" + invalidCondition(column) + "), 0)";
        sums << "COALESCE(SUM(id NOT GLOB '" + uuidPattern + "'), 0)";
        if (kind != EntityKind::Habit)
            sums << "COALESCE(SUM(habit IS NULL OR habit NOT IN (SELECT id FROM Habit)), 0)";
        SqliteStatement check(db.handle(), "SELECT " + sums.join(", ") + " FROM " + table);
        if (!check.isValid() || !check.step())
            return problem(ArchiveProblem::damaged, db.lastError().description);
        for (qsizetype i = 0; i < expected.size(); ++i)
            if (check.integer(int(i)) != 0)
                return problem(ArchiveProblem::invalidValues,
                               QString::fromLatin1(table) + QLatin1Char('.') + QString::fromUtf8(expected[i].name));
        if (check.integer(int(expected.size())) != 0)
            return problem(ArchiveProblem::invalidValues, QString::fromLatin1(table) + QStringLiteral(".id"));
        if (kind != EntityKind::Habit && check.integer(int(expected.size()) + 1) != 0)
            return problem(ArchiveProblem::orphanRecords, QString::fromLatin1(table));
    }
    SqliteStatement duplicates(db.handle(), "SELECT id FROM (" + allIds.join(" UNION ALL ") +
                                                ") GROUP BY id HAVING count(*) > 1 LIMIT 1");
    if (!duplicates.isValid())
        return problem(ArchiveProblem::damaged, db.lastError().description);
    if (duplicates.step())
        return problem(ArchiveProblem::duplicateIds, duplicates.text(0));
    if (!duplicates.succeeded())
        return problem(ArchiveProblem::damaged, db.lastError().description);
    return {};
}
} // namespace

Result ArchiveReader::prepare(const QString& file, const QString& workingCopy)
{
    ArchiveFile::discard(workingCopy);
    // The copy lives in the private container and is private itself, whatever the original.
    const QString temporary = ArchiveFile::temporaryPathFor(workingCopy);
    QString detail;
    const ArchiveProblem copied = ArchiveSource::copy(file, temporary, &detail);
    if (copied != ArchiveProblem::none)
        return problem(copied, detail);
    // Its log or journal goes into the copy itself before the copy takes the working name.
    Result result = check(temporary);
    if (result.summary && !QFile::rename(temporary, workingCopy))
        result = problem(ArchiveProblem::unreadable, workingCopy);
    ArchiveFile::discard(temporary);
    return result;
}

Result ArchiveReader::check(const QString& workingCopy)
{
    Error error;
    auto db = SqliteDatabase::open(workingCopy, SqliteDatabase::OpenMode::ExistingOnly, &error);
    if (!db)
        return problem(ArchiveProblem::unreadable, error.description);
    bool read = false;
    const QString applicationId = single(*db, "PRAGMA application_id", &read);
    if (!read)
        return problem(ArchiveProblem::damaged, db->lastError().description);
    if (applicationId.toLongLong() != ArchiveFormat::applicationId)
        return problem(ArchiveProblem::notAnArchive);
    // The records are copied into the store as they are, and SQLite attaches a file only in
    // the store's own encoding.
    const QString encoding = single(*db, "PRAGMA encoding");
    if (encoding != QLatin1String("UTF-8"))
        return problem(ArchiveProblem::wrongEncoding, encoding);
    // A file restored whole: what its write-ahead log holds goes into the file itself, and
    // the file then stands alone when it is renamed.
    if (single(*db, "PRAGMA journal_mode = DELETE").compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
        return problem(ArchiveProblem::unreadable, db->lastError().description);
    // The records are read into the store's own tables and indexes, so the structure of the
    // file's tables is what must be whole; a full check of its indexes would triple the time.
    db->exec("PRAGMA cache_size = -65536");
    const QString integrity = single(*db, "PRAGMA quick_check(1)", &read);
    if (!read || integrity != QLatin1String("ok"))
        return problem(ArchiveProblem::damaged, read ? integrity : db->lastError().description);

    // Its version is read first, to tell a newer export from a foreign file, and only from a
    // table: a view in its place would run the file's own query.
    const QByteArray metaTypeSql = QByteArray("SELECT type FROM sqlite_master WHERE name = '") +
                                   ArchiveFormat::metaTable + "'";
    const QString metaType = single(*db, metaTypeSql.constData());
    if (metaType.isEmpty())
        return problem(ArchiveProblem::notAnArchive);
    if (metaType != QLatin1String("table"))
        return problem(ArchiveProblem::unexpectedContent, metaType + QLatin1Char(' ') + QLatin1String(ArchiveFormat::metaTable));
    if (StoreSchema::version(*db) > StoreSchema::currentVersion)
        return problem(ArchiveProblem::newerVersion);
    const QByteArray versionSql = QByteArray("SELECT value FROM ") + ArchiveFormat::metaTable +
                                  " WHERE key = 'formatVersion' AND typeof(value) = 'integer'";
    const QString version = single(*db, versionSql.constData(), &read);
    if (!read)
        return problem(ArchiveProblem::notAnArchive);
    if (version.toInt() > ArchiveFormat::version)
        return problem(ArchiveProblem::newerVersion);
    if (version.toInt() < 1)
        return problem(ArchiveProblem::damaged, QString::fromLatin1(ArchiveFormat::metaTable));
    // Nothing may come along that the store would not have: a view, a trigger, another
    // index or table. Checked before any record is read, so that nothing of the file runs.
    const QList<SchemaObjects::Object> foreign = SchemaObjects::foreign(*db, SchemaObjects::Expected::archive);
    if (!foreign.isEmpty())
        return problem(ArchiveProblem::unexpectedContent,
                       VisibleText::of(foreign.first().type + QLatin1Char(' ') + foreign.first().name));
    // Ours, at a version this app knows: an older layout is brought up to date on the copy.
    if (StoreSchema::version(*db) < 1 || !StoreSchema::check(*db, &error))
        return problem(ArchiveProblem::damaged, error.description);
    if (!StoreSchema::migrate(*db, &error))
        return problem(ArchiveProblem::damaged, error.description);

    if (SchemaObjects::entries(*db) != SchemaObjects::expectedEntries(SchemaObjects::Expected::archive))
        return problem(ArchiveProblem::damaged, QStringLiteral("schema"));
    // Both in SQL alone, before anything of the file is read into memory.
    Result records = checkRecords(*db);
    if (records.problem != ArchiveProblem::none)
        return records;
    const ArchiveLimits::Finding limits = ArchiveLimits::check(*db);
    if (limits.problem != ArchiveProblem::none)
        return problem(limits.problem, limits.detail);
    QVariantMap preferences;
    QString badKey;
    if (!ArchivePreferences::read(*db, &preferences, &badKey))
        return problem(ArchiveProblem::invalidPreferences, badKey);
    std::optional<ArchiveSummary> summary = summarize(*db);
    if (!summary)
        return problem(ArchiveProblem::damaged, db->lastError().description);
    summary->formatVersion = version.toInt();
    const QByteArray exportedSql = QByteArray("SELECT value FROM ") + ArchiveFormat::metaTable +
                                   " WHERE key = 'exportedAt'";
    summary->exportedAt = QDateTime::fromString(single(*db, exportedSql.constData()), Qt::ISODateWithMs);
    summary->preferences = preferences;
    Result result;
    result.summary = summary;
    return result;
}

std::optional<ArchiveSummary> ArchiveReader::summarize(SqliteDatabase& db)
{
    ArchiveSummary summary;
    SqliteStatement names(db.handle(), "SELECT name FROM Habit ORDER BY position, rowid");
    while (names.isValid() && names.step())
        summary.habitNames << names.text(0);
    if (!names.isValid() || !names.succeeded())
        return std::nullopt;
    for (int k = 0; k < entityKindCount; ++k) {
        SqliteStatement count(db.handle(), QByteArray("SELECT count(*) FROM ") + EntityStore::table(EntityKind(k)));
        if (!count.isValid() || !count.step())
            return std::nullopt;
        summary.counts[k] = count.integer(0);
    }
    return summary;
}

QString ArchiveReader::problemText(ArchiveProblem problem, const QString& detail)
{
    switch (problem) {
    case ArchiveProblem::none: return {};
    case ArchiveProblem::unreadable: return Localization::text("backup.problem.unreadable").arg(detail);
    case ArchiveProblem::notAnArchive: return Localization::text("backup.problem.foreign");
    case ArchiveProblem::damaged: return Localization::text("backup.problem.damaged");
    case ArchiveProblem::newerVersion: return Localization::text("backup.problem.newer");
    case ArchiveProblem::duplicateIds: return Localization::text("backup.problem.duplicates");
    case ArchiveProblem::orphanRecords: return Localization::text("backup.problem.orphans").arg(detail);
    case ArchiveProblem::invalidValues: return Localization::text("backup.problem.values").arg(detail);
    case ArchiveProblem::invalidPreferences: return Localization::text("backup.problem.preferences").arg(detail);
    case ArchiveProblem::notRegularFile: return Localization::text("backup.problem.special");
    case ArchiveProblem::wrongEncoding: return Localization::text("backup.problem.encoding").arg(detail);
    case ArchiveProblem::unexpectedContent: return Localization::text("backup.problem.unexpected").arg(detail);
    case ArchiveProblem::textTooLong:
    case ArchiveProblem::settingTooLarge:
    case ArchiveProblem::tooManyRecords: {
        const char* id = problem == ArchiveProblem::textTooLong       ? "backup.problem.text.long"
                         : problem == ArchiveProblem::settingTooLarge ? "backup.problem.setting.large"
                                                                      : "backup.problem.records.many";
        return Localization::text(id).arg(ArchiveLimits::limitText(problem, detail), detail);
    }
    }
    return {};
}
