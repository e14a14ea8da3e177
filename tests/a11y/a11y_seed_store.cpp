// Fills a fresh data and config directory for the screen-reader test: one habit, "Smoking",
// last used 2 days 4 hours ago, with its goal ladder; onboarding done and hints seen, so the
// app opens on the habit list with the quote of the day above the card. With "locked", the
// privacy lock is on, so the app opens under its cover.
//
//   a11y_seed_store <data home> <config home> [locked]
#include "CoreDataStack.h"
#include "Goal.h"
#include "Habit.h"
#include "HabitCreation.h"
#include "HabitTemplate.h"
#include "Localization.h"
#include "ObjectContext.h"
#include "Preferences.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

int main(int argc, char** argv)
{
    const bool locked = argc == 4 && qstrcmp(argv[3], "locked") == 0;
    if (argc != 3 && !locked) {
        std::fprintf(stderr, "usage: %s <data home> <config home> [locked]\n", argv[0]);
        return 2;
    }
    qputenv("XDG_DATA_HOME", argv[1]);
    qputenv("XDG_CONFIG_HOME", argv[2]);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brevant"));
    Localization::configure(QLocale(QStringLiteral("en_US")));

    ObjectContext& context = CoreDataStack::shared().context();
    const HabitTemplate smoking(Predefined::smoking);
    Habit* habit = context.insert<Habit>();
    habit->setName(QStringLiteral("Smoking"));
    habit->setNamedIcon(smoking.icon);
    habit->setNamedColor(QStringLiteral("habitColor1"));
    habit->setPosition(1);
    habit->setCounterType(300);
    habit->setLastUseDateOnCreation(
        QDateTime::currentDateTimeUtc().addSecs(-(2 * 86400 + 4 * 3600 + 5 * 60)));
    for (auto* goal : HabitCreation::createDefaultGoals(habit->id(), context))
        goal->setHabit(habit);
    bool saved = false;
    CoreDataStack::shared().saveContext([&](bool ok) { saved = ok; });
    if (!saved) {
        std::fprintf(stderr, "the seeded store could not be saved\n");
        return 1;
    }
    Preferences::setOnboardingShown(true);
    Preferences::setNotificationPermissionRequested(true);
    Preferences::setDidUserDiscoverHabitOverviewScreen(true);
    Preferences::setFirstQuoteWasShown(true);
    Preferences::setHasUserRatedApp(true);
    Preferences::setPassCodeEnabled(locked);
    CoreDataStack::resetSharedForTesting();
    return 0;
}
