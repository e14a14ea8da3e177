#include "CrashReporter.h"
#include "NotificationRequest.h"
#include "PreferenceStore.h"
#include "Preferences.h"
#include "TestEnvironment.h"
#include "UserNotificationCenter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

namespace {
// Each value names one file under test and selects the matching branch in every helper below.
enum class Target { standard, suite, notifications };

// Gives the file the app reads and writes for a target. The trailing empty return is reached only
// for a value outside the enum.
QString pathOf(Target target)
{
    switch (target) {
    case Target::standard: return PreferenceStore::standard().filePath();
    case Target::suite: return PreferenceStore::suite().filePath();
    case Target::notifications: return UserNotificationCenter::stateFilePath();
    }
    return {};
}

// A change the app makes on its own at launch or on the user's behalf, and whether it stuck.
void writeThroughApp(Target target)
{
    // Each branch stores a value that changeStuck looks for: 7, true, or the identifier "goal-1".
    // The notifications branch syncs so that the request reaches the file inside this call.
    switch (target) {
    case Target::standard: Preferences::setAppOpenCount(7); break;
    case Target::suite: Preferences::setPassCodeEnabled(true); break;
    case Target::notifications: {
        NotificationRequest request;
        request.identifier = QStringLiteral("goal-1");
        request.fireDate = QDateTime::currentDateTimeUtc().addDays(1);
        UserNotificationCenter::current().add(request);
        UserNotificationCenter::current().sync();
        break;
    }
    }
}

// For notifications this looks for "goal-1" among the pending requests rather than counting them,
// so requests kept from the damaged file do not affect the result.
bool changeStuck(Target target)
{
    switch (target) {
    case Target::standard: return Preferences::appOpenCount() == 7;
    case Target::suite: return Preferences::isPassCodeEnabled();
    case Target::notifications: {
        const auto pending = UserNotificationCenter::current().pendingNotificationRequests();
        return std::any_of(pending.cbegin(), pending.cend(), [](const NotificationRequest& r) {
            return r.identifier == QLatin1String("goal-1");
        });
    }
    }
    return false;
}

QStringList copiesBeside(const QString& path)
{
    const QFileInfo info(path);
    return info.dir().entryList({info.fileName() + QStringLiteral(".damaged-*")}, QDir::Files);
}

// A missing or unopenable file gives an empty array, so the caller's byte comparison fails instead
// of the test aborting here.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The directory is created first so a fresh environment can be written into. QVERIFY inside this
// helper returns only from the helper; the failure is still recorded for the test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The fixed seed 42 yields the same bytes on every run, so a failing row reproduces exactly.
QByteArray randomBytes(int size)
{
    QRandomGenerator generator(42);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}
} // namespace

// Lets Target travel through QVariant, which QTest data columns and QFETCH need.
Q_DECLARE_METATYPE(Target)

// The three preference files: whatever the app does with one it cannot keep whole, the bytes
// the user had survive beside it.
class TestDamagedFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private slots:
    // A new environment for every test function and data row; cleanup destroys it, so files left
    // by one row never reach the next.
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void damagedFileIsCopiedBeforeRewrite_data()
    {
        QTest::addColumn<Target>("target");
        QTest::addColumn<QByteArray>("bytes");
        // The same 600 random bytes are reused for all three targets.
        const QByteArray random = randomBytes(600);
        const QByteArray badVariant("[General]\nfirstLaunchDate=@Variant(\\0\\0\\0\\x10garbage)\n"
                                    "userBirthDate=@Variant(\\xff\\xff)\n");
        // A section header with no closing bracket and an unterminated quoted value, followed by
        // 64 zero bytes.
        const QByteArray unreadable = QByteArray("[General\nisOnboardingShown=\"\\x") + QByteArray(64, '\0');
        QTest::newRow("standard: random bytes") << Target::standard << random;
        QTest::newRow("standard: broken stored dates") << Target::standard << badVariant;
        // Sections are parsed on first use: a bad line inside one must count as damage too.
        QTest::newRow("standard: bad line inside a section")
            << Target::standard
            << QByteArray("[General]\nappOpenCount=4\nfirstLaun0\\0\\x10\\0%\\x8c@\\x1)\n"
                          "summaryTitle=\"Mein \\xdc\\x62\\x65rblick = \xdc\"alles\\\"\"\n");
        QTest::newRow("suite: random bytes") << Target::suite << random;
        QTest::newRow("suite: unreadable") << Target::suite << unreadable;
        QTest::newRow("suite: broken stored dates") << Target::suite << badVariant;
        QTest::newRow("notifications: random bytes") << Target::notifications << random;
        // Valid JSON whose top level is an array where an object is expected.
        QTest::newRow("notifications: not an object") << Target::notifications << QByteArray("[1, 2]");
        QTest::newRow("notifications: wrong types")
            << Target::notifications
            << QByteArray(R"({"authorization": 3, "pending": {"a": 1}, "wakeUnit": []})");
        // One valid and one invalid request: after recovery the test expects 2 pending requests,
        // "kept" plus the "goal-1" added by writeThroughApp.
        QTest::newRow("notifications: one bad request")
            << Target::notifications
            << QByteArray(R"({"authorization": "authorized", "pending": [)"
                          R"({"identifier": "kept", "fireDate": 4102444800000},)"
                          R"({"identifier": 5, "fireDate": "soon"}]})");
        // A number no date can hold must not reach the conversion to milliseconds.
        QTest::newRow("notifications: a date past any calendar")
            << Target::notifications
            << QByteArray(R"({"authorization": "authorized", "pending": [)"
                          R"({"identifier": "kept", "fireDate": 4102444800000},)"
                          R"({"identifier": "far", "fireDate": 2.0444e33}]})");
    }

    // The relaunch comes before the bytes are written and the crash log is cleared after, so the
    // copy and log line checked below can come only from the single write through the app.
    void damagedFileIsCopiedBeforeRewrite()
    {
        QFETCH(Target, target);
        QFETCH(QByteArray, bytes);
        const QString path = pathOf(target);
        TestEnvironment::relaunch();
        writeFile(path, bytes);
        CrashReporter::clearRecent();

        writeThroughApp(target);
        // The write held, and says so.
        QVERIFY(PreferenceStore::standard().sync());
        // Both stores must sync successfully whichever file was damaged, so damage in one never
        // blocks the other.
        QVERIFY(PreferenceStore::suite().sync());

        const QStringList copies = copiesBeside(path);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(readAll(QFileInfo(path).dir().filePath(copies.constFirst())), bytes);
        // The mask 0x0077 covers the group and other permission bits, so the result must be empty.
        QCOMPARE(QFileInfo(QFileInfo(path).dir().filePath(copies.constFirst())).permissions() & 0x0077,
                 QFile::Permissions());
        // The log line must carry the copy's file name.
        QVERIFY(CrashReporter::recentLines().join(u'\n').contains(copies.constFirst()));

        // The file is clean again: the change stuck and the next write copies nothing more.
        TestEnvironment::relaunch();
        QVERIFY(changeStuck(target));
        writeThroughApp(target);
        // Still one copy after the second write, so the rewritten file is no longer treated as
        // damaged.
        QCOMPARE(copiesBeside(path).size(), 1);
        // What could be read is kept.
        if (QTest::currentDataTag() == QLatin1String("notifications: one bad request"))
            QCOMPARE(UserNotificationCenter::current().pendingNotificationRequests().size(), 2);
    }

    void cleanFilesAreNotCopied_data()
    {
        QTest::addColumn<Target>("target");
        QTest::newRow("standard") << Target::standard;
        QTest::newRow("suite") << Target::suite;
        QTest::newRow("notifications") << Target::notifications;
    }

    // Dates and a title containing quotes, an equals sign, a comma and brackets are stored, then
    // read and rewritten over two relaunches with a different rater date each time. This exercises
    // the stored format's escaping without any of it counting as damage.
    void cleanFilesAreNotCopied()
    {
        QFETCH(Target, target);
        writeThroughApp(target);
        Preferences::setFirstLaunchDate(QDateTime(QDate(2026, 1, 2), QTime(3, 4), Qt::UTC));
        Preferences::setUserBirthDate(QDateTime(QDate(1990, 5, 6), QTime(0, 0), Qt::UTC));
        Preferences::setSummaryTitle(QStringLiteral("Mein Überblick = \"alles\", [ja]"));
        for (int launch = 0; launch < 2; ++launch) {
            TestEnvironment::relaunch();
            writeThroughApp(target);
            Preferences::setRaterLaterDate(QDateTime(QDate(2026, 7, 1 + launch), QTime(8, 0), Qt::UTC));
        }
        QVERIFY(copiesBeside(pathOf(target)).isEmpty());
        QVERIFY(changeStuck(target));
    }
};

// A core application is enough here; nothing in these tests needs a GUI.
QTEST_GUILESS_MAIN(TestDamagedFiles)
#include "tst_damagedfiles.moc"
