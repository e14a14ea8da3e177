#include "CoreDataStack.h"
#include "DiaryEntry.h"
#include "Habit.h"
#include "NotificationStateFile.h"
#include "PreferenceStore.h"
#include "Preferences.h"
#include "StoreFixture.h"
#include "StoreProbe.h"
#include "TestEnvironment.h"
#include "UserNotificationCenter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <unistd.h>

// The app killed at any moment loses nothing it said it saved. A child process saves in a
// loop (diary entries added and removed, a habit edited, both preference files, a pending
// notification) and prints one line per save it was told succeeded; the test kills it with
// SIGKILL at random moments and checks after every kill that the files are whole, hold every
// reported save, and that the app opens on them. BREVANT_KILLS sets the number of kills.

namespace {
// A finished line on stdout is the report: a save cut short by the kill prints nothing.
void report(const QByteArray& line)
{
    const QByteArray whole = line + '\n';
    qint64 written = 0;
    while (written < whole.size()) {
        const ssize_t n =
            ::write(STDOUT_FILENO, whole.constData() + written, size_t(whole.size() - written));
        if (n <= 0)
            return;
        written += n;
    }
}

bool saveMain()
{
    bool saved = false;
    CoreDataStack::shared().saveContext([&](bool ok) { saved = ok; });
    return saved;
}

bool addNotification(int number)
{
    NotificationRequest request;
    request.identifier = QStringLiteral("kill-%1").arg(number);
    request.title = QStringLiteral("Goal %1").arg(number);
    request.fireDate = QDateTime::currentDateTimeUtc().addDays(30);
    std::optional<bool> saved;
    UserNotificationCenter::current().add(request,
                                          [&](std::optional<Error> error) { saved = !error; });
    UserNotificationCenter::current().sync();
    QElapsedTimer waited;
    waited.start();
    while (!saved && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Old requests go, so the file stays small; a removal is not reported.
    UserNotificationCenter::current().removePendingNotificationRequests(
        {QStringLiteral("kill-%1").arg(number - 20)});
    return saved.value_or(false);
}

// The child: saves until it is killed.
int runChild(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brevant"));
    ObjectContext& context = CoreDataStack::shared().context();
    QList<Habit*> habits = Habit::fetchHabits();
    Habit* habit = habits.isEmpty() ? nullptr : habits.constFirst();
    if (!habit) {
        habit = StoreFixture::habit(context, QStringLiteral("edit 0"), 1);
        if (!saveMain())
            return 2;
    }
    // Each run counts on from where the last one left off.
    int number = habit->name().section(u' ', 1).toInt();
    QList<DiaryEntry*> entries = DiaryEntry::fetchDiaryEntries(habit);
    for (;;) {
        ++number;
        DiaryEntry* entry = StoreFixture::diaryEntry(
            context, habit, QDateTime::currentDateTimeUtc(), number % 4 == 0);
        entry->setNote(QStringLiteral("Entry %1 ").arg(number).repeated(1 + number % 7));
        const QByteArray added = entry->id().toByteArray(QUuid::WithoutBraces);
        if (saveMain())
            report("diary " + added);

        habit->setName(QStringLiteral("edit %1").arg(number));
        habit->setDailySpentMoney(number);
        if (saveMain())
            report("habit " + QByteArray::number(number));

        entries = DiaryEntry::fetchDiaryEntries(habit);
        if (number % 3 == 0 && entries.size() > 10) {
            DiaryEntry* oldest = entries.constLast();
            const QByteArray removed = oldest->id().toByteArray(QUuid::WithoutBraces);
            // Said before the save: a kill between its commit and its report leaves the entry
            // gone without a report, which is no loss.
            report("removing " + removed);
            context.deleteObject(oldest);
            if (saveMain())
                report("removed " + removed);
        }

        Preferences::setAppOpenCount(number);
        if (PreferenceStore::standard().sync())
            report("standard " + QByteArray::number(number));
        Preferences::setChartPeriodsMaxRecordsCount(number);
        if (PreferenceStore::suite().sync())
            report("suite " + QByteArray::number(number));
        if (addNotification(number))
            report("notification " + QByteArray::number(number));
    }
}

// What the child reported, all runs together.
struct Reports {
    QSet<QString> diary;
    QSet<QString> removing;
    QSet<QString> removed;
    int habit = 0;
    int standard = 0;
    int suite = 0;
    int notification = 0;
    int saves = 0;

    void read(const QByteArray& output)
    {
        QList<QByteArray> lines = output.split('\n');
        // The last piece has no newline when the kill cut it: it was never reported.
        lines.removeLast();
        for (const QByteArray& line : std::as_const(lines)) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() != 2)
                continue;
            ++saves;
            const QString value = QString::fromLatin1(parts[1]);
            if (parts[0] == "diary") {
                diary.insert(value);
            } else if (parts[0] == "removing") {
                removing.insert(value);
                --saves;
            } else if (parts[0] == "removed") {
                removed.insert(value);
                diary.remove(value);
            } else if (parts[0] == "habit")
                habit = value.toInt();
            else if (parts[0] == "standard")
                standard = value.toInt();
            else if (parts[0] == "suite")
                suite = value.toInt();
            else if (parts[0] == "notification")
                notification = value.toInt();
        }
    }
};

// The value of `key` in an INI file, read as plain text.
int iniNumber(const QString& path, const QString& key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line(QStringLiteral("^%1=(\\d+)$").arg(key),
                                  QRegularExpression::MultilineOption);
    return line.match(QString::fromUtf8(file.readAll())).captured(1).toInt();
}
} // namespace

class TestKillSurvival : public QObject {
    Q_OBJECT

  private slots:
    void killedAtRandomMomentsLosesNothing()
    {
        const int kills = qEnvironmentVariableIntValue("BREVANT_KILLS") > 0
                              ? qEnvironmentVariableIntValue("BREVANT_KILLS")
                              : 12;
        TestEnvironment env;
        const QString store = env.storePath();
        const QString standardIni = PreferenceStore::standard().filePath();
        const QString suiteIni = PreferenceStore::suite().filePath();
        TestEnvironment::relaunch();
        const quint32 seed = qEnvironmentVariableIsSet("BREVANT_KILL_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("BREVANT_KILL_SEED"))
                                 : QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        qInfo("kill test: %d kills, seed %u", kills, seed);

        Reports reports;
        for (int kill = 1; kill <= kills; ++kill) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
            QVERIFY(child.waitForStarted());
            // Most kills land in the middle of the loop, some while the child still starts.
            QTest::qWait(int(random.bounded(kill % 5 == 0 ? 60 : 400)));
            QVERIFY2(child.state() == QProcess::Running,
                     qPrintable(QStringLiteral("the child ended by itself (kill %1)").arg(kill)));
            child.kill();
            QVERIFY(child.waitForFinished());
            reports.read(child.readAllStandardOutput());

            // The store is whole and holds every save that was reported.
            {
                StoreProbe probe(store);
                if (!reports.diary.isEmpty() || reports.habit > 0) {
                    QCOMPARE(probe.integrityCheck(), QStringLiteral("ok"));
                    const QStringList idList = probe.column("SELECT id FROM DiaryEntry");
                    const QSet<QString> ids(idList.cbegin(), idList.cend());
                    for (const QString& id : std::as_const(reports.diary))
                        QVERIFY2(
                            ids.contains(id) || reports.removing.contains(id),
                            qPrintable(
                                QStringLiteral("kill %1 lost diary entry %2").arg(kill).arg(id)));
                    for (const QString& id : std::as_const(reports.removed))
                        QVERIFY2(!ids.contains(id),
                                 qPrintable(
                                     QStringLiteral("kill %1 brought back %2").arg(kill).arg(id)));
                    const QStringList names = probe.column("SELECT name FROM Habit");
                    QCOMPARE(names.size(), 1);
                    QVERIFY(names.constFirst().section(u' ', 1).toInt() >= reports.habit);
                }
            }
            // Both preference files parse and hold at least what was reported.
            QVERIFY(iniNumber(standardIni, QStringLiteral("appOpenCount")) >= reports.standard);
            QVERIFY(iniNumber(suiteIni, QStringLiteral("chartPeriodsMaxRecordsCount")) >=
                    reports.suite);
            // notifications.json parses whole and holds the last reported request.
            if (reports.notification > 0) {
                QFile file(NotificationStateFile::path());
                QVERIFY(file.open(QIODevice::ReadOnly));
                QJsonParseError error;
                const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &error);
                QCOMPARE(error.error, QJsonParseError::NoError);
                QStringList pending;
                for (const QJsonValue& request :
                     json.object().value(QStringLiteral("pending")).toArray())
                    pending << request.toObject().value(QStringLiteral("identifier")).toString();
                QVERIFY(pending.contains(QStringLiteral("kill-%1").arg(reports.notification)));
            }
            // And the app opens on what is left.
            TestEnvironment::relaunch();
            QVERIFY(!CoreDataStack::shared().storeFailedToLoad());
            QVERIFY(PreferenceStore::standard().isUsable());
            QVERIFY(PreferenceStore::suite().isUsable());
            QVERIFY(!NotificationStateFile::read().damaged);
            if (reports.habit > 0) {
                const QList<Habit*> habits = Habit::fetchHabits();
                QCOMPARE(habits.size(), 1);
                QCOMPARE(DiaryEntry::fetchDiaryEntries(habits.constFirst()).size(),
                         StoreProbe(store).column("SELECT id FROM DiaryEntry").size());
            }
            QCOMPARE(Preferences::appOpenCount(),
                     iniNumber(standardIni, QStringLiteral("appOpenCount")));
            TestEnvironment::relaunch();
        }
        QVERIFY2(reports.saves > kills, "the child hardly saved anything");
        qInfo("kills survived: %d, saves reported: %d, saves lost: 0", kills, reports.saves);
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestKillSurvival test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killsurvival.moc"
