/*
 * Answers queries about a habit's reasons through the shared context: a list sorted by position, a
 * results controller, a lookup by id, and a count. Each query first asks `Fetch` whether reasons
 * can be fetched at all, and returns an empty answer when they cannot. The row functions map a
 * reason to and from the store's columns.
 */
#include "Reason.h"

#include "CoreDataStack.h"
#include "Fetch.h"
#include "ObjectContext.h"

namespace {
const QString fetchFailure = QStringLiteral("Error fetching reasons ");

// A null habit is treated as one with no reasons.
std::vector<Reason*> reasonsOf(Habit* habit)
{
    return habit ? habit->reasons() : std::vector<Reason*>();
}
} // namespace

QList<Reason*> Reason::fetchReasons(Habit* habit)
{
    // When reasons cannot be fetched, the result is empty rather than partial.
    if (!Fetch::available(CoreDataStack::shared().context(), kind, fetchFailure))
        return {};
    return Fetch::byPosition(reasonsOf(habit), false);
}

std::unique_ptr<ResultsController> Reason::reasonsResultsController(Habit* habit)
{
    // The lambda captures `habit` and reads its reasons again each time the controller asks.
    return Fetch::resultsByPosition<Reason>(
        CoreDataStack::shared().context(), [habit] { return reasonsOf(habit); }, false,
        fetchFailure);
}

Reason* Reason::getReason(const QUuid& id)
{
    ObjectContext& context = CoreDataStack::shared().context();
    if (!Fetch::available(context, kind, QStringLiteral("Error getting reason ")))
        return nullptr;
    return context.existing<Reason>(id);
}

qint16 Reason::countReasons(Habit* habit)
{
    // This count uses the quiet check and gives 0 when the store is unavailable.
    if (!Fetch::availableQuietly(CoreDataStack::shared().context(), kind))
        return 0;
    return qint16(reasonsOf(habit).size());
}

QList<const char*> Reason::columns()
{
    return {"id", "habit", "habitId", "text", "position"};
}

// Bound parameters count from 1 after the identity columns, so text is parameter 4 and position is
// parameter 5.
void Reason::bindRow(SqliteStatement& s) const
{
    bindIdentity(s);
    s.bind(4, m_v.text);
    s.bind(5, int(m_v.position));
}

// Result columns count from 0, so the same text and position read back as columns 3 and 4.
void Reason::readRow(const SqliteStatement& s)
{
    readIdentity(s);
    m_v.text = s.text(3);
    m_v.position = qint16(s.integer(4));
}
