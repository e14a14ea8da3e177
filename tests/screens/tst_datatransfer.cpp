#include "AlertController.h"
#include "AppLanguage.h"
#include "AppDataArchive.h"
#include "ArchiveReader.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "DataTransfer.h"
#include "FileDialogs.h"
#include "Habit.h"
#include "Localization.h"
#include "MainVC.h"
#include "PreferenceStore.h"
#include "Preferences.h"
#include "ScreenHarness.h"
#include "SettingsVC.h"
#include "StoreFixture.h"
#include "StoreProbe.h"
#include "TableContents.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

// The settings' export and restore: the dialogs' answers lead to a file, a confirmation that
// names both sides, the replaced data, or a clear refusal, and a cancel changes nothing.
class TestDataTransfer : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenHarness> harness;
    // A new temporary directory for each test, created in init, that holds the files the chooser
    // answers with.
    std::unique_ptr<QTemporaryDir> files;
    // The path the chooser replies with. It is copied into the reply when the dialog is requested,
    // so changing it afterwards has no effect on a transfer already started.
    QString answer;
    // The last request the chooser received. Tests read its save flag and suggested path.
    FileDialogs::Request asked;
    // Counts calls to the restored handler installed in init; it is set back to zero for each
    // test.
    int restoredCalls = 0;

    // Opens the root list, presses its settings button and lets the event loop settle. Returns the
    // SettingsVC now on top, which may be null if the push did not happen.
    SettingsVC* openSettings()
    {
        harness->openRoot();
        harness->top<MainVC>()->onSettingsButtonPressed();
        ScreenHarness::settle();
        return harness->top<SettingsVC>();
    }
    // Creates a habit through the fixture and saves it at once, so exports and StoreProbe, which
    // read the file on disk, can see it.
    static void addHabit(const QString& name)
    {
        StoreFixture::habit(CoreDataStack::shared().context(), name, 0);
        CoreDataStack::shared().saveContext();
    }
    // The spy is attached only after the transfer has started. This works because the chooser's
    // reply is queued with a zero timer, so finished cannot arrive before the spy is connected.
    // Returns false on a ten-second timeout or when finished carries the other value.
    static bool ended(DataTransfer* transfer, bool expected)
    {
        QSignalSpy spy(transfer, &DataTransfer::finished);
        return spy.wait(10000) && spy.first().first().toBool() == expected;
    }
    // Reads the Habit table straight from the store file, sorted by name and joined with commas.
    // For example, one habit gives "Smoking". Unsaved context changes are not seen.
    QString habitNames() const
    {
        return StoreProbe(harness->environment().storePath()).column("SELECT name FROM Habit ORDER BY name").join(u',');
    }

private slots:
    // The clock is fixed so the date-stamped name that export suggests is predictable. The locale
    // and app language are pinned so the English alert and toast texts match.
    void init()
    {
        harness = std::make_unique<ScreenHarness>();
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        AppLanguage::shared().apply(QString());
        files = std::make_unique<QTemporaryDir>();
        Clock::setNow(QDateTime(QDate(2026, 12, 13), QTime(14, 37)));
        answer.clear();
        restoredCalls = 0;
        // The lambda captures `this` for `asked`. `path = answer` takes a copy at request time,
        // and the reply runs on a later event-loop pass.
        FileDialogs::setChooser([this](const FileDialogs::Request& request, FileDialogs::Answer reply) {
            asked = request;
            // Dialogs answer later, from the event loop.
            QTimer::singleShot(0, [reply, path = answer] { reply(path); });
        });
        DataTransfer::setRestoredHandler([this] { ++restoredCalls; });
    }
    // Both callbacks capture `this`, so they are cleared before the harness and the test object's
    // state go away.
    void cleanup()
    {
        FileDialogs::setChooser({});
        DataTransfer::setRestoredHandler({});
        harness.reset();
        Clock::reset();
    }

    void settingsOfferBoth()
    {
        SettingsVC* settings = openSettings();
        QVERIFY(settings);
        QCOMPARE(settings->contents()->row(QStringLiteral("export"))->title, QStringLiteral("Export data…"));
        QCOMPARE(settings->contents()->row(QStringLiteral("restore"))->title, QStringLiteral("Restore from file…"));
    }

    // Exports one saved habit into the temporary folder. It then checks that a save dialog was
    // asked for with the date-based suggested name, and reads the written file back with
    // ArchiveReader to confirm the habit is in it.
    void exportWritesTheChosenFile()
    {
        addHabit(QStringLiteral("Smoking"));
        SettingsVC* settings = openSettings();
        answer = files->filePath(QStringLiteral("mine.brevant"));
        DataTransfer* transfer = DataTransfer::exportData(settings);
        QVERIFY(ended(transfer, true));
        QVERIFY(asked.save);
        QVERIFY(asked.suggestedPath.endsWith(QStringLiteral("/Brevant-2026-12-13.brevant")));
        const ArchiveReader::Result checked = ArchiveReader::check(answer);
        QVERIFY(checked.summary);
        QCOMPARE(checked.summary->habitNames, QStringList{QStringLiteral("Smoking")});
        QCOMPARE(harness->shell().toastText(), QStringLiteral("Your data was exported."));
    }

    // `answer` stays cleared from init. Both flows must finish with false, show no alert and never
    // call the restored handler.
    void cancelledDialogsDoNothing()
    {
        SettingsVC* settings = openSettings();
        QVERIFY(ended(DataTransfer::exportData(settings), false));
        QVERIFY(ended(DataTransfer::restoreData(settings), false));
        QVERIFY(!harness->alert());
        QCOMPARE(restoredCalls, 0);
    }

    void restoreNamesBothSidesThenReplaces_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("replace") << true;
        QTest::newRow("cancel") << false;
    }
    // The file is exported while the habit is named Smoking, and then the store is renamed to
    // Coffee, so the confirmation has two different sides to name. Both rows check that restoring
    // leaves no working copy and no pending restore behind. The toast is checked only when the
    // data was replaced.
    void restoreNamesBothSidesThenReplaces()
    {
        QFETCH(bool, replace);
        addHabit(QStringLiteral("Smoking"));
        answer = files->filePath(QStringLiteral("old.brevant"));
        Error error;
        QVERIFY(AppDataArchive::exportTo(answer, &error));
        Habit::fetchHabits().first()->setName(QStringLiteral("Coffee"));
        CoreDataStack::shared().saveContext();

        SettingsVC* settings = openSettings();
        DataTransfer* transfer = DataTransfer::restoreData(settings);
        // The spy is attached before the confirmation exists. QTRY_VERIFY then waits for the
        // chooser's deferred reply, which opens it.
        QSignalSpy spy(transfer, &DataTransfer::finished);
        QTRY_VERIFY(transfer->confirmation());
        AlertController* confirmation = transfer->confirmation();
        QCOMPARE(harness->alert(), confirmation);
        QVERIFY(confirmation->message().contains(QStringLiteral("Habits now (1): Coffee")));
        QVERIFY(confirmation->message().contains(QStringLiteral("Habits in the file (1): Smoking")));
        QVERIFY(harness->answerAlert(replace ? QStringLiteral("Replace") : QStringLiteral("Cancel")));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
        QCOMPARE(spy.first().first().toBool(), replace);
        QCOMPARE(restoredCalls, replace ? 1 : 0);
        QCOMPARE(habitNames(), replace ? QStringLiteral("Smoking") : QStringLiteral("Coffee"));
        QVERIFY(!QFile::exists(AppDataArchive::restorer().workingCopyPath()));
        QVERIFY(!AppDataArchive::restorer().hasPendingRestore());
        if (replace)
            QCOMPARE(harness->shell().toastText(), QStringLiteral("Your data was restored."));
    }

    // A text file with arbitrary content is chosen for restore. It must be refused with an
    // explaining alert, and the saved habit must stay as it was.
    void refusedFileSaysWhy()
    {
        addHabit(QStringLiteral("Smoking"));
        answer = files->filePath(QStringLiteral("notes.txt"));
        QFile notes(answer);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("my notes");
        notes.close();
        SettingsVC* settings = openSettings();
        QVERIFY(ended(DataTransfer::restoreData(settings), false));
        QVERIFY(harness->alert());
        QCOMPARE(harness->alert()->title(), QStringLiteral("The file cannot be restored"));
        QVERIFY(harness->alert()->message().startsWith(QStringLiteral("This file is not a Brevant export.")));
        QCOMPARE(habitNames(), QStringLiteral("Smoking"));
    }

    // Neither a pipe nor the app's own files: refused at once, with the reason, and the data
    // and preferences as they were.
    void refusedPathsSayWhy_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("reason");
        // The FIFO and folder rows expect the same reason. The two export rows aim the save dialog
        // at the app's own store file and its preferences file.
        QTest::newRow("restore from a fifo") << false << QStringLiteral("fifo") << QStringLiteral("The file cannot be restored")
                                             << QStringLiteral("The file is not a regular file");
        QTest::newRow("restore from a folder") << false << QStringLiteral("folder") << QStringLiteral("The file cannot be restored")
                                               << QStringLiteral("The file is not a regular file");
        QTest::newRow("export over the preferences") << true << QStringLiteral("preferences") << QStringLiteral("Export failed")
                                                     << QStringLiteral("The data could not be exported: Brevant keeps its own data in");
        QTest::newRow("export over the store") << true << QStringLiteral("store") << QStringLiteral("Export failed")
                                               << QStringLiteral("The data could not be exported: Brevant keeps its own data in");
    }
    // A preference is written and synced so the preferences file exists and has known content. The
    // store dump and the preferences file hash are taken after the settings screen is open, so
    // only the transfer itself could change them. The message is matched by prefix only, and it is
    // printed if the match fails.
    void refusedPathsSayWhy()
    {
        QFETCH(bool, save);
        QFETCH(QString, target);
        QFETCH(QString, title);
        QFETCH(QString, reason);
        addHabit(QStringLiteral("Smoking"));
        Preferences::setSummaryTitle(QStringLiteral("Mine"));
        QVERIFY(PreferenceStore::suite().sync());
        if (target == QLatin1String("fifo")) {
            answer = files->filePath(QStringLiteral("pipe.brevant"));
            // The pipe is given the export suffix, so its file type is the only thing that marks
            // it as not an export. mkfifo returns 0 on success.
            QCOMPARE(::mkfifo(QFile::encodeName(answer).constData(), 0600), 0);
        } else if (target == QLatin1String("folder")) {
            // The temporary folder itself, a directory, is the answer.
            answer = files->path();
        } else {
            answer = target == QLatin1String("store") ? harness->environment().storePath()
                                                      : PreferenceStore::suite().filePath();
        }
        SettingsVC* settings = openSettings();
        QVERIFY(PreferenceStore::suite().sync());
        const QByteArray storeBefore = StoreProbe(harness->environment().storePath()).dump().toUtf8();
        const QByteArray preferencesBefore = StoreProbe::fileHash(PreferenceStore::suite().filePath());
        QVERIFY(ended(save ? DataTransfer::exportData(settings) : DataTransfer::restoreData(settings), false));
        QVERIFY(harness->alert());
        QCOMPARE(harness->alert()->title(), title);
        QVERIFY2(harness->alert()->message().startsWith(reason), qPrintable(harness->alert()->message()));
        QCOMPARE(StoreProbe(harness->environment().storePath()).dump().toUtf8(), storeBefore);
        QVERIFY(PreferenceStore::suite().sync());
        QCOMPARE(StoreProbe::fileHash(PreferenceStore::suite().filePath()), preferencesBefore);
        QCOMPARE(Preferences::summaryTitle(), QStringLiteral("Mine"));
    }

    // After a start that repaired the store, the latest backup is offered and restores through
    // the usual confirmation.
    void repairedStoreOffersTheLatestBackup()
    {
        addHabit(QStringLiteral("Before"));
        Error error;
        const QString backup = AppDataArchive::restorer().backUpCurrentData(AppDataArchive::userPreferences(), &error);
        QVERIFY(!backup.isEmpty());
        QCOMPARE(AppDataArchive::latestBackup(), backup);
        Habit::fetchHabits().first()->setName(QStringLiteral("Mixed"));
        CoreDataStack::shared().saveContext();

        SettingsVC* settings = openSettings();
        DataTransfer* transfer = DataTransfer::offerBackup(settings, backup);
        QSignalSpy spy(transfer, &DataTransfer::finished);
        // The offer alert exists as soon as offerBackup returns, so it is checked without waiting.
        // The confirmation, however, only appears after the offer is answered.
        QVERIFY(transfer->offer());
        QCOMPARE(harness->alert(), transfer->offer());
        QCOMPARE(transfer->offer()->title(), QStringLiteral("Your data was repaired"));
        QVERIFY(transfer->offer()->message().contains(QFileInfo(backup).fileName()));
        QVERIFY(harness->answerAlert(QStringLiteral("Restore backup…")));
        QTRY_VERIFY(transfer->confirmation());
        QVERIFY(transfer->confirmation()->message().contains(QStringLiteral("Habits in the file (1): Before")));
        QVERIFY(harness->answerAlert(QStringLiteral("Replace")));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
        QVERIFY(spy.first().first().toBool());
        QCOMPARE(habitNames(), QStringLiteral("Before"));
    }

    // Choosing "Keep as it is" on the offer must end the flow with false, leave the data untouched
    // and not call the restored handler.
    void repairOfferCanBeDeclined()
    {
        addHabit(QStringLiteral("Kept"));
        Error error;
        const QString backup = AppDataArchive::restorer().backUpCurrentData(AppDataArchive::userPreferences(), &error);
        SettingsVC* settings = openSettings();
        DataTransfer* transfer = DataTransfer::offerBackup(settings, backup);
        QSignalSpy spy(transfer, &DataTransfer::finished);
        QVERIFY(harness->answerAlert(QStringLiteral("Keep as it is")));
        QTRY_COMPARE(spy.count(), 1);
        QVERIFY(!spy.first().first().toBool());
        QCOMPARE(habitNames(), QStringLiteral("Kept"));
        QCOMPARE(restoredCalls, 0);
    }
};

// QTEST_MAIN supplies main() for this suite. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(TestDataTransfer)
#include "tst_datatransfer.moc"
