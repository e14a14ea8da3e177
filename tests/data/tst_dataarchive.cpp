#include "AppDataArchive.h"
#include "ArchiveFormat.h"
#include "ArchiveReader.h"
#include "CoreDataStack.h"
#include "DataExporter.h"
#include "DataRestorer.h"
#include "Localization.h"
#include "PreferenceStore.h"
#include "Preferences.h"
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

// Export and restore: the round trip is exact, a file that fails its check changes nothing,
// and an export or restore cut short leaves either the old data or the new, never a mix.

namespace {
QDateTime utc(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
}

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
    Habit* smoking = StoreFixture::habit(context, tag + QStringLiteral(" Rauchen ✓ \"quoted\""), 0);
    smoking->setLastUseDateOnCreation(utc("2023-03-04T05:06:07.891Z"));
    smoking->setDailySpentMoney(12.34);
    smoking->setDailySpentTime(0.001);
    smoking->setPreferredSpendingType(1);
    Habit* nameless = StoreFixture::habit(context, QString(), 1);
    nameless->setLastUseDateOnCreation(QDateTime());
    nameless->setCounterType(200);

    Goal* personal = StoreFixture::child<Goal>(context, smoking);
    personal->setName(QStringLiteral("Ein Jahr 🎉"));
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
    DiaryEntry* reset = StoreFixture::diaryEntry(context, smoking, utc("1970-01-01T00:00:00.001Z"), true);
    reset->setSpentMoney(1234567.89);
    reset->setSpentTime(59.999);
    reset->setNote(QStringLiteral("Bought a pack 🚬"));
    StoreFixture::diaryEntry(context, nameless, utc("2026-12-13T23:59:59.999Z"));
    QVERIFY(saveMain());

    Preferences::setUserCurrency(QStringLiteral("EUR"));
    Preferences::setSummaryTitle(tag + QStringLiteral(" Meine Gewohnheiten"));
    Preferences::setUserBirthDate(utc("1990-05-06T07:08:09.123Z"));
    Preferences::setFirstDayOfTheWeek(2);
    Preferences::setOnboardingShown(true);
    Preferences::setAppOpenCount(7);
    QVERIFY(PreferenceStore::suite().sync());
}

// The whole content of an export file: its records and its preferences, ordered.
QString archiveContent(const QString& file)
{
    StoreProbe probe(file);
    QString content = probe.dump();
    for (const QString& row : probe.column("SELECT key || '|' || type || '|' || value FROM BrevantPreferences ORDER BY key"))
        content += QLatin1Char('\n') + row;
    return content;
}

// What the user has now: the store's records and the shared preferences.
QString currentData(const TestEnvironment& env)
{
    TestEnvironment::relaunch();
    QString content = StoreProbe(env.storePath()).dump();
    const QVariantMap preferences = PreferenceStore::suite().values();
    for (auto it = preferences.cbegin(); it != preferences.cend(); ++it)
        content += QStringLiteral("\n%1=%2").arg(it.key(), it.value().toString());
    return content;
}

bool exportNow(const QString& file)
{
    Error error;
    const bool ok = AppDataArchive::exportTo(file, &error);
    if (!ok)
        qWarning() << error.logText();
    return ok;
}

bool restoreNow(const QString& file)
{
    const DataRestorer restorer = AppDataArchive::restorer();
    const ArchiveReader::Result checked = ArchiveReader::prepare(file, restorer.workingCopyPath());
    if (!checked.summary)
        return false;
    Error error;
    return !restorer.backUpCurrentData(AppDataArchive::userPreferences(), &error).isEmpty() &&
           restorer.decide(&error) && restorer.restoreRecords(&error) &&
           restorer.finish(PreferenceStore::suite(), checked.summary->preferences, &error);
}

void execute(const QString& file, const char* sql)
{
    sqlite3* db = nullptr;
    QVERIFY(sqlite3_open(QFile::encodeName(file).constData(), &db) == SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    const QString error = QString::fromUtf8(message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
    QVERIFY2(rc == SQLITE_OK, qPrintable(error));
}

// Export and restore in a child process, so a kill can cut them anywhere.
int runChild(const QStringList& arguments)
{
    QCoreApplication::setApplicationName(QStringLiteral("brevant"));
    const QString file = arguments.value(2);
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
        QCOMPARE(QFileInfo(first).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        const QString before = currentData(env);

        // Start over with other data, restore, and export again.
        QFile::remove(env.storePath());
        QFile::remove(PreferenceStore::suite().filePath());
        TestEnvironment::relaunch();
        fillStore(QStringLiteral("B"));
        QVERIFY(restoreNow(first));
        QCOMPARE(currentData(env), before);
        // The launch counters stay with the machine.
        QVERIFY(!archiveContent(first).contains(QStringLiteral("appOpenCount")));
        const QString second = files.filePath(QStringLiteral("second.brevant"));
        QVERIFY(exportNow(second));
        QCOMPARE(archiveContent(second), archiveContent(first));
        QVERIFY(archiveContent(first).contains(QStringLiteral("1990-05-06T07:08:09.123Z")));

        // Every kind came back, with its values to the millisecond and the cent.
        const std::optional<ArchiveSummary> summary = AppDataArchive::summarizeStore(env.storePath());
        QVERIFY(summary);
        for (int kind = 0; kind < entityKindCount; ++kind)
            QVERIFY2(summary->counts[kind] > 0, qPrintable(QString::number(kind)));
        QCOMPARE(summary->habitNames.first(), QStringLiteral("A Rauchen ✓ \"quoted\""));
        QCOMPARE(StoreProbe(env.storePath()).column("SELECT spentMoney FROM DiaryEntry WHERE isReset = 1"),
                 QStringList{QStringLiteral("1234567.89")});
        QCOMPARE(StoreProbe(env.storePath()).column("SELECT date FROM DiaryEntry ORDER BY date LIMIT 1"),
                 QStringList{QStringLiteral("0.001")});

        // The data replaced is kept as a backup, itself a file that restores.
        const QStringList backups = QDir(AppDataArchive::restorer().backupDirectory()).entryList(QDir::Files);
        QCOMPARE(backups.size(), 1);
        QVERIFY(ArchiveReader::check(AppDataArchive::restorer().backupDirectory() + QLatin1Char('/') + backups.first()).summary);
    }

    void exportWithoutStoreHoldsNoRecords()
    {
        TestEnvironment env;
        Preferences::setSummaryTitle(QStringLiteral("Mine"));
        QTemporaryDir files;
        const QString file = files.filePath(QStringLiteral("empty.brevant"));
        Error error;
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
        const auto row = [](const char* name, const char* damage, ArchiveProblem problem) {
            QTest::newRow(name) << QString::fromLatin1(damage) << int(problem);
        };
        row("missing", "missing", ArchiveProblem::unreadable);
        row("text file", "text", ArchiveProblem::notAnArchive);
        row("empty file", "empty", ArchiveProblem::notAnArchive);
        row("truncated", "truncate", ArchiveProblem::damaged);
        row("bytes overwritten", "scribble", ArchiveProblem::damaged);
        row("the store itself", "store", ArchiveProblem::notAnArchive);
        row("foreign database", "sql:PRAGMA application_id = 0; ", ArchiveProblem::notAnArchive);
        row("newer format", "sql:UPDATE BrevantArchive SET value = 2 WHERE key = 'formatVersion'", ArchiveProblem::newerVersion);
        row("newer store", "sql:PRAGMA user_version = 99", ArchiveProblem::newerVersion);
        row("no version", "sql:DELETE FROM BrevantArchive", ArchiveProblem::notAnArchive);
        row("shared id", "sql:UPDATE Goal SET id = (SELECT id FROM Habit LIMIT 1) WHERE rowid = (SELECT max(rowid) FROM Goal)",
            ArchiveProblem::duplicateIds);
        row("orphan entry", "sql:UPDATE DiaryEntry SET habit = '6f1b7c2e-0000-4000-8000-000000000000'", ArchiveProblem::orphanRecords);
        row("no owner", "sql:UPDATE Reason SET habit = NULL", ArchiveProblem::orphanRecords);
        row("infinite money", "sql:UPDATE DiaryEntry SET spentMoney = 9e999", ArchiveProblem::invalidValues);
        row("text as date", "sql:UPDATE Habit SET lastUseDateOnCreation = 'yesterday'", ArchiveProblem::invalidValues);
        row("malformed id", "sql:UPDATE Reason SET id = 'not-an-id'", ArchiveProblem::invalidValues);
        row("id in braces", "sql:UPDATE Reason SET id = '{' || id || '}'", ArchiveProblem::invalidValues);
        row("missing column", "sql:ALTER TABLE Reward DROP COLUMN isRemoved", ArchiveProblem::damaged);
        row("trigger", "sql:CREATE TRIGGER wipe AFTER INSERT ON DiaryEntry BEGIN DELETE FROM Habit; END",
            ArchiveProblem::damaged);
        row("missing index", "sql:DROP INDEX Goal_habit", ArchiveProblem::damaged);
        row("bad preference", "sql:UPDATE BrevantPreferences SET type = 'date', value = 'soon' WHERE key = 'summaryTitle'",
            ArchiveProblem::invalidPreferences);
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
            QVERIFY(cut.resize(cut.size() / 2));
        } else if (damage == QLatin1String("scribble")) {
            QFile scribble(file);
            QVERIFY(scribble.open(QIODevice::ReadWrite));
            for (qint64 at = 4096; at < scribble.size(); at += 4096) {
                scribble.seek(at + 8);
                scribble.write(QByteArray(64, '\xA5'));
            }
        } else if (damage == QLatin1String("store")) {
            CoreDataStack::resetSharedForTesting();
            QFile::remove(file);
            QVERIFY(QFile::copy(env.storePath(), file));
        } else {
            execute(file, damage.mid(4).toUtf8().constData());
        }
        const QString before = currentData(env);
        const DataRestorer restorer = AppDataArchive::restorer();

        const ArchiveReader::Result checked = ArchiveReader::prepare(file, restorer.workingCopyPath());
        QVERIFY(!checked.summary);
        QCOMPARE(int(checked.problem), problem);
        QVERIFY(!ArchiveReader::problemText(checked.problem, checked.detail).isEmpty());
        QVERIFY(!QFile::exists(restorer.workingCopyPath()));
        QVERIFY(!restorer.hasPendingRestore());
        QCOMPARE(currentData(env), before);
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
        existing.write("an older export");
        existing.close();
        Error error;
        // A store that cannot be read fails the export; the file under the name stays.
        const QString broken = files.filePath(QStringLiteral("broken.sqlite"));
        QFile garbage(broken);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(8192, 'x'));
        garbage.close();
        QVERIFY(!DataExporter::exportData(broken, {}, file, &error));
        QVERIFY(!DataExporter::exportData(AppDataArchive::storePath(), {}, files.filePath(QStringLiteral("no/dir.brevant")), &error));
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("an older export"));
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
        QVERIFY(restorer.restoreRecords(&error));
        TestEnvironment::relaunch();
        QVERIFY(AppDataArchive::completeInterruptedRestore());
        QCOMPARE(currentData(env), wanted);
        QVERIFY(!restorer.hasPendingRestore());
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
            CoreDataStack::resetSharedForTesting();
            PreferenceStore::resetForTesting();
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QStringLiteral("restore"), file});
            QVERIFY(child.waitForStarted());
            QTest::qWait(int(random.bounded(150)));
            child.kill();
            child.waitForFinished();
            TestEnvironment::relaunch();
            AppDataArchive::completeInterruptedRestore();
            const QString now = currentData(env);
            QVERIFY2(now == dataA || now == dataB, qPrintable(QStringLiteral("a mix after kill %1").arg(kill)));
            (now == dataA ? sawOld : sawNew)++;
            if (now == dataB) {
                // Back to A for the next round, through a restore of its backup.
                const QDir backups(AppDataArchive::restorer().backupDirectory());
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
        qInfo("restore kills: %d left the old data, %d the new", sawOld, sawNew);
    }

    void killedExportLeavesNoHalfFile()
    {
        TestEnvironment env;
        fillStore(QStringLiteral("A"));
        QTemporaryDir files;
        const QString file = files.filePath(QStringLiteral("out.brevant"));
        QRandomGenerator random(QRandomGenerator::global()->generate());
        for (int kill = 0; kill < 8; ++kill) {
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
    if (arguments.value(1) == QLatin1String("--child")) {
        return runChild(arguments.mid(1));
    }
    Localization::configure(QLocale(QStringLiteral("en_US")));
    TestDataArchive test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dataarchive.moc"
