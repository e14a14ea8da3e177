#pragma once

#include "ManagedObject.h"

#include <QMetaType>
#include <QSet>

// What one round of changes in a context did: the objects inserted, updated and deleted.
struct ChangeSet {
    QSet<ManagedObject*> inserted;
    QSet<ManagedObject*> updated;
    QSet<ManagedObject*> deleted;

    bool isEmpty() const { return inserted.isEmpty() && updated.isEmpty() && deleted.isEmpty(); }
    bool touches(EntityKind kind) const
    {
        for (const auto* set : {&inserted, &updated, &deleted})
            for (const ManagedObject* object : *set)
                if (object->entity() == kind)
                    return true;
        return false;
    }
};

Q_DECLARE_METATYPE(ChangeSet)
