#pragma once

#include "ManagedObject.h"

#include <optional>

// Keeps an entity's values together with the last saved copy, taken on the first change.
template <class Values> class Entity : public ManagedObject {
protected:
    Entity(EntityKind entity, ObjectContext* context, const QUuid& id)
        : ManagedObject(entity, context, id)
    {
    }

    void takeSnapshot() override { m_saved = m_v; }
    void restoreSnapshot() override
    {
        if (m_saved)
            m_v = *m_saved;
        m_saved.reset();
    }
    void dropSnapshot() override { m_saved.reset(); }

    Values m_v;
    std::optional<Values> m_saved;
};
