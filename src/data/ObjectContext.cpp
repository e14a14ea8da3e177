/*
 * Owns the objects read from one SQLite database and tracks their changes. Each kind loads lazily
 * on first access, habits before their children so owners can be linked. Inserts, edits and
 * deletes mark objects dirty and gather in a pending change set that one queued call emits as
 * objectsDidChange. save writes the dirty objects through EntityStore and clears their flags,
 * while rollback restores snapshots. The first error judged as store damage is kept and blocks
 * later saves. Reset dates and summaries come from the store while the diary is not in memory,
 * otherwise from the loaded entries.
 */
#include "ObjectContext.h"

#include "Affirmation.h"
#include "DiaryEntry.h"
#include "EntityStore.h"
#include "Goal.h"
#include "Habit.h"
#include "Investment.h"
#include "Reason.h"
#include "Reward.h"
#include "SqliteDatabase.h"
#include "SqliteStatement.h"
#include "StoreHealth.h"

#include <algorithm>

ObjectContext::ObjectContext(std::unique_ptr<SqliteDatabase> db, const Error& unavailable,
                             QObject* parent)
    : QObject(parent), m_db(std::move(db)), m_unavailable(unavailable)
{
}

ObjectContext::~ObjectContext() = default;

ManagedObject* ObjectContext::create(EntityKind kind, const QUuid& id)
{
    ManagedObject* object = nullptr;
    switch (kind) {
    case EntityKind::Habit: object = new Habit(this, id); break;
    case EntityKind::Goal: object = new Goal(this, id); break;
    case EntityKind::Reward: object = new Reward(this, id); break;
    case EntityKind::Investment: object = new Investment(this, id); break;
    case EntityKind::Reason: object = new Reason(this, id); break;
    case EntityKind::Affirmation: object = new Affirmation(this, id); break;
    case EntityKind::DiaryEntry: object = new DiaryEntry(this, id); break;
    }
    // The object is stored and indexed by id here, before any values are read into it.
    m_storage.emplace_back(object);
    m_byId.insert(id, object);
    return object;
}

void ObjectContext::ensureLoaded(EntityKind kind)
{
    if (m_loaded[int(kind)])
        return;
    // Marked before loading, so the recursion for habits cannot loop and a failed load is never
    // retried; the kind then simply stays empty.
    m_loaded[int(kind)] = true;
    if (!m_db || m_loadError)
        return;
    // Children find their habit by id, so habits come first.
    if (kind != EntityKind::Habit)
        ensureLoaded(EntityKind::Habit);
    Error error;
    const bool ok = EntityStore::load(*m_db, kind, [&](const SqliteStatement& row) {
        const QUuid id = row.uuid(0);
        // An object already in memory under this id is kept as it is, so a late load never
        // overwrites edits or inserts.
        if (m_byId.contains(id))
            return;
        ManagedObject* object = create(kind, id);
        object->readRow(row);
        if (kind != EntityKind::Habit) {
            // Column 1 holds the owner's id; a row whose owner is missing or is not a habit is
            // kept without an owner.
            ManagedObject* owner = m_byId.value(row.uuid(1));
            if (owner && owner->entity() == EntityKind::Habit)
                object->loadOwner(owner);
        }
        m_live[int(kind)].push_back(object);
    }, &error);
    if (!ok) {
        m_loadError = error;
        noteFailure(error);
    }
}

void ObjectContext::noteFailure(const Error& error)
{
    // Only the first damage error is kept and signalled; other errors are ignored here.
    if (m_damage || !StoreHealth::isDamage(error))
        return;
    m_damage = error;
    emit storeDamaged(error);
}

bool ObjectContext::canFetch(EntityKind kind, Error* error)
{
    // Loads the kind first, so a load error on this very call is already reported.
    ensureLoaded(kind);
    return canFetch(error);
}

bool ObjectContext::canFetch(Error* error)
{
    if (!m_db) {
        *error = m_unavailable;
        return false;
    }
    if (m_loadError) {
        *error = *m_loadError;
        return false;
    }
    return true;
}

// The store can answer only for a saved habit, with no load error or damage known and the diary
// not loaded.
bool ObjectContext::storeAnswersForDiary(const Habit& habit) const
{
    // Without the diary in memory nothing of it can have changed here, so the store's answer
    // is the context's.
    return !isLoaded(EntityKind::DiaryEntry) && m_db && !m_loadError && !m_damage && !habit.isInserted();
}

QDateTime ObjectContext::latestResetDate(const Habit& habit)
{
    // A habit not saved yet has no diary in the store, and none here while it is not loaded.
    if (!isLoaded(EntityKind::DiaryEntry) && habit.isInserted())
        return {};
    // A habit inserted while the diary is unloaded has returned empty before this point.
    QDateTime date;
    Error error;
    if (storeAnswersForDiary(habit)) {
        if (EntityStore::latestResetDate(*m_db, habit.id(), &date, &error))
            return date;
        // After a failed store query the diary is loaded and answers instead.
        noteFailure(error);
    }
    // Otherwise the diary itself answers.
    return resetSummary(habit).latest;
}

ResetSummary ObjectContext::resetSummary(const Habit& habit)
{
    if (!isLoaded(EntityKind::DiaryEntry) && habit.isInserted())
        return {};
    ResetSummary summary;
    Error error;
    if (storeAnswersForDiary(habit)) {
        if (EntityStore::resetSummary(*m_db, habit.id(), &summary, &error))
            return summary;
        noteFailure(error);
    }
    summary = ResetSummary();
    // For example, resets spending 5 and 3 give spentMoney 8; a reset with an invalid date still
    // adds its spending but never becomes latest.
    for (const DiaryEntry* entry : habit.diaryEntries()) {
        if (!entry->isReset())
            continue;
        const QDateTime& date = entry->date();
        if (date.isValid() && (!summary.latest.isValid() || summary.latest < date))
            summary.latest = date;
        summary.spentMoney += entry->spentMoney();
        summary.spentTime += entry->spentTime();
    }
    return summary;
}

ManagedObject* ObjectContext::insertObject(EntityKind kind)
{
    // Loads the kind's stored rows first, so the live list holds them along with the new object.
    ensureLoaded(kind);
    ManagedObject* object = create(kind, QUuid::createUuid());
    object->m_inserted = true;
    m_live[int(kind)].push_back(object);
    m_dirty.insert(object);
    m_pending.inserted.insert(object);
    schedulePendingChanges();
    return object;
}

void ObjectContext::deleteObject(ManagedObject* object)
{
    if (!object || object->m_deleted || object->m_gone || object->m_context != this)
        return;
    if (object->entity() == EntityKind::Habit) {
        auto* habit = static_cast<Habit*>(object);
        // Each list is copied because deleting a child detaches it from the very list being
        // walked.
        const auto cascade = [this](const auto& children) {
            const auto copy = children;
            for (ManagedObject* child : copy)
                deleteObject(child);
        };
        cascade(habit->goals());
        cascade(habit->rewards());
        cascade(habit->investments());
        cascade(habit->reasons());
        cascade(habit->affirmations());
        cascade(habit->diaryEntries());
    }
    // Unlinked from its habit and the live list at once, so fetches stop returning it before save.
    object->detach();
    unregisterLive(object);
    if (object->m_inserted) {
        // Never stored: it simply disappears.
        discard(object);
        m_dirty.remove(object);
        // If the insert was already announced, observers now hear a deletion; otherwise the two
        // cancel out and nothing is reported.
        if (!m_pending.inserted.remove(object))
            m_pending.deleted.insert(object);
        m_pending.updated.remove(object);
    } else {
        // A stored object stays indexed by id until save, but existingObject already refuses it.
        object->m_deleted = true;
        m_dirty.insert(object);
        m_pending.updated.remove(object);
        m_pending.deleted.insert(object);
    }
    schedulePendingChanges();
}

ManagedObject* ObjectContext::existingObject(const ObjectId& objectId)
{
    ensureLoaded(objectId.entity);
    ManagedObject* object = m_byId.value(objectId.id);
    // Ids share one map across kinds, so the kind is checked too.
    if (!object || object->entity() != objectId.entity || object->m_deleted || object->m_gone)
        return nullptr;
    return object;
}

const std::vector<ManagedObject*>& ObjectContext::objects(EntityKind kind)
{
    ensureLoaded(kind);
    return m_live[int(kind)];
}

void ObjectContext::objectDidChange(ManagedObject* object)
{
    // Dirty even when deleted, so save still sees it.
    m_dirty.insert(object);
    // An insert not reported yet already tells observers everything about the object.
    if (!object->m_deleted && !m_pending.inserted.contains(object))
        m_pending.updated.insert(object);
    schedulePendingChanges();
}

void ObjectContext::registerLive(ManagedObject* object)
{
    m_live[int(object->entity())].push_back(object);
}

void ObjectContext::unregisterLive(ManagedObject* object)
{
    auto& list = m_live[int(object->entity())];
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
}

void ObjectContext::discard(ManagedObject* object)
{
    object->m_gone = true;
    object->m_inserted = object->m_updated = object->m_deleted = false;
    object->dropSnapshot();
    m_byId.remove(object->id());
}

bool ObjectContext::save(Error* error)
{
    processPendingChanges();
    if (!hasChanges())
        return true;
    if (!m_db) {
        *error = m_unavailable;
        return false;
    }
    if (m_damage) {
        *error = *m_damage;
        return false;
    }
    QList<ManagedObject*> inserted, updated, deleted;
    for (ManagedObject* object : std::as_const(m_dirty)) {
        // Deletion wins over the other flags, and an object that is both inserted and updated is
        // written as an insert.
        if (object->m_deleted)
            deleted << object;
        else if (object->m_inserted)
            inserted << object;
        else if (object->m_updated)
            updated << object;
    }
    // Owners before their children, so every reference points at a stored habit.
    const auto byEntity = [](const ManagedObject* a, const ManagedObject* b) {
        return a->entity() < b->entity();
    };
    // Relies on Habit ordering before the child kinds in EntityKind; stable_sort keeps the set
    // order within one kind.
    std::stable_sort(inserted.begin(), inserted.end(), byEntity);
    // On failure every flag and snapshot stays, so a later save retries the same changes.
    if (!EntityStore::write(*m_db, inserted, updated, deleted, error)) {
        noteFailure(*error);
        return false;
    }

    // Saved values become the new baseline: deleted objects leave for good and the rest drop their
    // snapshots.
    for (ManagedObject* object : std::as_const(m_dirty)) {
        if (object->m_deleted) {
            discard(object);
        } else {
            object->m_inserted = object->m_updated = false;
            object->dropSnapshot();
        }
    }
    m_dirty.clear();
    return true;
}

void ObjectContext::rollback()
{
    // Copied and cleared first, because the passes below change the flags the set was built from.
    const QList<ManagedObject*> dirty(m_dirty.cbegin(), m_dirty.cend());
    m_dirty.clear();
    // Values first, so undeleted children link back to the habit they were saved with.
    for (ManagedObject* object : dirty) {
        // An inserted object has no saved values to restore.
        if (object->m_inserted)
            continue;
        if (object->m_updated) {
            object->restoreSnapshot();
            object->m_updated = false;
            m_pending.updated.insert(object);
        }
    }
    for (ManagedObject* object : dirty) {
        // An insert never stored vanishes; if its insertion was already announced, a deletion is
        // reported instead.
        if (object->m_inserted) {
            object->detach();
            unregisterLive(object);
            discard(object);
            m_pending.updated.remove(object);
            if (!m_pending.inserted.remove(object))
                m_pending.deleted.insert(object);
        } else if (object->m_deleted) {
            // An undeleted object is relinked and listed again; if its deletion was already
            // announced it is reported as inserted.
            object->m_deleted = false;
            object->attach();
            registerLive(object);
            m_pending.updated.remove(object);
            if (!m_pending.deleted.remove(object))
                m_pending.inserted.insert(object);
        }
    }
    // Emitted at once rather than queued, so observers see the rollback before this returns.
    processPendingChanges();
}

void ObjectContext::schedulePendingChanges()
{
    // Any number of changes before the event loop runs share one queued call and one
    // objectsDidChange.
    if (m_pendingScheduled)
        return;
    m_pendingScheduled = true;
    QMetaObject::invokeMethod(this, &ObjectContext::processPendingChanges, Qt::QueuedConnection);
}

void ObjectContext::processPendingChanges()
{
    // Cleared first, so a change made by a slot during the emit schedules a new call.
    m_pendingScheduled = false;
    if (m_pending.isEmpty())
        return;
    // m_pending is emptied before the emit, so changes made by slots start a fresh set.
    const ChangeSet changes = std::exchange(m_pending, ChangeSet());
    emit objectsDidChange(changes);
}

void ObjectContext::readConsistently(const std::function<void()>& read)
{
    // Several reads inside one transaction see one state of the database; if BEGIN fails the read
    // still runs, only without that guarantee.
    const bool transaction = m_db && m_db->exec("BEGIN");
    read();
    if (transaction)
        m_db->exec("COMMIT");
}
