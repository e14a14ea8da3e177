// Fills a fresh data and config directory for the screen-reader test: one habit, "Smoking",
// last used 2 days 4 hours ago, with its goal ladder; onboarding done and hints seen, so the
// app opens on the habit list with the quote of the day above the card. With "locked", the
// privacy lock is on, so the app opens under its cover. With "full", the habit also costs
// money and time every day and has diary notes, a reward, an investment, a reason and an
// affirmation, so no list of its screens is empty.
//
//   a11y_seed_store <data home> <config home> [locked | full]
#include "Affirmation.h"
#include "CoreDataStack.h"
#include "DiaryEntry.h"
#include "Goal.h"
#include "Habit.h"
#include "HabitCreation.h"
#include "HabitTemplate.h"
#include "Investment.h"
#include "Localization.h"
#include "ObjectContext.h"
#include "Preferences.h"
#include "Reason.h"
#include "Reward.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

namespace {
template <class Child> Child* addTo(Habit* habit, ObjectContext& context)
{
    Child* child = context.insert<Child>();
    child->setHabit(habit);
    child->setHabitId(habit->id());
    return child;
}

// What the user would have written in two days; the texts are the user's own, not the app's.
void addEverything(Habit* habit, ObjectContext& context)
{
    habit->setDailySpentMoney(6.5);
    habit->setDailySpentTime(1800);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const char* const notes[] = {"Craving after dinner, went for a walk instead.",
                                 "Slept well. Feeling proud today!", "Coffee without a cigarette."};
    int hoursAgo = 2;
    for (const char* note : notes) {
        auto* entry = addTo<DiaryEntry>(habit, context);
        entry->setDate(now.addSecs(-hoursAgo * 3600));
        entry->setNote(QString::fromUtf8(note));
        hoursAgo += 20;
    }
    // More than two days save: the reward is out of reach for now.
    auto* reward = addTo<Reward>(habit, context);
    reward->setName(QStringLiteral("New running shoes"));
    reward->setPrice(120);
    reward->setPosition(1);
    auto* investment = addTo<Investment>(habit, context);
    investment->setName(QStringLiteral("Guitar lessons"));
    investment->setTimeInvested(3600);
    investment->setPosition(1);
    auto* reason = addTo<Reason>(habit, context);
    reason->setText(QStringLiteral("Breathe freely when running"));
    reason->setPosition(1);
    auto* affirmation = addTo<Affirmation>(habit, context);
    affirmation->setText(QStringLiteral("I am stronger than my cravings."));
    affirmation->setPosition(1);
}
} // namespace

int main(int argc, char** argv)
{
    const bool locked = argc == 4 && qstrcmp(argv[3], "locked") == 0;
    const bool full = argc == 4 && qstrcmp(argv[3], "full") == 0;
    if (argc != 3 && !locked && !full) {
        std::fprintf(stderr, "usage: %s <data home> <config home> [locked | full]\n", argv[0]);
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
    if (full)
        addEverything(habit, context);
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
