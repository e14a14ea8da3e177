// The widget's habit query and configuration, its read-only view of the store, its autostart
// entry, and the widget program following the app's saves from another process.
#include "ChangeHabitIntent.h"
#include "CoreDataStack.h"
#include "HabitQuery.h"
#include "ObjectContext.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"
#include "WidgetAutostart.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <sqlite3.h>
#include <sys/stat.h>

namespace {
QList<Habit*> makeHabits(const QStringList& names)
{
    ObjectContext& context = CoreDataStack::shared().context();
    QList<Habit*> habits;
    // The list shows the highest position first: the first name ends at the top.
    qint16 position = qint16(names.size());
    for (const QString& name : names)
        habits << StoreFixture::habit(context, name, position--);
    CoreDataStack::shared().saveContext();
    return habits;
}

QStringList names(const QList<HabitEntity>& entities)
{
    QStringList result;
    for (const HabitEntity& entity : entities)
        result << entity.name;
    return result;
}

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Opens the store the way the widget program does.
void readAsWidget()
{
    CoreDataStack::setReadOnly(true);
}
} // namespace

class WidgetTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { CoreDataStack::setReadOnly(false); }

    void queryWithoutHabits()
    {
        TestEnvironment environment;
        const HabitQuery query;
        QVERIFY(query.suggestedEntities().isEmpty());
        QVERIFY(query.results().isEmpty());
        QVERIFY(!query.defaultResult());
        QVERIFY(!ChangeHabitIntent().resolvedHabit());
    }

    void queryFollowsListOrder_data()
    {
        QTest::addColumn<QList<int>>("asked");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("reverse order answered in list order") << QList<int>{2, 0} << QStringList{"Smoking", "Sugar"};
        QTest::newRow("one") << QList<int>{1} << QStringList{"Coffee"};
        QTest::newRow("unknown id") << QList<int>{-1} << QStringList{};
        QTest::newRow("nothing asked") << QList<int>{} << QStringList{};
    }

    void queryFollowsListOrder()
    {
        QFETCH(QList<int>, asked);
        QFETCH(QStringList, expected);
        TestEnvironment environment;
        const QList<Habit*> habits = makeHabits({"Smoking", "Coffee", "Sugar"});
        QList<QUuid> ids;
        for (int index : asked)
            ids << (index < 0 ? QUuid::createUuid() : habits.at(index)->id());

        const HabitQuery query;
        QCOMPARE(names(query.entities(ids)), expected);
        QCOMPARE(names(query.suggestedEntities()), (QStringList{"Smoking", "Coffee", "Sugar"}));
        QCOMPARE(query.defaultResult()->name, QStringLiteral("Smoking"));
        QCOMPARE(query.defaultResult()->id, habits.first()->id());
    }

    void intentFallsBackToDefault()
    {
        TestEnvironment environment;
        const QList<Habit*> habits = makeHabits({"Smoking", "Coffee"});
        ChangeHabitIntent intent;
        intent.habit = HabitEntity{habits.at(1)->id(), {}};
        QCOMPARE(intent.resolvedHabit()->name, QStringLiteral("Coffee"));

        CoreDataStack::shared().context().deleteObject(habits.at(1));
        CoreDataStack::shared().saveContext();
        QCOMPARE(intent.resolvedHabit()->name, QStringLiteral("Smoking"));
    }

    void readOnlyStoreIsNeverWritten()
    {
        TestEnvironment environment;
        makeHabits({"Smoking"});
        CoreDataStack::reopen();
        const QString store = environment.storePath();
        // Everything checkpointed, so the file itself holds the state.
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(store).constData(), &db), SQLITE_OK);
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        const QByteArray before = fileHash(store);

        readAsWidget();
        ObjectContext& context = CoreDataStack::shared().context();
        QString name;
        context.readConsistently([&] {
            name = HabitQuery().defaultResult()->name;
            // The app saves while the widget is in the middle of its read: nothing waits.
            QCOMPARE(sqlite3_exec(db, "UPDATE Habit SET name = 'Renamed'", nullptr, nullptr, nullptr),
                     SQLITE_OK);
        });
        QCOMPARE(name, QStringLiteral("Smoking"));
        Error error;
        context.insert<Reason>();
        QVERIFY(!context.save(&error));
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "UPDATE Habit SET name = 'Smoking'", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        QCOMPARE(fileHash(store), before);
        CoreDataStack::reopen();
        QCOMPARE(HabitQuery().defaultResult()->name, QStringLiteral("Smoking"));
        sqlite3_close(db);
    }

    void readOnlyWaitsForTheApp_data()
    {
        QTest::addColumn<bool>("storeExists");
        QTest::newRow("not created yet") << false;
        QTest::newRow("older version, not migrated yet") << true;
    }

    void readOnlyWaitsForTheApp()
    {
        QFETCH(bool, storeExists);
        TestEnvironment environment;
        const QString store = environment.storePath();
        if (storeExists) {
            makeHabits({"Smoking"});
            CoreDataStack::reopen();
            sqlite3* db = nullptr;
            sqlite3_open(QFile::encodeName(store).constData(), &db);
            sqlite3_exec(db, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }
        readAsWidget();
        QVERIFY(HabitQuery().suggestedEntities().isEmpty());
        QCOMPARE(QFile::exists(store), storeExists);
    }

    void autostartEntry_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain") << "/usr/bin/brevant-widget" << "\"/usr/bin/brevant-widget\"";
        QTest::newRow("space") << "/opt/my apps/brevant-widget" << "\"/opt/my apps/brevant-widget\"";
        // Escaped for the Exec line, then once more for the entry's string value.
        QTest::newRow("reserved") << "/tmp/a\"b$c`d\\e" << "\"/tmp/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e\"";
    }

    void autostartEntry()
    {
        QFETCH(QString, executable);
        QFETCH(QString, quoted);
        TestEnvironment environment;
        const QUuid id = QUuid::createUuid();
        // With nothing masked: the folder made here and the entry are the user's alone.
        const mode_t oldMask = ::umask(0);
        const bool installed = WidgetAutostart::install(id, executable);
        ::umask(oldMask);
        QVERIFY(installed);
        const QString path = WidgetAutostart::entryPath(id);
        struct stat info = {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
        QVERIFY(::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &info) == 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
        QVERIFY(path.startsWith(environment.configHome() + QStringLiteral("/autostart/")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString entry = QString::fromUtf8(file.readAll());
        QVERIFY2(entry.contains(QStringLiteral("\nExec=") + quoted + QStringLiteral(" --widget-id ") +
                                id.toString(QUuid::WithoutBraces) + QLatin1Char('\n')),
                 qPrintable(entry));
        WidgetAutostart::remove(id);
        QVERIFY(!QFile::exists(path));
    }

    // The widget program beside an app that keeps saving: every state it shows is one the app
    // saved whole (the name and the reset written together), and each shows within a second.
    void widgetFollowsSavesOfTheApp()
    {
        TestEnvironment environment;
        Habit* habit = makeHabits({"v0"}).constFirst();
        const QDateTime base(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);

        QProcess widget;
        widget.setProgram(QStringLiteral(BREVANT_WIDGET_EXECUTABLE));
        widget.setArguments({QStringLiteral("--widget-id"), QUuid::createUuid().toString(QUuid::WithoutBraces),
                             QStringLiteral("--dump-state"), QStringLiteral("-platform"),
                             QStringLiteral("offscreen")});
        widget.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        widget.start();
        QVERIFY(widget.waitForStarted());
        QString last;
        const auto readStates = [&] {
            while (widget.canReadLine()) {
                const QString line = QString::fromUtf8(widget.readLine()).trimmed();
                if (!line.startsWith(QStringLiteral("state ")))
                    continue;
                last = line.mid(6);
                const QStringList parts = last.split(QLatin1Char('|'));
                QCOMPARE(parts.size(), 2);
                const int n = parts.at(0).mid(1).toInt();
                const qint64 expectedStart = n == 0 ? habit->lastUseDateOnCreation().toSecsSinceEpoch()
                                                    : base.addSecs(n).toSecsSinceEpoch();
                QCOMPARE(parts.at(1).toLongLong(), expectedStart);
            }
        };
        connect(&widget, &QProcess::readyReadStandardOutput, this, readStates);
        QTRY_COMPARE_WITH_TIMEOUT(last, QStringLiteral("v0|%1").arg(habit->lastUseDateOnCreation().toSecsSinceEpoch()), 10000);

        ObjectContext& context = CoreDataStack::shared().context();
        for (int n = 1; n <= 8; ++n) {
            habit->setName(QStringLiteral("v%1").arg(n));
            StoreFixture::diaryEntry(context, habit, base.addSecs(n), true);
            CoreDataStack::shared().saveContext();
            const QString expected = QStringLiteral("v%1|%2").arg(n).arg(base.addSecs(n).toSecsSinceEpoch());
            QTRY_COMPARE_WITH_TIMEOUT(last, expected, 1000);
        }
        widget.kill();
        widget.waitForFinished();
    }
};

QTEST_MAIN(WidgetTest)
#include "tst_widget.moc"
