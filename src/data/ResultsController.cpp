/*
 * Keeps a sorted snapshot of the objects a source function yields. When the context reports
 * changes that touch its entity kind, it turns the difference between the old and new snapshot
 * into a series of per-object signals. performFetch fills the list once. After that,
 * contextDidChange rebuilds it through currentList and emits willChangeContent, then deletes,
 * moves, inserts and updates, then didChangeContent. m_objects is reassigned before every
 * per-object signal, so a listener reading fetchedObjects sees the state that signal's indexes
 * refer to.
 */
#include "ResultsController.h"

#include "Fetch.h"
#include "ObjectContext.h"

#include <algorithm>

ResultsController::ResultsController(ObjectContext& context, EntityKind entity, Source source,
                                     Less less, QString failurePrefix, QObject* parent)
    : QObject(parent),
      m_context(context),
      m_entity(entity),
      m_source(std::move(source)),
      m_less(std::move(less)),
      m_failurePrefix(std::move(failurePrefix))
{
    // The connection exists from construction. A change arriving before performFetch is compared
    // against an empty list and comes out as inserts.
    connect(&context, &ObjectContext::objectsDidChange, this,
            &ResultsController::contextDidChange);
}

bool ResultsController::performFetch()
{
    // The list is emptied rather than left stale when the context cannot fetch this kind.
    if (!Fetch::available(m_context, m_entity, m_failurePrefix)) {
        m_objects.clear();
        return false;
    }
    m_objects = currentList();
    return true;
}

QList<ManagedObject*> ResultsController::currentList() const
{
    const std::vector<ManagedObject*> found = m_source();
    QList<ManagedObject*> list(found.cbegin(), found.cend());
    std::sort(list.begin(), list.end(), [this](const ManagedObject* a, const ManagedObject* b) {
        if (m_less(a, b))
            return true;
        if (m_less(b, a))
            return false;
        // Ties under m_less are broken by id, which makes the order total. Without this, two equal
        // objects could swap between rebuilds and be reported as moves.
        return a->id() < b->id();
    });
    return list;
}

IndexPath ResultsController::indexPath(const ManagedObject* object) const
{
    // Row is -1, an invalid IndexPath, when the object is not listed.
    return {0, int(m_objects.indexOf(object))};
}

void ResultsController::contextDidChange(const ChangeSet& changes)
{
    if (!changes.touches(m_entity))
        return;
    const QList<ManagedObject*> target = currentList();
    const QSet<ManagedObject*> before(m_objects.cbegin(), m_objects.cend());
    const QSet<ManagedObject*> after(target.cbegin(), target.cend());
    // Only objects listed both before and after count as updated; a changed newcomer is reported
    // as an insert instead.
    QList<ManagedObject*> updated;
    for (ManagedObject* object : target)
        if (changes.updated.contains(object) && before.contains(object))
            updated << object;
    // Nothing is emitted when order and membership are unchanged and no listed object was updated.
    if (target == m_objects && updated.isEmpty())
        return;

    emit willChangeContent();
    QList<ManagedObject*> current = m_objects;
    // Deletes go from the bottom so each reported row is still valid in the shrinking list. For
    // example, removing rows 1 and 3 of five reports 3, then 1.
    for (int row = int(current.size()) - 1; row >= 0; --row) {
        ManagedObject* object = current[row];
        if (after.contains(object))
            continue;
        current.removeAt(row);
        m_objects = current;
        emit didChangeObject(object, {0, row}, ChangeType::Delete, {});
    }
    // The survivors in their new order, then the newcomers at their final rows.
    QList<ManagedObject*> survivors;
    for (ManagedObject* object : target)
        if (before.contains(object))
            survivors << object;
    // After the deletes, current holds exactly the survivors, and rows above row are already
    // settled, hence indexOf from row. Example: current [B,A,C] and survivors [A,B,C] give one
    // move of A from 1 to 0.
    for (int row = 0; row < survivors.size(); ++row) {
        if (current[row] == survivors[row])
            continue;
        const int from = int(current.indexOf(survivors[row], row));
        current.move(from, row);
        m_objects = current;
        emit didChangeObject(survivors[row], {0, from}, ChangeType::Move, {0, row});
    }
    // Ascending rows mean every earlier row already holds its final object.
    for (int row = 0; row < target.size(); ++row) {
        if (before.contains(target[row]))
            continue;
        current.insert(row, target[row]);
        m_objects = current;
        emit didChangeObject(target[row], {}, ChangeType::Insert, {0, row});
    }
    // current now equals target, so updates are reported at their final rows.
    m_objects = target;
    for (ManagedObject* object : updated) {
        const IndexPath at = indexPath(object);
        emit didChangeObject(object, at, ChangeType::Update, at);
    }
    emit didChangeContent();
}
