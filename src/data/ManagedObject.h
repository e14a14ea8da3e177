#pragma once

#include "ObjectId.h"

class ObjectContext;
class SqliteStatement;

// Base of every stored object: identity, the owning context and change tracking. Setters of
// the entities report changes here so the context knows what to save or roll back.
class ManagedObject {
public:
    virtual ~ManagedObject() = default;
    ManagedObject(const ManagedObject&) = delete;
    ManagedObject& operator=(const ManagedObject&) = delete;

    EntityKind entity() const { return m_entity; }
    const QUuid& id() const { return m_id; }
    ObjectId objectId() const { return {m_entity, m_id}; }
    ObjectContext* managedObjectContext() const { return m_context; }

    bool isInserted() const { return m_inserted; }
    bool isUpdated() const { return m_updated; }
    bool isDeleted() const { return m_deleted; }
    // False once the object left its context for good (deleted and saved, or an insert rolled back).
    bool isAlive() const { return !m_gone; }

protected:
    ManagedObject(EntityKind entity, ObjectContext* context, const QUuid& id)
        : m_entity(entity), m_id(id), m_context(context)
    {
    }

    // Setters call this before they change a value that differs from the current one.
    void willChange();

    template <class T> void assign(T& field, const T& value)
    {
        if (field == value)
            return;
        willChange();
        field = value;
    }

    // Keeps or restores the last saved values (for rollback).
    virtual void takeSnapshot() = 0;
    virtual void restoreSnapshot() = 0;
    virtual void dropSnapshot() = 0;
    // Links to or unlinks from the owning habit's to-many relationship.
    virtual void attach() {}
    virtual void detach() {}
    // Sets the owning habit while loading from the store (children only).
    virtual void loadOwner(ManagedObject* habit) { (void)habit; }
    // Tells the owning habit (children only) that this record is about to change.
    virtual void ownerRecordWillChange() {}

    // Row mapping: columns in the entity's column order, id first.
    virtual void bindRow(SqliteStatement& statement) const = 0;
    virtual void readRow(const SqliteStatement& statement) = 0;

private:
    friend class ObjectContext;
    friend class EntityStore;

    EntityKind m_entity;
    QUuid m_id;
    ObjectContext* m_context;
    bool m_inserted = false;
    bool m_updated = false;
    bool m_deleted = false;
    bool m_gone = false;
};
