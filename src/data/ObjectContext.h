#pragma once

#include "ChangeSet.h"
#include "Error.h"
#include "ManagedObject.h"
#include "ResetSummary.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Habit;
class SqliteDatabase;

// A scratchpad of stored objects over one connection to the store. Objects are loaded per
// entity on first use (only the entities asked for) and kept unique by id; inserts, changes
// and deletes stay here until save() writes them in one transaction, and rollback() returns
// to the last saved state. Fetches work on these objects, so they see unsaved changes.
class ObjectContext : public QObject {
    Q_OBJECT
public:
    // A context over an open connection, or (db null) over a store that could not be opened:
    // then every fetch and save fails with `unavailable`.
    ObjectContext(std::unique_ptr<SqliteDatabase> db, const Error& unavailable,
                  QObject* parent = nullptr);
    ~ObjectContext() override;

    template <class T> T* insert() { return static_cast<T*>(insertObject(T::kind)); }
    ManagedObject* insertObject(EntityKind kind);
    // Deletes the object; a habit takes its children with it.
    void deleteObject(ManagedObject* object);

    // The live (not deleted) object with that identifier, or null.
    ManagedObject* existingObject(const ObjectId& objectId);
    template <class T> T* existing(const QUuid& id)
    {
        return static_cast<T*>(existingObject({T::kind, id}));
    }
    // Every live object of the entity, in no particular order.
    const std::vector<ManagedObject*>& objects(EntityKind kind);
    template <class T> std::vector<T*> all()
    {
        const auto& list = objects(T::kind);
        std::vector<T*> result;
        result.reserve(list.size());
        for (ManagedObject* object : list)
            result.push_back(static_cast<T*>(object));
        return result;
    }

    // False (with the reason) when the store behind this context is not available or the
    // objects of the entity could not be loaded; loads them when they are not yet.
    bool canFetch(EntityKind kind, Error* error);
    // The same for what is loaded so far, loading nothing.
    bool canFetch(Error* error);
    bool hasChanges() const { return !m_dirty.isEmpty(); }
    // Once a read or a write found the file damaged, every later save fails with that error.
    bool save(Error* error);
    void rollback();

    // Reports the changes made since the last report; runs by itself once control returns
    // to the event loop, and before every save and after every rollback.
    void processPendingChanges();

    // Runs `read` in one read transaction, so everything it loads comes from the same saved
    // state of the store, even while another process saves.
    void readConsistently(const std::function<void()>& read);

    // Makes sure the objects of the entity are in memory (a habit's relationships ask this).
    void ensureLoaded(EntityKind kind);
    bool isLoaded(EntityKind kind) const { return m_loaded[int(kind)]; }

    // The habit's reset entries, as the context holds them: the latest one's date, or all of
    // them summed up. While the diary is not in memory the store answers from its index of
    // resets, so a long diary is never read for them; the habit keeps the answers.
    QDateTime latestResetDate(const Habit& habit);
    ResetSummary resetSummary(const Habit& habit);

signals:
    void objectsDidChange(const ChangeSet& changes);
    // A read or a write failed because the store's file is damaged.
    void storeDamaged(const Error& error);

private:
    friend class ManagedObject;
    void objectDidChange(ManagedObject* object);
    ManagedObject* create(EntityKind kind, const QUuid& id);
    void registerLive(ManagedObject* object);
    void unregisterLive(ManagedObject* object);
    void discard(ManagedObject* object);
    void schedulePendingChanges();
    bool storeAnswersForDiary(const Habit& habit) const;
    void noteFailure(const Error& error);

    std::unique_ptr<SqliteDatabase> m_db;
    Error m_unavailable;
    std::optional<Error> m_loadError;
    std::optional<Error> m_damage;
    std::vector<std::unique_ptr<ManagedObject>> m_storage;
    QHash<QUuid, ManagedObject*> m_byId;
    std::array<std::vector<ManagedObject*>, entityKindCount> m_live;
    std::array<bool, entityKindCount> m_loaded{};
    QSet<ManagedObject*> m_dirty;
    ChangeSet m_pending;
    bool m_pendingScheduled = false;
};
