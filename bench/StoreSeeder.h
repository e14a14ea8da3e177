#pragma once

#include <QDateTime>

// Fills the current store (CoreDataStack's) as a returning user's: habits with the default
// goal ladder, reasons and affirmations, and a long diary each with every 25th entry a
// relapse; and settles the preferences of someone who has used the app for a while.
class StoreSeeder {
public:
    static void seed(int habits, int entriesPerHabit, const QDateTime& now);
    static void settlePreferences();
};
