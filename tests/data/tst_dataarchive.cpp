/*
 * Checks exporting the app's data to an archive file and restoring it through the same calls the
 * app makes: AppDataArchive::exportTo writes the file, ArchiveReader::prepare checks a chosen file
 * into a working copy, and a DataRestorer then backs up the current data, decides, copies the
 * records and finishes with the preferences, in that order. A file that fails the check must leave
 * the store, its schema and the preferences file as they were, and name its problem. A restore cut
 * off after deciding is completed at the next start by AppDataArchive::completeInterruptedRestore,
 * while one not yet decided is dropped. The same executable runs as a child process when its first
 * argument is --child, so the kill tests can stop an export or a restore at a random moment.
 */
#include "AppDataArchive.h"
#include "ArchiveFormat.h"
#include "ArchiveReader.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "DataExporter.h"
#include "DataRestorer.h"
#include "Localization.h"
#include "PersistentContainer.h"
#include "PreferenceStore.h"
#include "Preferences.h"
#include "SqliteDatabase.h"
#include "StoreFixture.h"
#include "StoreProbe.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <sys/stat.h>

// Export and restore: the round trip is exact, a file that fails its check changes nothing,
// and an export or restore cut short leaves either the old data or the new, never a mix.

namespace {
// Parses ISO 8601 text with milliseconds; text it cannot parse gives an invalid QDateTime.
QDateTime utc(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
}

// saveContext calls back only when there is something to save, so this returns false when nothing
// changed as well as when the save failed.
bool saveMain()
{
    bool saved = false;
    CoreDataStack::shared().saveContext([&](bool ok) { saved = ok; });
    return saved;
}

// Every record kind, with the values most likely to come back changed: milliseconds,
// cents, text beyond ASCII, empty and missing values.
void fillStore(const QString& tag)
{
    ObjectContext& context = CoreDataStack::shared().context();
    // The tag prefixes the habit name and the summary title, so data filled as A and as B differ
    // in both.
    Habit* smoking = StoreFixture::habit(context, tag + QStringLiteral(" Rauchen ✓ \"quoted\""), 0);
    smoking->setLastUseDateOnCreation(utc("2023-03-04T05:06:07.891Z"));
    smoking->setDailySpentMoney(12.34);
    smoking->setDailySpentTime(0.001);
    smoking->setPreferredSpendingType(1);
    // An empty name and an invalid date stand for the empty and missing values.
    Habit* nameless = StoreFixture::habit(context, QString(), 1);
    nameless->setLastUseDateOnCreation(QDateTime());
    nameless->setCounterType(200);

    Goal* personal = StoreFixture::child<Goal>(context, smoking);
    personal->setName(QStringLiteral("Ein Jahr 🎉"));
    // Fractional values such as this duration and the money and times below show whether numbers
    // come back exact.
    personal->setDuration(31536000.5);
    personal->setPersonal(true);
    personal->setForceCurrent(true);
    StoreFixture::reward(context, smoking, 1, true, false)->setPrice(0.01);
    StoreFixture::reward(context, smoking, 2, false, true);
    Investment* investment = StoreFixture::child<Investment>(context, smoking);
    investment->setName(QStringLiteral("Lesen"));
    investment->setTimeInvested(3600.25);
    investment->setPosition(32767);
    StoreFixture::child<Reason>(context, smoking)->setText(QStringLiteral("Line one\nline two"));
    StoreFixture::child<Affirmation>(context, nameless)->setText(QStringLiteral("I can"));
    // One millisecond after the epoch: the round trip later reads this entry's date column back as
    // 0.001.
    DiaryEntry* reset = StoreFixture::diaryEntry(context, smoking, utc("1970-01-01T00:00:00.001Z"), true);
    reset->setSpentMoney(1234567.89);
    reset->setSpentTime(59.999);
    reset->setNote(QStringLiteral("Bought a pack 🚬"));
    // The last millisecond of a day, on the nameless habit.
    StoreFixture::diaryEntry(context, nameless, utc("2026-12-13T23:59:59.999Z"));
    QVERIFY(saveMain());

    Preferences::setUserCurrency(QStringLiteral("EUR"));
    Preferences::setSummaryTitle(tag + QStringLiteral(" Meine Gewohnheiten"));
    Preferences::setUserBirthDate(utc("1990-05-06T07:08:09.123Z"));
    Preferences::setFirstDayOfTheWeek(2);
    Preferences::setOnboardingShown(true);
    // appOpenCount is set so the round trip can show it stays out of the export.
    Preferences::setAppOpenCount(7);
    // Writes the shared preferences file now, so later reads and hashes of it see these values.
    QVERIFY(PreferenceStore::suite().sync());
}

// The whole content of an export file: its records and its preferences, ordered.
QString archiveContent(const QString& file)
{
    // dump gives the records; the preference rows follow sorted by key as key|type|value, so two
    // files compare as plain text.
    StoreProbe probe(file);
    QString content = probe.dump();
    for (const QString& row : probe.column("SELECT key || '|' || type || '|' || value FROM BrevantPreferences ORDER BY key"))
        content += QLatin1Char('\n') + row;
    return content;
}

// What the user has now: the store's records and the shared preferences.
QString currentData(const TestEnvironment& env)
{
    // Restarts first, so what is compared is what a new launch loads.
    TestEnvironment::relaunch();
    QString content = StoreProbe(env.storePath()).dump();
    // QVariantMap iterates in key order, so the text does not depend on the order the values were
    // written.
    const QVariantMap preferences = PreferenceStore::suite().values();
    for (auto it = preferences.cbegin(); it != preferences.cend(); ++it)
        content += QStringLiteral("\n%1=%2").arg(it.key(), it.value().toString());
    return content;
}

bool exportNow(const QString& file)
{
    Error error;
    const bool ok = AppDataArchive::exportTo(file, &error);
    // The caller only sees false, so the reason goes to the test log.
    if (!ok)
        qWarning() << error.logText();
    return ok;
}

bool restoreNow(const QString& file)
{
    const DataRestorer restorer = AppDataArchive::restorer();
    // The check copies the chosen file to the working copy; summary is empty when the file is
    // refused.
    const ArchiveReader::Result checked = ArchiveReader::prepare(file, restorer.workingCopyPath());
    if (!checked.summary)
        return false;
    Error error;
    // Each step runs only if the one before succeeded: keep a backup of the current data, decide,
    // copy the records, then write the file's preferences into the shared suite; error holds the
    // failing step's reason.
    const bool restored = !restorer.backUpCurrentData(AppDataArchive::userPreferences(), &error).isEmpty() &&
                          restorer.decide(&error) && restorer.restoreRecords(&error) &&
                          restorer.finish(PreferenceStore::suite(), checked.summary->preferences, &error);
    if (!restored)
        qWarning() << error.logText();
    return restored;
}

void execute(const QString& file, const char* sql)
{
    sqlite3* db = nullptr;
    QVERIFY(sqlite3_open(QFile::encodeName(file).constData(), &db) == SQLITE_OK);
    char* message = nullptr;
    // The message is taken and the connection closed before the check, so a failed statement does
    // not leave the file open, and its text appears in the failure.
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    const QString error = QString::fromUtf8(message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
    QVERIFY2(rc == SQLITE_OK, qPrintable(error));
}

// The same records in a new file whose text is UTF-16: SQLite copies nothing between
// encodings, so row by row.
void copyAsUtf16(const QString& from, const QString& to)
{
    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    QVERIFY(sqlite3_open(QFile::encodeName(from).constData(), &source) == SQLITE_OK);
    QVERIFY(sqlite3_open(QFile::encodeName(to).constData(), &target) == SQLITE_OK);
    // SQLite lets the encoding be chosen only before the first table exists, so it is set on the
    // empty target first.
    QVERIFY(sqlite3_exec(target, "PRAGMA encoding = 'UTF-16le'", nullptr, nullptr, nullptr) == SQLITE_OK);
    sqlite3_stmt* schema = nullptr;
    // Entries with NULL sql are SQLite's automatic indexes, which come back with their tables;
    // descending type puts each table before the indexes on it.
    sqlite3_prepare_v2(source, "SELECT name, sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY type DESC", -1, &schema, nullptr);
    QStringList tables;
    while (sqlite3_step(schema) == SQLITE_ROW) {
        QVERIFY(sqlite3_exec(target, reinterpret_cast<const char*>(sqlite3_column_text(schema, 1)), nullptr, nullptr, nullptr) == SQLITE_OK);
        // Only tables get rows copied; indexes fill themselves as the rows go in.
        if (QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(schema, 1))).startsWith("CREATE TABLE"))
            tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(schema, 0)));
    }
    sqlite3_finalize(schema);
    for (const QString& table : tables) {
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(source, ("SELECT * FROM " + table).toUtf8().constData(), -1, &rows, nullptr);
        const int columns = sqlite3_column_count(rows);
        // One placeholder per column, e.g. ?,?,? for three columns.
        const QString marks = QStringList(columns, QStringLiteral("?")).join(u',');
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(target, ("INSERT INTO " + table + " VALUES (" + marks + ")").toUtf8().constData(), -1, &insert, nullptr);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c)
                sqlite3_bind_value(insert, c + 1, sqlite3_column_value(rows, c));
            QCOMPARE(sqlite3_step(insert), SQLITE_DONE);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_finalize(rows);
    }
    // The application id and user version are header fields, not rows, so they are written by
    // hand: the id from ArchiveFormat and the source's own version.
    const QByteArray header = "PRAGMA application_id = " + QByteArray::number(ArchiveFormat::applicationId) +
                              "; PRAGMA user_version = " + StoreProbe(from).column("PRAGMA user_version").value(0).toUtf8();
    QVERIFY(sqlite3_exec(target, header.constData(), nullptr, nullptr, nullptr) == SQLITE_OK);
    sqlite3_close(target);
    sqlite3_close(source);
}

// Everything a refused file must leave as it was: the store's records and schema, and the
// preferences file byte for byte.
QString untouchedState(const TestEnvironment& env)
{
    // Records and preferences, then every schema object as type and name, then the hash of the
    // preferences file.
    return currentData(env) + QLatin1Char('\n') +
           StoreProbe(env.storePath()).column("SELECT type || ' ' || name FROM sqlite_master ORDER BY 1").join(u',') +
           QLatin1Char('\n') + QString::fromLatin1(StoreProbe::fileHash(PreferenceStore::suite().filePath()).toHex());
}

// Export and restore in a child process, so a kill can cut them anywhere.
int runChild(const QStringList& arguments)
{
    QCoreApplication::setApplicationName(QStringLiteral("brevant"));
    // main passes the arguments without the executable, e.g. --child restore b.brevant, so the
    // action sits at 1 and the file at 2.
    const QString file = arguments.value(2);
    // Any action other than export is run as a restore.
    if (arguments.value(1) == QLatin1String("export"))
        return exportNow(file) ? 0 : 1;
    return restoreNow(file) ? 0 : 1;
}
} // namespace

class TestDataArchive : public QObject {
    Q_OBJECT

private slots:
    void roundTripIsExact()
    {
        TestEnvironment env;
        fillStore(QStringLiteral("A"));
        QTemporaryDir files;
        const QString first = files.filePath(QStringLiteral("first.brevant"));
        QVERIFY(exportNow(first));
        // The export must not be readable by group or others.
        QCOMPARE(QFileInfo(first).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        // Reference taken with A's data before it is replaced.
        const QString before = currentData(env);

        // Start over with other data, restore, and export again.
        QFile::remove(env.storePath());
        // Removing the store and the preferences file, then filling with B, means the restore must
        // replace every value rather than find it already there.
        QFile::remove(PreferenceStore::suite().filePath());
        TestEnvironment::relaunch();
        fillStore(QStringLiteral("B"));
        QVERIFY(restoreNow(first));
        QCOMPARE(currentData(env), before);
        // The launch counters stay with the machine.
        QVERIFY(!archiveContent(first).contains(QStringLiteral("appOpenCount")));
        const QString second = files.filePath(QStringLiteral("second.brevant"));
        QVERIFY(exportNow(second));
        // Exporting what was restored gives the same archive text, so nothing was lost or altered
        // on the way in.
        QCOMPARE(archiveContent(second), archiveContent(first));
        // The birth date is kept as text with its milliseconds.
        QVERIFY(archiveContent(first).contains(QStringLiteral("1990-05-06T07:08:09.123Z")));

        // Every kind came back, with its values to the millisecond and the cent.
        const std::optional<ArchiveSummary> summary = AppDataArchive::summarizeStore(env.storePath());
        QVERIFY(summary);
        // Each entity kind has at least one record; a failure names the kind's number.
        for (int kind = 0; kind < entityKindCount; ++kind)
            QVERIFY2(summary->counts[kind] > 0, qPrintable(QString::number(kind)));
        // The A habit's name comes back whole, quotes and non-ASCII mark included.
        QCOMPARE(summary->habitNames.first(), QStringLiteral("A Rauchen ✓ \"quoted\""));
        // The reset's spent money reads back as 1234567.89.
        QCOMPARE(StoreProbe(env.storePath()).column("SELECT spentMoney FROM DiaryEntry WHERE isReset = 1"),
                 QStringList{QStringLiteral("1234567.89")});
        // Dates are stored as seconds since 1970: the entry at 1970-01-01T00:00:00.001Z is the
        // earliest and reads 0.001.
        QCOMPARE(StoreProbe(env.storePath()).column("SELECT date FROM DiaryEntry ORDER BY date LIMIT 1"),
                 QStringList{QStringLiteral("0.001")});

        // The data replaced is kept as a backup, itself a file that restores.
        const QStringList backups = QDir(AppDataArchive::restorer().backupDirectory()).entryList(QDir::Files);
        // Exactly one backup: the B data the restore replaced.
        QCOMPARE(backups.size(), 1);
        // The backup passes the same check as an export.
        QVERIFY(ArchiveReader::check(AppDataArchive::restorer().backupDirectory() + QLatin1Char('/') + backups.first()).summary);
    }

    void exportWithoutStoreHoldsNoRecords()
    {
        TestEnvironment env;
        Preferences::setSummaryTitle(QStringLiteral("Mine"));
        QTemporaryDir files;
        const QString file = files.filePath(QStringLiteral("empty.brevant"));
        Error error;
        // A store path that does not exist still gives a valid archive, holding the preferences
        // and no habits.
        QVERIFY(DataExporter::exportData(env.containerPath() + QStringLiteral("/none.sqlite"),
                                         PreferenceStore::suite().values(), file, &error));
        const ArchiveReader::Result checked = ArchiveReader::check(file);
        QVERIFY(checked.summary);
        QVERIFY(checked.summary->habitNames.isEmpty());
        QCOMPARE(checked.summary->preferences.value(QStringLiteral("summaryTitle")).toString(), QStringLiteral("Mine"));
    }

    void refusedFilesChangeNothing_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("problem");
        // The expected problem is stored as an int so it fits a test column.
        const auto row = [](const char* name, const char* damage, ArchiveProblem problem) {
            QTest::newRow(name) << QString::fromLatin1(damage) << int(problem);
        };
        // Each damage is a keyword read by refusedFilesChangeNothing, or sql: followed by
        // statements run on the exported file.
        row("missing", "missing", ArchiveProblem::unreadable);
        row("text file", "text", ArchiveProblem::notAnArchive);
        row("empty file", "empty", ArchiveProblem::notAnArchive);
        row("truncated", "truncate", ArchiveProblem::damaged);
        row("bytes overwritten", "scribble", ArchiveProblem::damaged);
        row("the store itself", "store", ArchiveProblem::notAnArchive);
        // With application_id 0 the file no longer carries the id the format writes.
        row("foreign database", "sql:PRAGMA application_id = 0; ", ArchiveProblem::notAnArchive);
        row("newer format", "sql:UPDATE BrevantArchive SET value = 2 WHERE key = 'formatVersion'", ArchiveProblem::newerVersion);
        row("newer store", "sql:PRAGMA user_version = 99", ArchiveProblem::newerVersion);
        row("no version", "sql:DELETE FROM BrevantArchive", ArchiveProblem::notAnArchive);
        // The last goal takes a habit's id, so two records share one id.
        row("shared id", "sql:UPDATE Goal SET id = (SELECT id FROM Habit LIMIT 1) WHERE rowid = (SELECT max(rowid) FROM Goal)",
            ArchiveProblem::duplicateIds);
        row("orphan entry", "sql:UPDATE DiaryEntry SET habit = '6f1b7c2e-0000-4000-8000-000000000000'", ArchiveProblem::orphanRecords);
        row("no owner", "sql:UPDATE Reason SET habit = NULL", ArchiveProblem::orphanRecords);
        // 9e999 is beyond any double, so SQLite stores it as infinity.
        row("infinite money", "sql:UPDATE DiaryEntry SET spentMoney = 9e999", ArchiveProblem::invalidValues);
        row("text as date", "sql:UPDATE Habit SET lastUseDateOnCreation = 'yesterday'", ArchiveProblem::invalidValues);
        row("malformed id", "sql:UPDATE Reason SET id = 'not-an-id'", ArchiveProblem::invalidValues);
        // A valid id wrapped in braces is still refused.
        row("id in braces", "sql:UPDATE Reason SET id = '{' || id || '}'", ArchiveProblem::invalidValues);
        row("missing column", "sql:ALTER TABLE Reward DROP COLUMN isRemoved", ArchiveProblem::damaged);
        row("trigger", "sql:CREATE TRIGGER wipe AFTER INSERT ON DiaryEntry BEGIN DELETE FROM Habit; END",
            ArchiveProblem::unexpectedContent);
        row("preferences as a view",
            "sql:DROP TABLE BrevantPreferences; CREATE VIEW BrevantPreferences AS SELECT 'summaryTitle' AS key, "
            "'text' AS type, 'x' AS value",
            ArchiveProblem::unexpectedContent);
        row("archive table as a view",
            "sql:DROP TABLE BrevantArchive; CREATE VIEW BrevantArchive AS SELECT 'formatVersion' AS key, 1 AS value",
            ArchiveProblem::unexpectedContent);
        // This view never yields a row and never finishes when read, so the row passes only if the
        // view is refused without being read.
        row("archive table as an endless view",
            "sql:DROP TABLE BrevantArchive; CREATE VIEW BrevantArchive AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
            "SELECT i + 1 FROM n) SELECT 'formatVersion' AS key, 1 AS value FROM n WHERE i < 0",
            ArchiveProblem::unexpectedContent);
        row("extra table", "sql:CREATE TABLE Notes (text)", ArchiveProblem::unexpectedContent);
        row("extra index", "sql:CREATE INDEX Habit_name ON Habit(name)", ArchiveProblem::unexpectedContent);
        row("archive table with another column", "sql:ALTER TABLE BrevantArchive ADD COLUMN note TEXT",
            ArchiveProblem::damaged);
        row("utf-16 text", "utf16", ArchiveProblem::wrongEncoding);
        row("fifo", "fifo", ArchiveProblem::notRegularFile);
        row("directory", "directory", ArchiveProblem::notRegularFile);
        row("fifo as its log", "fifo-wal", ArchiveProblem::notRegularFile);
        // hex(zeroblob(n)) is 2n zeros, and replacing each 00 leaves n characters: 10001 x's, one
        // over the 10,000 limit.
        row("long habit name", "sql:UPDATE Habit SET name = replace(hex(zeroblob(10001)), '00', 'x')",
            ArchiveProblem::textTooLong);
        // 10001 copies of a letter that takes two bytes in UTF-8.
        row("long diary note", "sql:UPDATE DiaryEntry SET note = replace(hex(zeroblob(10001)), '00', 'ü')",
            ArchiveProblem::textTooLong);
        // 65537 characters, one more than 64 KiB.
        row("large setting",
            "sql:UPDATE BrevantPreferences SET value = replace(hex(zeroblob(65537)), '00', 'x') WHERE key = 'summaryTitle'",
            ArchiveProblem::settingTooLarge);
        row("large setting key",
            "sql:INSERT INTO BrevantPreferences VALUES (replace(hex(zeroblob(65537)), '00', 'k'), 'text', 'v')",
            ArchiveProblem::settingTooLarge);
        row("large file detail", "sql:UPDATE BrevantArchive SET value = replace(hex(zeroblob(65537)), '00', 'x') WHERE key = 'appVersion'",
            ArchiveProblem::settingTooLarge);
        // The recursive query yields i from 1 to 1001, so 1001 settings are added to those already
        // there.
        row("many settings",
            "sql:WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1001) "
            "INSERT INTO BrevantPreferences SELECT 'key' || i, 'text', 'v' FROM n",
            ArchiveProblem::tooManyRecords);
        // 1001 new habits whose ids differ in their last group, e.g. 000000000001 for i = 1, on
        // top of the two fillStore made, over the limit of 1,000.
        row("many habits",
            "sql:WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1001) "
            "INSERT INTO Habit (id, name) SELECT printf('6f1b7c2e-0000-4000-8000-%012d', i), 'h' FROM n",
            ArchiveProblem::tooManyRecords);
        row("missing index", "sql:DROP INDEX Goal_habit", ArchiveProblem::damaged);
        row("bad preference", "sql:UPDATE BrevantPreferences SET type = 'date', value = 'soon' WHERE key = 'summaryTitle'",
            ArchiveProblem::invalidPreferences);
        // A key that looks like a path is refused as a preference.
        row("preference path", "sql:INSERT INTO BrevantPreferences VALUES ('../x', 'text', 'y')", ArchiveProblem::invalidPreferences);
    }

    void refusedFilesChangeNothing()
    {
        QFETCH(QString, damage);
        QFETCH(int, problem);
        TestEnvironment env;
        fillStore(QStringLiteral("A"));
        QTemporaryDir files;
        const QString file = files.filePath(QStringLiteral("file.brevant"));
        QVERIFY(exportNow(file));
        if (damage == QLatin1String("missing")) {
            QFile::remove(file);
        } else if (damage == QLatin1String("text") || damage == QLatin1String("empty")) {
            QFile text(file);
            QVERIFY(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
            if (damage == QLatin1String("text"))
                text.write("habits,smoking\n1,2\n");
        } else if (damage == QLatin1String("truncate")) {
            QFile cut(file);
            // Keeps the first half of the bytes, e.g. 40960 becomes 20480.
            QVERIFY(cut.resize(cut.size() / 2));
        } else if (damage == QLatin1String("scribble")) {
            QFile scribble(file);
            QVERIFY(scribble.open(QIODevice::ReadWrite));
            // Writes 64 bytes of 0xA5 at offset 8 of every 4096-byte block after the first, so the
            // header still reads as SQLite: a 16384-byte file is hit at 4104, 8200 and 12296.
            for (qint64 at = 4096; at < scribble.size(); at += 4096) {
                scribble.seek(at + 8);
                scribble.write(QByteArray(64, '\xA5'));
            }
        } else if (damage == QLatin1String("utf16")) {
            const QString utf8 = files.filePath(QStringLiteral("utf8.brevant"));
            // The export is moved aside and copied back under its own name with UTF-16 text.
            QVERIFY(QFile::rename(file, utf8));
            copyAsUtf16(utf8, file);
            QCOMPARE(StoreProbe(file).column("PRAGMA encoding"), QStringList{QStringLiteral("UTF-16le")});
        } else if (damage == QLatin1String("fifo") || damage == QLatin1String("directory")) {
            QVERIFY(QFile::remove(file));
            // A FIFO or a directory under the file's name; opening a FIFO for reading would block.
            if (damage == QLatin1String("fifo"))
                QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
            else
                QVERIFY(QDir().mkdir(file));
        } else if (damage == QLatin1String("fifo-wal")) {
            // The file itself stays whole; only its -wal beside it is a FIFO.
            QCOMPARE(::mkfifo(QFile::encodeName(file + QStringLiteral("-wal")).constData(), 0600), 0);
        } else if (damage == QLatin1String("store")) {
            // The app's own store file, taken in place of an export, must be refused as not an
            // archive.
            CoreDataStack::resetSharedForTesting();
            QFile::remove(file);
            QVERIFY(QFile::copy(env.storePath(), file));
        } else {
            // mid(4) drops the sql: prefix.
            execute(file, damage.mid(4).toUtf8().constData());
        }
        // Taken after the damage, so only what the check does could change it.
        const QString before = untouchedState(env);
        const DataRestorer restorer = AppDataArchive::restorer();

        const ArchiveReader::Result checked = ArchiveReader::prepare(file, restorer.workingCopyPath());
        QVERIFY(!checked.summary);
        QCOMPARE(int(checked.problem), problem);
        QVERIFY(!ArchiveReader::problemText(checked.problem, checked.detail).isEmpty());
        // A refused file leaves no working copy and no pending restore, so the next start finds
        // nothing to complete.
        QVERIFY(!QFile::exists(restorer.workingCopyPath()));
        QVERIFY(!restorer.hasPendingRestore());
        QCOMPARE(untouchedState(env), before);
        // Nothing is left in the container from the check, and the data still exports.
        QCOMPARE(QDir(env.containerPath()).entryList({QStringLiteral("*.part*"), QStringLiteral("restore-*")},
                                                     QDir::Files | QDir::Hidden),
                 QStringList());
        QVERIFY(exportNow(files.filePath(QStringLiteral("after.brevant"))));
    }

    void limitsAreNamed_data()
    {
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << int(ArchiveProblem::textTooLong) << QStringLiteral("Habit.name")
                              << QStringLiteral("The file has a text longer than 10,000 characters (Habit.name).");
        QTest::newRow("setting") << int(ArchiveProblem::settingTooLarge) << QStringLiteral("summaryTitle")
                                 << QStringLiteral("The file has a setting larger than 64 KiB (summaryTitle).");
        QTest::newRow("habits") << int(ArchiveProblem::tooManyRecords) << QStringLiteral("Habit")
                                << QStringLiteral("The file holds more than Brevant restores (Habit: at most 1,000).");
        QTest::newRow("records") << int(ArchiveProblem::tooManyRecords) << QStringLiteral("records")
                                 << QStringLiteral("The file holds more than Brevant restores (records: at most 1,000,000).");
    }
    void limitsAreNamed()
    {
        QFETCH(int, problem);
        QFETCH(QString, detail);
        QFETCH(QString, text);
        // en_US grouping gives 10,000 and 1,000,000 as the expected texts write them.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        QCOMPARE(ArchiveReader::problemText(ArchiveProblem(problem), detail), text);
    }

    // A step of the restore that fails after the first records went in takes them all back.
    void failedRestoreTakesEverythingBack()
    {
        TestEnvironment env;
        fillStore(QStringLiteral("B"));
        QTemporaryDir files;
        const QString file = files.filePath(QStringLiteral("b.brevant"));
        QVERIFY(exportNow(file));
        // B is exported and then replaced by A, so the state to keep is A's.
        QFile::remove(env.storePath());
        QFile::remove(PreferenceStore::suite().filePath());
        TestEnvironment::relaunch();
        fillStore(QStringLiteral("A"));
        const QString before = untouchedState(env);
        const DataRestorer restorer = AppDataArchive::restorer();
        QVERIFY(ArchiveReader::prepare(file, restorer.workingCopyPath()).summary);
        Error error;
        // Deciding comes before the damage, so the pending copy passed every check first.
        QVERIFY(restorer.decide(&error));
        // The last table cannot be read: every table before it was already copied.
        execute(restorer.pendingPath(), "DROP TABLE DiaryEntry");
        QVERIFY(!restorer.restoreRecords(&error));
        // abandon must undo the tables already copied and drop the pending restore.
        restorer.abandon();
        QCOMPARE(untouchedState(env), before);
        QVERIFY(exportNow(files.filePath(QStringLiteral("after.brevant"))));
    }

    // What a file's write-ahead log holds is part of the file.
    void fileWithItsLogIsRestoredWhole()
    {
        TestEnvironment env;
        fillStore(QStringLiteral("A"));
        QTemporaryDir files;
        const QString exported = files.filePath(QStringLiteral("exported.brevant"));
        QVERIFY(exportNow(exported));
        const QString file = files.filePath(QStringLiteral("with-log.brevant"));
        sqlite3* db = nullptr;
        QVERIFY(sqlite3_open(QFile::encodeName(exported).constData(), &db) == SQLITE_OK);
        // WAL mode with automatic checkpoints off keeps the new habit in the -wal file only.
        QVERIFY(sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; "
                                 "INSERT INTO Habit (id, name, position) VALUES "
                                 "('6f1b7c2e-0000-4000-8000-000000000001', 'Only in the log', 9)",
                             nullptr, nullptr, nullptr) == SQLITE_OK);
        // Taken while the log still holds the habit, as a copy of a file in use would be.
        QVERIFY(QFile::copy(exported, file));
        QVERIFY(QFile::copy(exported + QStringLiteral("-wal"), file + QStringLiteral("-wal")));
        // SQLite folds the log into the original when its last connection closes, but the copies
        // were taken before.
        sqlite3_close(db);
        const QByteArray fileHash = StoreProbe::fileHash(file);
        const QByteArray logHash = StoreProbe::fileHash(file + QStringLiteral("-wal"));
        // Everything in the folder, hidden files too, so any -shm or journal the restore left
        // beside the file would show.
        const QStringList beside = QDir(files.path()).entryList(QDir::Files | QDir::Hidden);

        QVERIFY(restoreNow(file));
        // The restore read the habit from the copied log.
        QVERIFY(StoreProbe(env.storePath()).column("SELECT name FROM Habit").contains(QStringLiteral("Only in the log")));
        // The chosen file is only read: nothing written into it or beside it.
        QCOMPARE(StoreProbe::fileHash(file), fileHash);
        QCOMPARE(StoreProbe::fileHash(file + QStringLiteral("-wal")), logHash);
        QCOMPARE(QDir(files.path()).entryList(QDir::Files | QDir::Hidden), beside);
    }

    // A store SQLite cannot read whole takes a restore all the same: its bytes are kept among
    // the backups and the file starts afresh with the restored records.
    void damagedStoreIsKeptAndReplaced_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("a table page") << QStringLiteral("page");
        QTest::newRow("the header") << QStringLiteral("header");
        QTest::newRow("random bytes") << QStringLiteral("random");
        QTest::newRow("cut in half") << QStringLiteral("cut");
    }

    void damagedStoreIsKeptAndReplaced()
    {
        QFETCH(QString, damage);
        TestEnvironment env;
        fillStore(QStringLiteral("A"));
        QTemporaryDir files;
        const QString file = files.filePath(QStringLiteral("good.brevant"));
        QVERIFY(exportNow(file));
        TestEnvironment::relaunch();
        QFile store(env.storePath());
        QVERIFY(store.open(QIODevice::ReadWrite));
        QByteArray bytes = store.readAll();
        // Pages are taken as 4096 bytes; the check below makes sure there is a second page to
        // damage.
        const int pageSize = 4096;
        QVERIFY(bytes.size() > 2 * pageSize);
        // page flips bits of the first byte of the second page, header overwrites the 16-byte
        // SQLite signature, random rewrites every byte, and anything else cuts the file in half.
        if (damage == QLatin1String("page"))
            bytes[pageSize] = char(bytes[pageSize] ^ 0x55);
        else if (damage == QLatin1String("header"))
            bytes.replace(0, 16, QByteArray(16, 'x'));
        else if (damage == QLatin1String("random"))
            for (char& byte : bytes)
                byte = char(QRandomGenerator::global()->bounded(256));
        else
            bytes.truncate(bytes.size() / 2);
        // The file is emptied and rewritten in place rather than replaced.
        store.resize(0);
        store.seek(0);
        store.write(bytes);
        store.close();
        // Hash of the damaged bytes, to find them again among the backups.
        const QByteArray damagedHash = StoreProbe::fileHash(env.storePath());

        QVERIFY(restoreNow(file));

        const QDir backups(AppDataArchive::restorer().backupDirectory());
        // The damaged store is kept once, under its own name pattern.
        const QStringList kept = backups.entryList({QStringLiteral("Brevant-damaged-*.sqlite")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(StoreProbe::fileHash(backups.filePath(kept.first())), damagedHash);
        // The same group-and-other mask: the kept bytes are private to the owner.
        QCOMPARE(QFileInfo(backups.filePath(kept.first())).permissions() & 0x0077, QFileDevice::Permissions());
        // Nothing damaged became "the latest backup" that a later repair would offer.
        QVERIFY(backups.entryList({QStringLiteral("*.brevant")}, QDir::Files).isEmpty());
        // The new store passes integrity_check and runs in WAL mode again.
        QCOMPARE(StoreProbe(env.storePath()).column("PRAGMA integrity_check"), QStringList{QStringLiteral("ok")});
        QCOMPARE(StoreProbe(env.storePath()).column("PRAGMA journal_mode"), QStringList{QStringLiteral("wal")});
        const QString again = files.filePath(QStringLiteral("again.brevant"));
        QVERIFY(exportNow(again));
        // Its records are exactly the restored file's.
        QCOMPARE(archiveContent(again), archiveContent(file));
    }

    void otherPageSizeIsRestored()
    {
        TestEnvironment env;
        fillStore(QStringLiteral("A"));
        QTemporaryDir files;
        const QString file = files.filePath(QStringLiteral("pages.brevant"));
        QVERIFY(exportNow(file));
        // SQLite applies a new page size to an existing file only through VACUUM; the probe
        // confirms 8192.
        execute(file, "PRAGMA page_size = 8192; VACUUM");
        QCOMPARE(StoreProbe(file).column("PRAGMA page_size"), QStringList{QStringLiteral("8192")});
        const QString expected = archiveContent(file);
        QVERIFY(restoreNow(file));
        const QString again = files.filePath(QStringLiteral("again.brevant"));
        QVERIFY(exportNow(again));
        QCOMPARE(archiveContent(again), expected);
    }

    // The privacy lock guards this machine; a file neither switches it off nor on.
    void restoreKeepsThePrivacyLock_data()
    {
        QTest::addColumn<bool>("inFile");
        QTest::addColumn<bool>("here");
        QTest::newRow("file off, lock on here") << false << true;
        QTest::newRow("file on, lock off here") << true << false;
    }
    void restoreKeepsThePrivacyLock()
    {
        QFETCH(bool, inFile);
        QFETCH(bool, here);
        TestEnvironment env;
        fillStore(QStringLiteral("A"));
        // The file records the opposite of what this machine has at restore time.
        Preferences::setPassCodeEnabled(inFile);
        QTemporaryDir files;
        const QString file = files.filePath(QStringLiteral("lock.brevant"));
        QVERIFY(exportNow(file));
        Preferences::setPassCodeEnabled(here);
        Preferences::setSummaryTitle(QStringLiteral("Changed"));
        QVERIFY(PreferenceStore::suite().sync());
        QVERIFY(restoreNow(file));
        TestEnvironment::relaunch();
        QCOMPARE(Preferences::isPassCodeEnabled(), here);
        // The title comes from the file, the lock from the machine.
        QCOMPARE(Preferences::summaryTitle(), QStringLiteral("A Meine Gewohnheiten"));
    }

    // An export never lands on the app's live files: the store or the preferences would be
    // replaced by an export file.
    void exportRefusesTheAppsOwnFolders_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("the store") << QStringLiteral("store");
        QTest::newRow("the shared preferences") << QStringLiteral("suite");
        QTest::newRow("the app's preferences") << QStringLiteral("standard");
        QTest::newRow("new file in the container") << QStringLiteral("container/new.brevant");
        QTest::newRow("new folder in the container") << QStringLiteral("container/not/yet.brevant");
        QTest::newRow("through ..") << QStringLiteral("dotdot");
        QTest::newRow("through a symlinked folder") << QStringLiteral("linked-folder");
        QTest::newRow("symlink to the store") << QStringLiteral("link");
        QTest::newRow("up from a symlinked folder") << QStringLiteral("link-up");
    }
    void exportRefusesTheAppsOwnFolders()
    {
        QFETCH(QString, target);
        TestEnvironment env;
        fillStore(QStringLiteral("A"));
        QTemporaryDir files;
        QString path;
        // Each target is a path into the app's data: the live files themselves, new names in the
        // container, and ways around a plain prefix check through .. and symbolic links.
        if (target == QLatin1String("store"))
            path = env.storePath();
        else if (target == QLatin1String("suite"))
            path = PreferenceStore::suite().filePath();
        else if (target == QLatin1String("standard"))
            path = PreferenceStore::standard().filePath();
        else if (target.startsWith(QLatin1String("container/")))
            path = env.containerPath() + target.mid(9);
        else if (target == QLatin1String("dotdot"))
            path = files.path() + QStringLiteral("/../") + QDir(files.path() + QStringLiteral("/..")).relativeFilePath(env.containerPath()) +
                   QStringLiteral("/Backups/../new.brevant");
        else if (target == QLatin1String("linked-folder")) {
            QVERIFY(QFile::link(env.containerPath(), files.filePath(QStringLiteral("folder"))));
            // A link to the container makes folder/ plus the store's name the live store.
            path = files.filePath(QStringLiteral("folder/") + QFileInfo(env.storePath()).fileName());
        } else if (target == QLatin1String("link-up")) {
            // The file system goes up from the link's target, into the container.
            QVERIFY(QDir().mkpath(env.containerPath() + QStringLiteral("/Backups")));
            QVERIFY(QFile::link(env.containerPath() + QStringLiteral("/Backups"), files.filePath(QStringLiteral("up"))));
            // Cleaned as text, up/.. would name a file in the temporary folder, so only a check
            // that resolves links sees that this is the store.
            path = files.filePath(QStringLiteral("up/../") + QFileInfo(env.storePath()).fileName());
        } else {
            QVERIFY(QFile::link(env.storePath(), files.filePath(QStringLiteral("link.brevant"))));
            path = files.filePath(QStringLiteral("link.brevant"));
        }
        // A value in the app's own preferences, synced so the hash below covers a real file that a
        // refused export must not rewrite.
        PreferenceStore::standard().setValue(QStringLiteral("appOpenCount"), 3);
        QVERIFY(PreferenceStore::standard().sync());
        const QString before = untouchedState(env);
        const QByteArray standardBefore = StoreProbe::fileHash(PreferenceStore::standard().filePath());
        Error error;
        QVERIFY(!AppDataArchive::exportTo(path, &error));
        // The refusal names where the app keeps its data.
        QVERIFY2(error.description.startsWith(QStringLiteral("Brevant keeps its own data in ")), qPrintable(error.description));
        QCOMPARE(untouchedState(env), before);
        // The standard preferences too, which untouchedState does not cover.
        QCOMPARE(StoreProbe::fileHash(PreferenceStore::standard().filePath()), standardBefore);
        // Beside them, an export is as welcome as ever.
        QVERIFY(exportNow(files.filePath(QStringLiteral("fine.brevant"))));
    }

    // A FIFO in place of the store is refused at once rather than read forever.
    void specialFileInPlaceOfTheStore()
    {
        TestEnvironment env;
        QDir().mkpath(env.containerPath());
        // A FIFO at the store's path: opening it for reading would wait for a writer.
        QCOMPARE(::mkfifo(QFile::encodeName(env.storePath()).constData(), 0600), 0);
        Error error;
        QVERIFY(!SqliteDatabase::open(env.storePath(), SqliteDatabase::OpenMode::ReadOnly, &error));
        QVERIFY(!SqliteDatabase::open(env.storePath(), SqliteDatabase::OpenMode::ExistingOnly, &error));
        QVERIFY(!AppDataArchive::summarizeStore(env.storePath()));
        // A read-only container pointed at the FIFO, opened as a widget would open the store, must
        // report an error through its callback.
        PersistentContainer widgetView(QStringLiteral("Brevant"));
        widgetView.setReadOnly(true);
        widgetView.storeDescriptions().first().path = env.storePath();
        bool failed = false;
        widgetView.loadPersistentStores([&](const auto&, const std::optional<Error>& e) { failed = e.has_value(); });
        QVERIFY(failed);
    }

    // A store an older version left holding parts of an export file (a failed restore) has
    // them removed at the next start, and says so in the log.
    void foreignObjectsAreRemovedAtStart()
    {
        TestEnvironment env;
        fillStore(QStringLiteral("A"));
        const QString records = StoreProbe(env.storePath()).dump();
        CoreDataStack::resetSharedForTesting();
        // Four objects of an archive, namely a table, a view, a trigger that would wipe every
        // habit on the next diary insert, and an extra index, plus a changed application id.
        execute(env.storePath(),
                "CREATE TABLE BrevantArchive (key TEXT PRIMARY KEY NOT NULL, value); "
                "CREATE VIEW BrevantPreferences AS SELECT 'a' AS key; "
                "CREATE TRIGGER wipe AFTER INSERT ON DiaryEntry BEGIN DELETE FROM Habit; END; "
                "CREATE INDEX Habit_name ON Habit(name); PRAGMA application_id = 1112692308");
        CrashReporter::clearRecent();
        TestEnvironment::relaunch();
        QVERIFY(!Habit::fetchHabits().isEmpty());
        const QStringList removed = CoreDataStack::shared().persistentContainer().removedForeignObjects();
        // One entry per removed object, named by type and name.
        QCOMPARE(removed.size(), 4);
        QVERIFY(removed.contains(QStringLiteral("view BrevantPreferences")));
        QVERIFY(StoreProbe(env.storePath())
                    .column("SELECT name FROM sqlite_master WHERE name LIKE 'Brevant%' OR name = 'Habit_name' "
                            "OR type IN ('view', 'trigger')")
                    .isEmpty());
        // The application id goes back to 0.
        QCOMPARE(StoreProbe(env.storePath()).column("PRAGMA application_id"), QStringList{QStringLiteral("0")});
        // The cleanup leaves every record as it was.
        QCOMPARE(StoreProbe(env.storePath()).dump(), records);
        QVERIFY(CrashReporter::recentLines().join(u'\n').contains(QStringLiteral("view BrevantPreferences")));
        // Exports and restores work again.
        QTemporaryDir files;
        const QString file = files.filePath(QStringLiteral("repaired.brevant"));
        QVERIFY(exportNow(file));
        QVERIFY(restoreNow(file));
        // An export and restore of the repaired store come back to the same records.
        QCOMPARE(StoreProbe(env.storePath()).dump(), records);
        // An ordinary start removes nothing.
        TestEnvironment::relaunch();
        QVERIFY(!Habit::fetchHabits().isEmpty());
        QVERIFY(CoreDataStack::shared().persistentContainer().removedForeignObjects().isEmpty());
    }

    void olderStoreVersionIsRead()
    {
        TestEnvironment env;
        fillStore(QStringLiteral("A"));
        QTemporaryDir files;
        const QString file = files.filePath(QStringLiteral("old.brevant"));
        QVERIFY(exportNow(file));
        // A store of the first version had no index of resets.
        execute(file, "DROP INDEX DiaryEntry_resets; PRAGMA user_version = 1");
        const QString expected = archiveContent(file);
        QVERIFY(restoreNow(file));
        const QString again = files.filePath(QStringLiteral("again.brevant"));
        QVERIFY(exportNow(again));
        QCOMPARE(archiveContent(again), expected);
        // The restore brought the records up to version 2, and the next export carries it.
        QCOMPARE(StoreProbe(again).column("PRAGMA user_version"), QStringList{QStringLiteral("2")});
    }

    void failedExportKeepsTheFileThatWasThere()
    {
        TestEnvironment env;
        fillStore(QStringLiteral("A"));
        QTemporaryDir files;
        const QString file = files.filePath(QStringLiteral("kept.brevant"));
        QFile existing(file);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        // A file already under the name, which a failed export must not replace.
        existing.write("an older export");
        existing.close();
        Error error;
        // A store that cannot be read fails the export; the file under the name stays.
        const QString broken = files.filePath(QStringLiteral("broken.sqlite"));
        QFile garbage(broken);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // 8192 bytes of x, which SQLite does not open as a database.
        garbage.write(QByteArray(8192, 'x'));
        garbage.close();
        QVERIFY(!DataExporter::exportData(broken, {}, file, &error));
        // An export into a folder that does not exist fails as well.
        QVERIFY(!DataExporter::exportData(AppDataArchive::storePath(), {}, files.filePath(QStringLiteral("no/dir.brevant")), &error));
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("an older export"));
        // Only the two files the test made: no temporary file is left beside them.
        QCOMPARE(QDir(files.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("broken.sqlite"), QStringLiteral("kept.brevant")}));
    }

    void decidedRestoreIsCompletedAtStart()
    {
        TestEnvironment env;
        fillStore(QStringLiteral("B"));
        QTemporaryDir files;
        const QString file = files.filePath(QStringLiteral("b.brevant"));
        QVERIFY(exportNow(file));
        // B's data is what the completion must reach.
        const QString wanted = currentData(env);
        QFile::remove(env.storePath());
        QFile::remove(PreferenceStore::suite().filePath());
        TestEnvironment::relaunch();
        fillStore(QStringLiteral("A"));

        // Decided, and the records in place, when the app went down.
        const DataRestorer restorer = AppDataArchive::restorer();
        QVERIFY(ArchiveReader::prepare(file, restorer.workingCopyPath()).summary);
        Error error;
        QVERIFY(restorer.decide(&error));
        // Stopped after the records were copied, before finish.
        QVERIFY(restorer.restoreRecords(&error));
        TestEnvironment::relaunch();
        // At the next start the decided restore is carried through to B.
        QVERIFY(AppDataArchive::completeInterruptedRestore());
        QCOMPARE(currentData(env), wanted);
        QVERIFY(!restorer.hasPendingRestore());
        // A second call finds nothing pending and returns false.
        QVERIFY(!AppDataArchive::completeInterruptedRestore());
    }

    void undecidedRestoreKeepsTheData()
    {
        TestEnvironment env;
        fillStore(QStringLiteral("A"));
        QTemporaryDir files;
        const QString file = files.filePath(QStringLiteral("a.brevant"));
        QVERIFY(exportNow(file));
        const QString before = currentData(env);
        const DataRestorer restorer = AppDataArchive::restorer();
        QVERIFY(ArchiveReader::prepare(file, restorer.workingCopyPath()).summary);
        TestEnvironment::relaunch();
        // Checked but never decided: the start restores nothing and removes the working copy.
        QVERIFY(!AppDataArchive::completeInterruptedRestore());
        QVERIFY(!QFile::exists(restorer.workingCopyPath()));
        QCOMPARE(currentData(env), before);
    }

    // Kills land anywhere in a restore of B over A: afterwards, once the app has started
    // again, the data is all A or all B.
    void killedRestoreLeavesOldOrNew()
    {
        TestEnvironment env;
        fillStore(QStringLiteral("B"));
        // 300 more diary entries make the restore long enough for kills to land inside it.
        for (int n = 0; n < 300; ++n)
            StoreFixture::diaryEntry(CoreDataStack::shared().context(), Habit::fetchHabits().first(),
                                     utc("2020-01-01T00:00:00.000Z").addSecs(n));
        QVERIFY(saveMain());
        QTemporaryDir files;
        const QString file = files.filePath(QStringLiteral("b.brevant"));
        QVERIFY(exportNow(file));
        const QString dataB = currentData(env);
        QFile::remove(env.storePath());
        QFile::remove(PreferenceStore::suite().filePath());
        TestEnvironment::relaunch();
        fillStore(QStringLiteral("A"));
        const QString dataA = currentData(env);

        QRandomGenerator random(QRandomGenerator::global()->generate());
        int sawOld = 0, sawNew = 0;
        for (int kill = 0; kill < 10; ++kill) {
            // The parent drops its shared stack and preferences before each child runs, and reads
            // them afresh after it.
            CoreDataStack::resetSharedForTesting();
            PreferenceStore::resetForTesting();
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QStringLiteral("restore"), file});
            QVERIFY(child.waitForStarted());
            // A random wait of 0 to 149 ms before the kill.
            QTest::qWait(int(random.bounded(150)));
            child.kill();
            child.waitForFinished();
            TestEnvironment::relaunch();
            // Completing an interrupted restore is what a start does; its result is not needed,
            // only the data after it.
            AppDataArchive::completeInterruptedRestore();
            const QString now = currentData(env);
            QVERIFY2(now == dataA || now == dataB, qPrintable(QStringLiteral("a mix after kill %1").arg(kill)));
            (now == dataA ? sawOld : sawNew)++;
            // If B won, A is restored from the backup that holds A's habit, so each round starts
            // from A again.
            if (now == dataB) {
                // Back to A for the next round, through a restore of its backup.
                const QDir backups(AppDataArchive::restorer().backupDirectory());
                // Sorted by name; the first backup that passes the check and holds A's habit is
                // used.
                QStringList names = backups.entryList(QDir::Files, QDir::Name);
                for (const QString& name : names)
                    if (ArchiveReader::check(backups.filePath(name)).summary &&
                        StoreProbe(backups.filePath(name)).column("SELECT name FROM Habit").contains(QStringLiteral("A Rauchen ✓ \"quoted\""))) {
                        QVERIFY(restoreNow(backups.filePath(name)));
                        break;
                    }
                QCOMPARE(currentData(env), dataA);
            }
        }
        // The split between old and new depends on the random waits, so it is only logged.
        qInfo("restore kills: %d left the old data, %d the new", sawOld, sawNew);
    }

    void killedExportLeavesNoHalfFile()
    {
        TestEnvironment env;
        fillStore(QStringLiteral("A"));
        QTemporaryDir files;
        const QString file = files.filePath(QStringLiteral("out.brevant"));
        // Seeded from the global generator, so each run tries other moments.
        QRandomGenerator random(QRandomGenerator::global()->generate());
        for (int kill = 0; kill < 8; ++kill) {
            // Removed before each child, so a file found afterwards was written by that child.
            QFile::remove(file);
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QStringLiteral("export"), file});
            QVERIFY(child.waitForStarted());
            QTest::qWait(int(random.bounded(120)));
            child.kill();
            child.waitForFinished();
            // Either no file under the name, or a whole one.
            if (QFile::exists(file))
                QVERIFY(ArchiveReader::check(file).summary);
        }
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // The child mode is checked before QTest sees the arguments, so a child runs one export or
    // restore and no tests.
    if (arguments.value(1) == QLatin1String("--child")) {
        // mid(1) drops the executable, leaving --child at index 0.
        return runChild(arguments.mid(1));
    }
    // The tests run with US English texts.
    Localization::configure(QLocale(QStringLiteral("en_US")));
    TestDataArchive test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dataarchive.moc"
