#include "Reason.h"

#include "CoreDataStack.h"
#include "Fetch.h"
#include "ObjectContext.h"
#include "ResultsController.h"

namespace {
const QString fetchFailure = QStringLiteral("Error fetching reasons ");

std::vector<Reason*> reasonsOf(Habit* habit)
{
    return habit ? habit->reasons() : std::vector<Reason*>();
}
} // namespace

QList<Reason*> Reason::fetchReasons(Habit* habit)
{
    if (!Fetch::available(CoreDataStack::shared().context(), fetchFailure))
        return {};
    return Fetch::byPosition(reasonsOf(habit), false);
}

std::unique_ptr<ResultsController> Reason::reasonsResultsController(Habit* habit)
{
    auto controller = std::make_unique<ResultsController>(
        CoreDataStack::shared().context(), kind,
        [habit] {
            const auto reasons = reasonsOf(habit);
            return std::vector<ManagedObject*>(reasons.cbegin(), reasons.cend());
        },
        [](const ManagedObject* a, const ManagedObject* b) {
            return static_cast<const Reason*>(a)->position() <
                   static_cast<const Reason*>(b)->position();
        },
        fetchFailure);
    controller->performFetch();
    return controller;
}

Reason* Reason::getReason(const QUuid& id)
{
    ObjectContext& context = CoreDataStack::shared().context();
    if (!Fetch::available(context, QStringLiteral("Error getting reason ")))
        return nullptr;
    return context.existing<Reason>(id);
}

qint16 Reason::countReasons(Habit* habit)
{
    Error error;
    if (!CoreDataStack::shared().context().canFetch(&error))
        return 0;
    return qint16(reasonsOf(habit).size());
}

QList<const char*> Reason::columns()
{
    return {"id", "habit", "habitId", "text", "position"};
}

void Reason::bindRow(SqliteStatement& s) const
{
    bindIdentity(s);
    s.bind(4, m_v.text);
    s.bind(5, int(m_v.position));
}

void Reason::readRow(const SqliteStatement& s)
{
    readIdentity(s);
    m_v.text = s.text(3);
    m_v.position = qint16(s.integer(4));
}
