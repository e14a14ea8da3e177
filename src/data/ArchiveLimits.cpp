/*
 * Checks an archive database against the limits in ArchiveLimits using SQL aggregates only, so no
 * record is loaded to be measured. check walks every entity table, adding up rows and text
 * lengths, and then tests the file's two key/value tables. The first limit that is passed comes
 * back as a Finding whose detail names the table, the column or the key. limitText turns a finding
 * back into the number of its limit for the user.
 */
#include "ArchiveLimits.h"

#include "ArchiveFormat.h"
#include "EntityStore.h"
#include "SqliteDatabase.h"
#include "SqliteStatement.h"

#include <QLocale>

namespace {
using Finding = ArchiveLimits::Finding;

Finding found(ArchiveProblem problem, const QString& detail = {})
{
    return {problem, detail};
}

// The columns of free text. Identifiers and a child's habit are checked to be UUIDs of the
// file (ArchiveReader, first), which bounds them already.
QByteArrayList textColumns(SqliteDatabase& db, const char* table)
{
    QByteArrayList columns;
    SqliteStatement info(db.handle(), QByteArray("PRAGMA table_info(") + table + ")");
    while (info.isValid() && info.step()) {
        const QByteArray name = info.text(1).toUtf8();
        if (info.text(2).compare(QLatin1String("TEXT"), Qt::CaseInsensitive) == 0 && name != "id" &&
            name != "habit")
            columns << name;
    }
    return columns;
}

// A key/value table of the file's own: how many rows, and whether any part of one is larger
// than a setting may be (as bytes: length() of text would count characters).
Finding checkSettings(SqliteDatabase& db, const char* table)
{
    // Only the preferences table has a type column. CAST AS BLOB makes length() count bytes, so a
    // 40,000-character text of three-byte characters (120,000 bytes) exceeds 65,536.
    const QByteArray oversized =
        "length(CAST(key AS BLOB)) > ?1 OR length(CAST(value AS BLOB)) > ?1" +
        QByteArray(qstrcmp(table, ArchiveFormat::preferencesTable) == 0
                       ? " OR length(CAST(type AS BLOB)) > ?1"
                       : "");
    SqliteStatement count(db.handle(), QByteArray("SELECT count(*) FROM ") + table);
    // A table that cannot be counted, such as a missing one, reads as damaged.
    if (!count.isValid() || !count.step())
        return found(ArchiveProblem::damaged, QString::fromLatin1(table));
    if (count.integer64(0) > ArchiveLimits::maxSettingCount)
        return found(ArchiveProblem::tooManyRecords, QString::fromLatin1(table));
    // The first 60 characters of the offending key become the finding's detail.
    SqliteStatement large(db.handle(), "SELECT substr(CAST(key AS TEXT), 1, 60) FROM " +
                                           QByteArray(table) + " WHERE " + oversized + " LIMIT 1");
    large.bind(1, ArchiveLimits::maxSettingBytes);
    if (!large.isValid())
        return found(ArchiveProblem::damaged, QString::fromLatin1(table));
    if (large.step())
        return found(ArchiveProblem::settingTooLarge, large.text(0));
    return {};
}
} // namespace

ArchiveLimits::Finding ArchiveLimits::check(SqliteDatabase& db)
{
    qint64 records = 0;
    qint64 text = 0;
    for (int k = 0; k < entityKindCount; ++k) {
        const char* table = EntityStore::table(EntityKind(k));
        const QByteArrayList columns = textColumns(db, table);
        QByteArrayList parts{"count(*)"};
        for (const QByteArray& column : columns)
            parts << "COALESCE(max(length(\"" + column + "\")), 0)"
                  << "COALESCE(sum(length(\"" + column + "\")), 0)";
        // One statement per table. With text columns name and note it selects count(*), then the
        // max and sum of length for name, then for note. Column i's max is therefore at 1 + 2i and
        // its sum at 2 + 2i (for note, 3 and 4).
        SqliteStatement sizes(db.handle(), "SELECT " + parts.join(", ") + " FROM " + table);
        if (!sizes.isValid() || !sizes.step())
            return found(ArchiveProblem::damaged, db.lastError().description);
        const qint64 rows = sizes.integer64(0);
        // Only habits have a row limit of their own; other kinds count towards the total alone.
        if (k == int(EntityKind::Habit) && rows > maxHabitCount)
            return found(ArchiveProblem::tooManyRecords, QString::fromLatin1(table));
        records += rows;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (sizes.integer64(int(1 + 2 * i)) > maxTextLength)
                return found(ArchiveProblem::textTooLong, QString::fromLatin1(table) +
                                                              QLatin1Char('.') +
                                                              QString::fromUtf8(columns[i]));
            text += sizes.integer64(int(2 + 2 * i));
        }
    }
    // Totals are tested only after every table has been added up.
    if (records > maxRecordCount)
        return found(ArchiveProblem::tooManyRecords, QStringLiteral("records"));
    if (text > maxTotalText)
        return found(ArchiveProblem::tooManyRecords, QStringLiteral("text"));
    for (const char* table : {ArchiveFormat::metaTable, ArchiveFormat::preferencesTable}) {
        const Finding settings = checkSettings(db, table);
        if (settings.problem != ArchiveProblem::none)
            return settings;
    }
    return {};
}

QString ArchiveLimits::limitText(ArchiveProblem problem, const QString& detail)
{
    const QLocale locale;
    switch (problem) {
    case ArchiveProblem::textTooLong:
        return locale.toString(maxTextLength);
    case ArchiveProblem::settingTooLarge:
        // Shown in KiB: 65536 / 1024 gives 64.
        return locale.toString(maxSettingBytes / 1024);
    case ArchiveProblem::tooManyRecords:
        if (detail == QLatin1String("records"))
            return locale.toString(maxRecordCount);
        if (detail == QLatin1String("text"))
            return locale.toString(maxTotalText);
        // A detail of "Habit" takes the habit limit; any other detail, such as a settings table
        // name from checkSettings, takes the setting count.
        return locale.toString(detail == QLatin1String("Habit") ? maxHabitCount : maxSettingCount);
    default:
        return {};
    }
}
