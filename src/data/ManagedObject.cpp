/*
 * Marks an object changed, snapshotting its saved values first, then notifies its owner and
 * context.
 */
#include "ManagedObject.h"

#include "ObjectContext.h"

void ManagedObject::willChange()
{
    if (!m_inserted && !m_updated)
        takeSnapshot();
    if (!m_inserted)
        m_updated = true;
    ownerRecordWillChange();
    if (m_context)
        m_context->objectDidChange(this);
}
