#pragma once

#include "ChangeSet.h"

#include <QList>
#include <QObject>

#include <functional>
#include <vector>

class ObjectContext;

// A position in a results list; there is one section.
struct IndexPath {
    int section = 0;
    int row = -1;
    bool isValid() const { return row >= 0; }
    friend bool operator==(const IndexPath&, const IndexPath&) = default;
};

// A fetched, sorted list of objects that follows its context. After each round of changes
// it reports what happened to the list in applying order: every index refers to the list as
// it stands after the changes reported before it (deletes, then moves, then inserts, and
// last the updates at their final rows).
class ResultsController : public QObject {
    Q_OBJECT
public:
    enum class ChangeType { Insert = 1, Delete = 2, Move = 3, Update = 4 };
    Q_ENUM(ChangeType)

    using Source = std::function<std::vector<ManagedObject*>()>;
    using Less = std::function<bool(const ManagedObject*, const ManagedObject*)>;

    ResultsController(ObjectContext& context, EntityKind entity, Source source, Less less,
                      QString failurePrefix, QObject* parent = nullptr);

    // Fetches; on failure logs the line and keeps an empty list.
    bool performFetch();
    const QList<ManagedObject*>& fetchedObjects() const { return m_objects; }
    template <class T> T* object(int row) const { return static_cast<T*>(m_objects.value(row)); }
    int count() const { return int(m_objects.size()); }
    IndexPath indexPath(const ManagedObject* object) const;

signals:
    void willChangeContent();
    void didChangeObject(ManagedObject* object, IndexPath indexPath,
                         ResultsController::ChangeType type, IndexPath newIndexPath);
    void didChangeContent();

private:
    void contextDidChange(const ChangeSet& changes);
    QList<ManagedObject*> currentList() const;

    ObjectContext& m_context;
    EntityKind m_entity;
    Source m_source;
    Less m_less;
    QString m_failurePrefix;
    QList<ManagedObject*> m_objects;
};
