/*
 * Each data row builds a used app, damages one of its files in one way, relaunches and starts the
 * app with root's permission bypass dropped, then checks what the store dialog shows, whether a
 * save succeeds, and that the start deleted nothing. useTheApp writes the baseline, damage applies
 * one Damage kind and returns the file it touched, and checksums taken before and after the start
 * are compared file by file. The env member holds one row's TestEnvironment. cleanup gives the
 * container back its write permission, which the read-only row removed, before releasing it.
 */
#include "AppDelegate.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "Localization.h"
#include "NotificationStateFile.h"
#include "PreferenceStore.h"
#include "Preferences.h"
#include "QmlModules.h"
#include "QuickTestSupport.h"
#include "SceneDelegate.h"
#include "StoreFixture.h"
#include "StoreProbe.h"
#include "TestEnvironment.h"
#include "UserNotificationCenter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTest>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <sqlite3.h>

using namespace StoreFixture;

namespace {
// One way of damaging the app's files: the first ten change the store's bytes or modes or the
// container's mode, and the last three damage the two preference files and the notification state
// file.
enum class Damage {
    randomBytes,
    truncatedStore,
    flippedHeader,
    flippedSchemaPage,
    flippedTablePage,
    foreignDatabase,
    newerSchema,
    emptyStore,
    readOnlyStore,
    readOnlyContainer,
    damagedStandard,
    damagedSuite,
    damagedNotifications,
};

// Root reads and writes whatever the modes say; without these capabilities the modes bind.
// Threads take the capabilities of the thread that starts them, so this comes before the app.
class ModesBind {
  public:
    // Acts only when running as root and capget succeeds. Version 3 capabilities span two data
    // words, and both DAC capabilities have numbers below 32, so clearing them from word 0's
    // effective set is enough.
    ModesBind()
    {
        if (::geteuid() != 0 || ::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_changed = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    // Restores the saved set only when the constructor's capset succeeded, so a non-root run
    // changes nothing.
    ~ModesBind()
    {
        if (m_changed)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    // A copy would restore the saved capabilities a second time from its own destructor.
    ModesBind(const ModesBind&) = delete;
    ModesBind& operator=(const ModesBind&) = delete;

  private:
    // A pid of 0 in the header means the calling thread.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_changed = false;
};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The fixed seed makes every run write the same bytes. The store row passes the store's size, so
// the file keeps its length and only its content is garbage.
QByteArray randomBytes(int size)
{
    QRandomGenerator generator(7);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// Opens the file with SQLite directly rather than through the app. A failing statement aborts the
// whole test run with SQLite's message.
void execSql(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("%s", sqlite3_errmsg(db));
    sqlite3_close(db);
}

// Every file under the directories, by path, with its checksum.
QHash<QString, QByteArray> checksums(const QStringList& dirs)
{
    QHash<QString, QByteArray> sums;
    for (const QString& dir : dirs) {
        QDirIterator files(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            sums.insert(path, StoreProbe::fileHash(path));
        }
    }
    return sums;
}

bool copyKeptBeside(const QString& path, const QByteArray& sum)
{
    const QFileInfo info(path);
    const QStringList copies =
        info.dir().entryList({info.fileName() + QStringLiteral(".damaged-*")}, QDir::Files);
    return std::any_of(copies.cbegin(), copies.cend(), [&](const QString& copy) {
        return StoreProbe::fileHash(info.dir().filePath(copy)) == sum;
    });
}
} // namespace

Q_DECLARE_METATYPE(Damage)

// The app started on damaged and foreign files: it starts, says so where it cannot go on,
// never deletes or overwrites what it could not read (it keeps a copy where it rewrites), and
// keeps working for everything else.
class TestDamagedStart : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    // A store with records, both preference files and a pending notification, as a used app
    // leaves them.
    QUuid useTheApp()
    {
        ObjectContext& context = CoreDataStack::shared().context();
        Habit* h = habit(context, QStringLiteral("Sugar"), 1);
        // Three hundred notes spread the records over several pages, so halving the file cuts away
        // records and page 2 exists for the table-page row.
        for (int day = 0; day < 300; ++day)
            diaryEntry(context, h, QDateTime(QDate(2025, 1, 1).addDays(day), QTime(9, 0), Qt::UTC))
                ->setNote(QStringLiteral("A long enough note for several pages, day %1").arg(day));
        const QUuid id = h->id();
        CoreDataStack::shared().saveContext();
        Preferences::setAppOpenCount(4);
        Preferences::setSummaryTitle(QStringLiteral("Mine"));
        NotificationRequest request;
        request.identifier = QStringLiteral("goal-1");
        request.fireDate = QDateTime::currentDateTimeUtc().addDays(3);
        // A pending request, synced to disk, gives the notification state file content for the
        // damagedNotifications row to cut.
        UserNotificationCenter::current().add(request);
        UserNotificationCenter::current().sync();
        TestEnvironment::relaunch();
        return id;
    }

    // Reads the page size from the store itself, since the byte to flip sits at the start of the
    // second page.
    static int pageSize(const QString& store)
    {
        return StoreProbe(store).column("PRAGMA page_size").value(0).toInt();
    }

    // Damages the file and returns its path.
    QString damage(Damage kind)
    {
        const QString store = env->storePath();
        QByteArray bytes = readAll(store);
        switch (kind) {
        case Damage::randomBytes:
            writeAll(store, randomBytes(bytes.size()));
            return store;
        case Damage::truncatedStore:
            writeAll(store, bytes.left(bytes.size() / 2));
            return store;
        case Damage::flippedHeader:
            // Byte 0 lies in the fixed header string that SQLite checks when it opens a file.
            bytes[0] = char(bytes[0] ^ 0xff);
            writeAll(store, bytes);
            return store;
        case Damage::flippedSchemaPage:
            // Byte 100 is the first byte after SQLite's 100-byte file header, so it lies in page
            // 1's b-tree header, where the schema table lives.
            bytes[100] = char(bytes[100] ^ 0x55);
            writeAll(store, bytes);
            return store;
        case Damage::flippedTablePage: {
            // Offset page_size is the first byte of page 2, for example bytes[4096] with 4096-byte
            // pages. The schema stays readable, which is why this row expects the store to open.
            const int size = pageSize(store);
            bytes[size] = char(bytes[size] ^ 0x55);
            writeAll(store, bytes);
            return store;
        }
        case Damage::foreignDatabase:
            // The file is removed first, so SQLite creates a new database of its own rather than
            // adding a table to the app's store.
            QFile::remove(store);
            execSql(store, "PRAGMA journal_mode = WAL; CREATE TABLE notes (body TEXT); "
                           "INSERT INTO notes VALUES ('mine')");
            return store;
        case Damage::newerSchema:
            execSql(store, "PRAGMA user_version = 99");
            return store;
        case Damage::emptyStore:
            // A zero-length file, which the table treats as a store with nothing to lose.
            writeAll(store, {});
            return store;
        case Damage::readOnlyStore:
            ::chmod(QFile::encodeName(store).constData(), 0400);
            return store;
        case Damage::readOnlyContainer:
            ::chmod(QFile::encodeName(env->containerPath()).constData(), 0500);
            return store;
        case Damage::damagedStandard: {
            const QString path = PreferenceStore::standard().filePath();
            // Keeps the existing settings and appends malformed lines and 64 random bytes after
            // them.
            writeAll(path, readAll(path) + "\n[General\nbroken=@Variant(\\xff\n" + randomBytes(64));
            return path;
        }
        case Damage::damagedSuite: {
            const QString path = PreferenceStore::suite().filePath();
            writeAll(path, randomBytes(300));
            return path;
        }
        case Damage::damagedNotifications: {
            const QString path = NotificationStateFile::path();
            // Keeps the first half of the file's bytes.
            writeAll(path, readAll(path).left(readAll(path).size() / 2));
            return path;
        }
        }
        // Reached only for a value outside the enumerators.
        return {};
    }

  private slots:
    void initTestCase()
    {
        QmlModules::import();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        // Warnings are collected from here on, so each row can require that the damaged start
        // logged none.
        QuickTestSupport::collectWarnings();
    }

    void cleanup()
    {
        // Gives back the write permission that the read-only container row removed, before the
        // environment is released.
        if (env)
            ::chmod(QFile::encodeName(env->containerPath()).constData(), 0700);
        env.reset();
    }

    // storeOpens is the expected negation of storeFailedToLoad. savesWork is the expected result
    // that saveContext reports to its callback.
    void appStartsOnDamagedFiles_data()
    {
        QTest::addColumn<Damage>("kind");
        QTest::addColumn<bool>("storeOpens");
        QTest::addColumn<bool>("savesWork");
        QTest::newRow("store: random bytes") << Damage::randomBytes << false << false;
        QTest::newRow("store: truncated") << Damage::truncatedStore << false << false;
        QTest::newRow("store: flipped header byte") << Damage::flippedHeader << false << false;
        QTest::newRow("store: flipped byte in the schema page")
            << Damage::flippedSchemaPage << false << false;
        // Found only when the habits are read: the store dialog shows then, and saves fail.
        QTest::newRow("store: flipped byte in a table page")
            << Damage::flippedTablePage << true << false;
        QTest::newRow("store: another program's database")
            << Damage::foreignDatabase << false << false;
        QTest::newRow("store: newer schema version") << Damage::newerSchema << false << false;
        // Nothing to lose: a kill right after the file was made leaves it so.
        QTest::newRow("store: empty file") << Damage::emptyStore << true << true;
        QTest::newRow("store: read-only file") << Damage::readOnlyStore << false << false;
        QTest::newRow("container: read-only") << Damage::readOnlyContainer << false << false;
        QTest::newRow("preferences: standard damaged") << Damage::damagedStandard << true << true;
        QTest::newRow("preferences: suite damaged") << Damage::damagedSuite << true << true;
        QTest::newRow("notifications.json damaged") << Damage::damagedNotifications << true << true;
    }

    void appStartsOnDamagedFiles()
    {
        QFETCH(Damage, kind);
        QFETCH(bool, storeOpens);
        QFETCH(bool, savesWork);
        env = std::make_unique<TestEnvironment>();
        Localization::configure(QLocale(QStringLiteral("en_US")));
        const QUuid id = useTheApp();
        const QString damaged = damage(kind);
        // The container and the standard preference file's folder, whose files are hashed before
        // and after the start.
        const QStringList dirs = {env->containerPath(),
                                  QFileInfo(PreferenceStore::standard().filePath()).absolutePath()};
        TestEnvironment::relaunch();
        // Taken after the damage and a relaunch, so the comparison covers only what the damaged
        // start itself does.
        const QHash<QString, QByteArray> before = checksums(dirs);
        // Empty when the damaged path was not among the hashed files.
        const QByteArray damagedSum = before.value(damaged);
        // An empty store does not count as damaged. So for emptyStore (storeOpens true) the dialog
        // must stay hidden, while flippedTablePage (storeDamaged true, storeOpens true) must show
        // it.
        const bool storeDamaged = damaged == env->storePath() && kind != Damage::emptyStore;
        QuickTestSupport::clearWarnings();
        CrashReporter::clearRecent();

        {
            // Scoped to the app's lifetime. Its destructor gives the capabilities back before the
            // files are hashed again.
            const ModesBind modes;
            // The app starts, and says so when it cannot open the store.
            AppDelegate app;
            QVERIFY(app.didFinishLaunching());
            SceneDelegate scene;
            scene.willConnect();
            QVERIFY(scene.window());
            auto* dialog = scene.window()->findChild<QObject*>(QStringLiteral("storeErrorDialog"));
            QVERIFY(dialog);
            // Lets queued events run, so the dialog's visibility reflects the start.
            QCoreApplication::processEvents();
            QCOMPARE(dialog->property("visible").toBool(), storeDamaged || !storeOpens);
            QCOMPARE(CoreDataStack::shared().storeFailedToLoad(), !storeOpens);

            // It keeps working for what it can: the store where it opened, else a save fails
            // and is reported; the preferences where their files are writable.
            Habit* added = habit(CoreDataStack::shared().context(), QStringLiteral("New"), 2);
            // A save that never calls back leaves nullopt, which fails the comparison with either
            // expected value.
            std::optional<bool> saved;
            CoreDataStack::shared().saveContext([&](bool ok) { saved = ok; });
            QCOMPARE(saved, std::optional<bool>(savesWork));
            if (savesWork)
                QVERIFY(Habit::getHabit(added->id()));
            // The empty store never held the first habit, so only the other rows that save look it
            // up.
            if (savesWork && kind != Damage::emptyStore)
                QVERIFY(Habit::getHabit(id));
            Preferences::setPassCodeEnabled(true);
            // The suite's file must still sync everywhere except in the read-only container.
            QCOMPARE(PreferenceStore::suite().sync(), kind != Damage::readOnlyContainer);
            // Shuts the notification center and relaunches inside the block, so everything the app
            // writes reaches disk before the capabilities return.
            UserNotificationCenter::shutdown();
            TestEnvironment::relaunch();
        }
        // Any warning the app logged during the damaged start fails the row, and the message lists
        // the warnings.
        QVERIFY2(QuickTestSupport::warnings().isEmpty(),
                 qPrintable(QuickTestSupport::warnings().join(u'\n')));

        // Nothing was deleted, the damaged file is unchanged or kept beside, and a store that
        // could not be opened is exactly as it was.
        const QHash<QString, QByteArray> after = checksums(dirs);
        // A file present before the start must still exist after it, whatever its content.
        for (auto file = before.cbegin(); file != before.cend(); ++file)
            QVERIFY2(after.contains(file.key()),
                     qPrintable(file.key() + QStringLiteral(" was deleted")));
        // Applies when the damaged file existed and its bytes changed. The empty store is excepted
        // because the app may fill it.
        if (!damagedSum.isEmpty() && after.value(damaged) != damagedSum &&
            kind != Damage::emptyStore) {
            // A rewritten file must not be a store that failed to open, and its old bytes must
            // survive in a .damaged- copy beside it.
            QVERIFY2(!storeDamaged, "a store that could not be opened was written");
            QVERIFY2(copyKeptBeside(damaged, damagedSum), "rewritten without keeping a copy");
        }
        // When saves fail, the store's bytes stay identical and no write-ahead log appears that
        // was not already there.
        if (!savesWork) {
            QCOMPARE(after.value(env->storePath()), before.value(env->storePath()));
            QVERIFY(!after.contains(env->storePath() + QStringLiteral("-wal")) ||
                    before.contains(env->storePath() + QStringLiteral("-wal")));
        }
    }
};

// The full application main, because the scene builds a QQuickWindow.
QTEST_MAIN(TestDamagedStart)
#include "tst_damagedstart.moc"
