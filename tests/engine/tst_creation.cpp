/*
 * Tests habit creation: the template list, each template's icon, spending type and reason keys,
 * and the defaults that `HabitCreation::create` fills and saves. It also covers the DefaultGoal
 * ladder of durations and names, goal names keeping the creation language after a language switch,
 * positions given in creation order, and a full rollback when the store refuses goals. init pins
 * Clock to a fixed noon UTC instant and the language to en_US, so template dates and English texts
 * compare exactly.
 */
#include "Affirmation.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "DefaultGoal.h"
#include "Goal.h"
#include "Habit.h"
#include "HabitCreation.h"
#include "HabitTemplate.h"
#include "Localization.h"
#include "ObjectContext.h"
#include "Reason.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QTest>

#include <sqlite3.h>

class TestCreation : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    // Qt's default locale and the app's Localization are switched together, so created texts and
    // formatted numbers agree.
    static void useLanguage(const char* name)
    {
        QLocale::setDefault(QLocale(QLatin1String(name)));
        Localization::configure(QLocale(QLatin1String(name)));
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        Clock::setNow(QDateTime(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC));
        useLanguage("en_US");
    }
    void cleanup() { env.reset(); }

    void templateList()
    {
        const auto templates = HabitTemplate::templates();
        QCOMPARE(templates.size(), size_t(26));
        QCOMPARE(templates.front()->predefinedHabit, Predefined::custom);
        QCOMPARE(templates.back()->predefinedHabit, Predefined::quarrel);
        for (const auto& t : templates) {
            // A name or reason still starting with the `habit.` key prefix is taken as a key that
            // was not resolved to text.
            QVERIFY2(!t->name.startsWith(QLatin1String("habit.")), qPrintable(t->name));
            for (const QString& reason : t->reasons)
                QVERIFY2(!reason.startsWith(QLatin1String("habit.")), qPrintable(reason));
            // Every template's last-used date is the pinned Clock time from init.
            QCOMPARE(t->lastUsedDate, Clock::now());
        }
    }

    void templates_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("spending");
        QTest::addColumn<QStringList>("reasonKeys");
        QTest::newRow("custom") << int(Predefined::custom) << "habit-default" << 0 << QStringList();
        // Pills have no reason keys of their own and reuse the three drugs keys.
        QTest::newRow("pills share the drugs reasons")
            << int(Predefined::pills) << "habit-pills" << 0
            << QStringList{"habit.reason.drugs.1", "habit.reason.drugs.2", "habit.reason.drugs.3"};
        QTest::newRow("instagram") << int(Predefined::instagram) << "habit-instagram" << 1
            << QStringList{"habit.reason.socialnetworks.1", "habit.reason.socialnetworks.2",
                           "habit.reason.socialnetworks.3"};
        QTest::newRow("gambling has two") << int(Predefined::gambling) << "habit-gambling" << 0
            << QStringList{"habit.reason.gambling.1", "habit.reason.gambling.2"};
    }

    void templates()
    {
        QFETCH(int, kind);
        QFETCH(QString, icon);
        QFETCH(int, spending);
        QFETCH(QStringList, reasonKeys);
        const HabitTemplate t{Predefined(kind)};
        QCOMPARE(t.icon, icon);
        QCOMPARE(int(t.preferredSpendingType), spending);
        QCOMPARE(HabitTemplate::reasonKeys(Predefined(kind)), reasonKeys);
        // The template's reason texts correspond one to one with its keys.
        QCOMPARE(t.reasons.size(), reasonKeys.size());
    }

    void createFillsEveryDefault()
    {
        HabitTemplate t(Predefined::alcohol);
        t.dailySpentMoney = 8.5;
        Habit* habit = HabitCreation::create(&t);
        // No pending changes are left afterwards, so create has already saved everything it made.
        QVERIFY(!CoreDataStack::shared().context().hasChanges());
        QCOMPARE(habit->namedColor(), QStringLiteral("habitColor1"));
        QCOMPARE(habit->namedIcon(), QStringLiteral("habit-alcohol"));
        QCOMPARE(habit->counterType(), qint16(300));
        QCOMPARE(habit->dailySpentMoney(), 8.5);
        QCOMPARE(habit->lastUseDateOnCreation(), t.lastUsedDate);
        // 45 goals are created, one for each ladder step from 0 to 44 named below.
        QCOMPARE(habit->goals().size(), size_t(45));
        QCOMPARE(Reason::fetchReasons(habit).size(), 3);
        // Reasons are numbered from 1, not 0.
        QCOMPARE(Reason::fetchReasons(habit).constFirst()->position(), qint16(1));
        const auto affirmations = Affirmation::fetchAffirmations(habit);
        QCOMPARE(affirmations.size(), 4);
        QCOMPARE(affirmations.constLast()->text(), Localization::text("affirmations.default.1"));
        for (const Goal* goal : habit->goals()) {
            QCOMPARE(goal->habitId(), habit->id());
            QVERIFY(!goal->isPersonal() && !goal->isForceCurrent());
        }
        // Creation leaves a breadcrumb as the newest CrashReporter line.
        QVERIFY(CrashReporter::recentLines().constLast().startsWith(
            QStringLiteral("extension Habit: create() ")));
    }

    void ladderEnds()
    {
        const auto& ladder = DefaultGoal::ladder();
        // Durations are in seconds: 86400 is one day, and 315576000 is 10 × 365.25 × 86400, ten
        // years.
        QCOMPARE(ladder.front().duration, 86400.0);
        QCOMPARE(QLatin1String(ladder.front().hexColor), QLatin1String("FC5C65"));
        QCOMPARE(ladder.back().duration, 315576000.0);
        QCOMPARE(QLatin1String(ladder.back().hexColor), QLatin1String("4B6584"));
        QVERIFY(std::is_sorted(ladder.cbegin(), ladder.cend(),
                               [](auto& a, auto& b) { return a.duration < b.duration; }));
        // Ladder steps map to names as follows: 0 is a day, 6 a week, 10 a month, 16 three months,
        // 28 a year and 44 ten years.
        QCOMPARE(DefaultGoal::name(0), QStringLiteral("1 Day"));
        QCOMPARE(DefaultGoal::name(6), QStringLiteral("1 Week"));
        QCOMPARE(DefaultGoal::name(10), QStringLiteral("1 Month"));
        QCOMPARE(DefaultGoal::name(16), QStringLiteral("3 Months"));
        QCOMPARE(DefaultGoal::name(28), QStringLiteral("1 Year"));
        QCOMPARE(DefaultGoal::name(44), QStringLiteral("10 Years"));
        // Every step reads as its own whole number of its unit.
        QStringList names;
        for (int step = 0; step < DefaultGoal::count; ++step)
            names << DefaultGoal::name(step);
        // No two steps share a name, so the number of distinct names equals `DefaultGoal::count`.
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), DefaultGoal::count);
    }

    void namesStayAfterSwitch_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("habitName");
        QTest::addColumn<QString>("twoWeeks");
        QTest::newRow("German") << QByteArray("de_DE") << "Rauchen" << "2 Wochen";
        // French keeps the number and its unit together with a no-break space.
        QTest::newRow("French") << QByteArray("fr_FR") << "Tabac" << "2\u00A0semaines";
        QTest::newRow("Spanish") << QByteArray("es_ES") << "Tabaco" << "2 semanas";
        QTest::newRow("Italian") << QByteArray("it_IT") << "Fumo" << "2 settimane";
        QTest::newRow("Brazilian Portuguese") << QByteArray("pt_BR") << "Cigarro" << "2 semanas";
    }
    void namesStayAfterSwitch()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, habitName);
        QFETCH(QString, twoWeeks);
        // The habit is created in the row's language, then the language is switched back to
        // English and the app relaunched.
        useLanguage(locale.constData());
        HabitTemplate t(Predefined::smoking);
        const QUuid id = HabitCreation::create(&t)->id();
        useLanguage("en_US");
        TestEnvironment::relaunch();
        Habit* habit = Habit::getHabit(id);
        // Names are stored at creation and not rebuilt in the current language on reading.
        QCOMPARE(habit->name(), habitName);
        QStringList names;
        for (const Goal* goal : habit->goals())
            names << goal->name();
        QVERIFY2(names.contains(twoWeeks), qPrintable(names.join(u',')));
        // The English form must be absent, so no goal was renamed after the switch.
        QVERIFY(!names.contains(QStringLiteral("2 Weeks")));
    }

    void positionsFollowCreation()
    {
        QList<Habit*> habits;
        for (int i = 0; i < 3; ++i) {
            HabitTemplate t(Predefined::sugar);
            habits << HabitCreation::create(&t);
        }
        // Each creation takes the next position, so the third habit gets 3 and, having the highest
        // position, comes first in the fetch.
        QCOMPARE(habits[2]->position(), qint16(3));
        QCOMPARE(Habit::fetchHabits().constFirst(), habits[2]);
    }

    void failedSaveLeavesNothing()
    {
        // A store that refuses new goals makes the whole creation roll back.
        HabitTemplate first(Predefined::coffee);
        HabitCreation::create(&first);
        sqlite3* db = nullptr;
        // The store's SQLite file is opened directly, and a trigger is added that aborts every
        // insert into the Goal table.
        sqlite3_open(QFile::encodeName(env->storePath()).constData(), &db);
        sqlite3_exec(db, "CREATE TRIGGER refuse BEFORE INSERT ON Goal BEGIN SELECT RAISE(ABORT, 'no'); END",
                     nullptr, nullptr, nullptr);
        // The handle is closed before the second creation, so the app's own connection meets the
        // trigger.
        sqlite3_close(db);
        HabitTemplate second(Predefined::soda);
        Habit* refused = HabitCreation::create(&second);
        // The refused habit object is no longer alive after the rollback.
        QVERIFY(!refused->isAlive());
        QCOMPARE(Habit::fetchHabits().size(), 1);
        // Only the first habit's 45 goals remain: none of the second habit's goals survived.
        QCOMPARE(CoreDataStack::shared().context().objects(EntityKind::Goal).size(), size_t(45));
    }
};

QTEST_GUILESS_MAIN(TestCreation)
#include "tst_creation.moc"
