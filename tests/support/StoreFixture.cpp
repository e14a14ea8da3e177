/*
 * Inserts habits, each with one goal, plus diary entries and rewards into the given context, using
 * fixed values. Children go through child<>(), which sets both the habit relation and the habit
 * id. Nothing here saves the context; the caller does that.
 */
#include "StoreFixture.h"

namespace StoreFixture {
Habit* habit(ObjectContext& context, const QString& name, qint16 position)
{
    Habit* habit = context.insert<Habit>();
    habit->setName(name);
    habit->setNamedIcon(QStringLiteral("habit-default"));
    habit->setNamedColor(QStringLiteral("habitColor1"));
    habit->setPosition(position);
    // Fixed UTC dates make the records the same on every run, whatever the clock says.
    habit->setLastUseDateOnCreation(QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC));
    habit->setCounterType(300);
    // Every habit gets a goal of 86400 seconds, one day.
    Goal* goal = child<Goal>(context, habit);
    goal->setName(QStringLiteral("1 Day"));
    goal->setDuration(86400);
    goal->setHexColor(QStringLiteral("FC5C65"));
    return habit;
}

DiaryEntry* diaryEntry(ObjectContext& context, Habit* owner, const QDateTime& date, bool isReset)
{
    DiaryEntry* entry = child<DiaryEntry>(context, owner);
    entry->setDate(date);
    entry->setReset(isReset);
    return entry;
}

Reward* reward(ObjectContext& context, Habit* owner, qint16 position, bool purchased, bool removed)
{
    Reward* reward = child<Reward>(context, owner);
    // Name and price follow the position: position 3 gives "Reward 3" at price 30.
    reward->setName(QStringLiteral("Reward %1").arg(position));
    reward->setPrice(10 * position);
    reward->setPosition(position);
    reward->setPurchased(purchased);
    // The purchase date is set only for a purchased reward; otherwise it keeps whatever insert
    // gave it.
    if (purchased)
        reward->setPurchaseDate(QDateTime(QDate(2026, 2, 1), QTime(12, 0), Qt::UTC));
    reward->setRemoved(removed);
    return reward;
}
} // namespace StoreFixture
