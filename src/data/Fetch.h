#pragma once

#include "Error.h"
#include "ManagedObject.h"
#include "ResultsController.h"

#include <QList>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

class ObjectContext;

// Shared steps of the entity fetch operations: the failure report and the list orders.
class Fetch {
public:
    // False when the context cannot fetch objects of the entity (they are loaded here when
    // they are not yet); then "<prefix><description>, <user info>" is logged and the error
    // recorded.
    static bool available(ObjectContext& context, EntityKind kind, const QString& failurePrefix);
    // The same check without a report, for operations that fall back to a default.
    static bool availableQuietly(ObjectContext& context, EntityKind kind);
    static void reportFailure(const QString& failurePrefix, const Error& error);
    // "<prefix><full error>", the form the count operations log.
    static void reportCountFailure(const QString& prefix, const Error& error);

    // Sorted copies. Equal keys fall back to the id, so an order never flickers.
    template <class T, class Key>
    static QList<T*> sorted(const std::vector<T*>& objects, Key key, bool descending)
    {
        QList<T*> result(objects.cbegin(), objects.cend());
        std::sort(result.begin(), result.end(), [&](const T* a, const T* b) {
            const auto ka = key(a), kb = key(b);
            if (ka != kb)
                return descending ? kb < ka : ka < kb;
            return a->id() < b->id();
        });
        return result;
    }
    template <class T> static QList<T*> byPosition(const std::vector<T*>& objects, bool descending)
    {
        return sorted(objects, [](const T* o) { return o->position(); }, descending);
    }
    template <class T, class Predicate>
    static std::vector<T*> filtered(const std::vector<T*>& objects, Predicate keep)
    {
        std::vector<T*> result;
        std::copy_if(objects.cbegin(), objects.cend(), std::back_inserter(result), keep);
        return result;
    }
    // A fetched results list over `source`, ordered by position.
    template <class T>
    static std::unique_ptr<ResultsController>
    resultsByPosition(ObjectContext& context, std::function<std::vector<T*>()> source,
                      bool descending, const QString& failurePrefix)
    {
        auto controller = std::make_unique<ResultsController>(
            context, T::kind,
            [source] {
                const std::vector<T*> found = source();
                return std::vector<ManagedObject*>(found.cbegin(), found.cend());
            },
            [descending](const ManagedObject* a, const ManagedObject* b) {
                const auto pa = static_cast<const T*>(a)->position();
                const auto pb = static_cast<const T*>(b)->position();
                return descending ? pb < pa : pa < pb;
            },
            failurePrefix);
        controller->performFetch();
        return controller;
    }
    // The highest position + 1 (1 for none), so a new object is never tied with one already
    // at the end of its list, whatever was deleted before it; held at the type's top.
    template <class Range> static qint16 nextPosition(const Range& objects)
    {
        int highest = 0;
        for (const auto* object : objects)
            highest = std::max(highest, int(object->position()));
        return qint16(std::min(highest + 1, int(std::numeric_limits<qint16>::max())));
    }
};
