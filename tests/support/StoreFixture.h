#pragma once

#include "Affirmation.h"
#include "DiaryEntry.h"
#include "Goal.h"
#include "Habit.h"
#include "Investment.h"
#include "ObjectContext.h"
#include "Reason.h"
#include "Reward.h"

// Builders for records in a context, filled the way the app fills them.
namespace StoreFixture {
Habit* habit(ObjectContext& context, const QString& name, qint16 position);

template <class T> T* child(ObjectContext& context, Habit* owner)
{
    T* object = context.insert<T>();
    object->setHabit(owner);
    object->setHabitId(owner->id());
    return object;
}

DiaryEntry* diaryEntry(ObjectContext& context, Habit* owner, const QDateTime& date,
                       bool isReset = false);
Reward* reward(ObjectContext& context, Habit* owner, qint16 position, bool purchased = false,
               bool removed = false);
} // namespace StoreFixture
