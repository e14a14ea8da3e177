/*
 * Walks the list in pairs and stacks each item right after its predecessor, skipping nulls,
 * repeats and items of other parents.
 */
#include "StackOrder.h"

#include <QQuickItem>

void StackOrder::arrange(const QList<QQuickItem*>& items)
{
    for (qsizetype i = 1; i < items.size(); ++i) {
        QQuickItem* before = items.at(i - 1);
        QQuickItem* item = items.at(i);
        if (before && item && before != item && item->parentItem() == before->parentItem())
            item->stackAfter(before);
    }
}
