/*
 * Fills the shared store with generated habits, each with default goals, reasons, affirmations and
 * a diary, then saves everything in one go and stops the process if that fails. settlePreferences
 * separately marks the app's first-run prompts as done. Habits cycle through templates 1 to 25 and
 * colours 1 to 8, take positions from 1 up, and each starts nine days before the one before it.
 */
#include "StoreSeeder.h"

#include "Affirmation.h"
#include "CoreDataStack.h"
#include "DiaryEntry.h"
#include "Goal.h"
#include "Habit.h"
#include "HabitCreation.h"
#include "HabitTemplate.h"
#include "ObjectContext.h"
#include "Preferences.h"
#include "Reason.h"

void StoreSeeder::seed(int habits, int entriesPerHabit, const QDateTime& now)
{
    ObjectContext& context = CoreDataStack::shared().context();
    for (int h = 0; h < habits; ++h) {
        HabitTemplate habitTemplate(Predefined(1 + h % 25));
        Habit* habit = context.insert<Habit>();
        habit->setName(habitTemplate.name);
        habit->setNamedIcon(habitTemplate.icon);
        habit->setNamedColor(QStringLiteral("habitColor%1").arg(1 + h % 8));
        habit->setPosition(qint16(h + 1));
        // Starts from a few hours to months ago, so the cards show every unit of the counter.
        habit->setLastUseDateOnCreation(now.addSecs(-qint64(h) * 9 * 86400 - 3 * 3600));
        habit->setCounterType(qint16(h % 3 == 0 ? 200 : 300));
        // Money cycles 0, 2.5, 5, 7.5 per day and time 0, 600, 1200 seconds, so habit h = 0 spends
        // neither.
        habit->setDailySpentMoney(2.5 * (h % 4));
        habit->setDailySpentTime(600.0 * (h % 3));
        // The creation helpers take only the habit's id, so this sets the habit link on each child
        // they return.
        const auto adopt = [habit](const auto& children) {
            for (auto* child : children)
                child->setHabit(habit);
        };
        adopt(HabitCreation::createDefaultGoals(habit->id(), context));
        adopt(HabitCreation::createReasons(habitTemplate, habit->id(), context));
        adopt(HabitCreation::createDefaultAffirmations(habit->id(), context));
        // The diary of the years before the last use.
        const QDateTime diaryEnd = habit->lastUseDateOnCreation().addSecs(-3600);
        for (int e = 0; e < entriesPerHabit; ++e) {
            auto* entry = context.insert<DiaryEntry>();
            entry->setHabit(habit);
            entry->setHabitId(habit->id());
            // Entries step back five hours each from an hour before the last use, so with 1,000
            // entries the oldest is about 208 days earlier.
            entry->setDate(diaryEnd.addSecs(-qint64(e) * 5 * 3600));
            entry->setNote(
                QStringLiteral("Day %1: a note of an ordinary length about the day.").arg(e));
            // Entry e = 0 is a relapse, so the newest entry of every diary is one.
            const bool relapse = e % 25 == 0;
            entry->setReset(relapse);
            entry->setSpentMoney(relapse ? 4.5 : 0);
            entry->setSpentTime(relapse ? 900 : 0);
        }
    }
    bool saved = false;
    // saved turns true only if the callback reports success before saveContext returns.
    CoreDataStack::shared().saveContext([&](bool ok) { saved = ok; });
    if (!saved)
        qFatal("The seeded store could not be saved");
}

void StoreSeeder::settlePreferences()
{
    // Onboarding done, the list's hints seen, the rating asked for and given.
    Preferences::setOnboardingShown(true);
    Preferences::setNotificationPermissionRequested(true);
    Preferences::setDidUserDiscoverHabitOverviewScreen(true);
    Preferences::setFirstQuoteWasShown(true);
    Preferences::setHasUserRatedApp(true);
    Preferences::setAppOpenCount(40);
}
