#pragma once

#include <QUuid>

// The seven kinds of stored objects.
enum class EntityKind { Habit, Goal, Reward, Investment, Reason, Affirmation, DiaryEntry };
inline constexpr int entityKindCount = 7;

// Identifies a stored object across contexts: its entity and its id.
struct ObjectId {
    EntityKind entity = EntityKind::Habit;
    QUuid id;

    bool isNull() const { return id.isNull(); }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};
