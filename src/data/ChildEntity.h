/*
 * Shared base for entities owned by one habit, parameterised on the derived type so that it can
 * put itself in the habit's typed list of children. m_linked records whether this object is in
 * that list at the moment. attach and detach are the only places that change it, and each change
 * notifies the habit through childDidChange with Derived::kind. setHabit and restoreSnapshot
 * detach before the relationship changes and attach after, so the object moves from the old
 * habit's list to the new one's.
 */
#pragma once

#include "Entity.h"
#include "Habit.h"
#include "SqliteStatement.h"

#include <algorithm>

// An entity that belongs to one habit: keeps the relationship `habit`, the copy of the
// owner's id in `habitId`, and the habit's to-many list in step with both.
template <class Derived, class Values> class ChildEntity : public Entity<Values> {
public:
    Habit* habit() const { return this->m_v.habit; }
    void setHabit(Habit* habit)
    {
        // Same habit: no change notice and no change to either list.
        if (this->m_v.habit == habit)
            return;
        // Called before anything moves, while m_v.habit still names the old owner.
        this->willChange();
        detach();
        this->m_v.habit = habit;
        attach();
    }
    QUuid habitId() const { return this->m_v.habitId; }
    void setHabitId(const QUuid& id) { this->assign(this->m_v.habitId, id); }

protected:
    ChildEntity(EntityKind entity, ObjectContext* context, const QUuid& id)
        : Entity<Values>(entity, context, id)
    {
    }

    // Columns 1-3 of every child: id, the owning habit, the copy of its id.
    static constexpr int firstOwnColumn = 4;
    void bindIdentity(SqliteStatement& s) const
    {
        s.bind(1, this->id());
        // A child without a habit binds a null id in column 2; column 3 holds the stored copy
        // whatever the relationship is.
        s.bind(2, this->m_v.habit ? this->m_v.habit->id() : QUuid());
        s.bind(3, this->m_v.habitId);
    }
    // The habit pointer is not read from the row; loadOwner sets it.
    void readIdentity(const SqliteStatement& s) { this->m_v.habitId = s.uuid(2); }

    void restoreSnapshot() override
    {
        detach();
        Entity<Values>::restoreSnapshot();
        attach();
    }
    void loadOwner(ManagedObject* habit) override
    {
        this->m_v.habit = static_cast<Habit*>(habit);
        attach();
    }
    void ownerRecordWillChange() override
    {
        if (this->m_v.habit)
            this->m_v.habit->childDidChange(Derived::kind);
    }
    void attach() override
    {
        // Deleted objects and children without a habit stay out of the list; m_linked makes a
        // repeated attach a no-op, so an object is never listed twice by it.
        if (m_linked || this->isDeleted() || !this->m_v.habit)
            return;
        this->m_v.habit->template children<Derived>().push_back(static_cast<Derived*>(this));
        m_linked = true;
        this->m_v.habit->childDidChange(Derived::kind);
    }
    void detach() override
    {
        if (!m_linked)
            return;
        auto& list = this->m_v.habit->template children<Derived>();
        // Erases the single entry that attach added for this object.
        list.erase(std::find(list.begin(), list.end(), static_cast<Derived*>(this)));
        m_linked = false;
        this->m_v.habit->childDidChange(Derived::kind);
    }

private:
    bool m_linked = false;
};
