/*
 * Fetch helpers and row mapping for investments. Each helper works on the shared main context: it
 * checks that the store can be read, then filters the habit's loaded investment list in memory and
 * orders or counts the result. An unreadable store gives an empty list, null, zero or position 1.
 */
#include "Investment.h"

#include "CoreDataStack.h"
#include "Fetch.h"
#include "ObjectContext.h"

namespace {
const QString fetchFailure = QStringLiteral("Error fetching Investments ");

// A null habit yields nothing; with excludeRemoved false every investment passes, removed ones
// included.
std::vector<Investment*> investmentsOf(Habit* habit, bool excludeRemoved)
{
    if (!habit)
        return {};
    return Fetch::filtered(habit->investments(), [excludeRemoved](const Investment* investment) {
        return !excludeRemoved || !investment->isRemoved();
    });
}
} // namespace

QList<Investment*> Investment::fetchInvestments(Habit* habit, bool excludeRemoved)
{
    if (!Fetch::available(CoreDataStack::shared().context(), kind, fetchFailure))
        return {};
    return Fetch::byPosition(investmentsOf(habit, excludeRemoved), false);
}

std::unique_ptr<ResultsController> Investment::investmentsResultsController(Habit* habit,
                                                                            bool excludeRemoved)
{
    return Fetch::resultsByPosition<Investment>(
        CoreDataStack::shared().context(), [habit, excludeRemoved] { return investmentsOf(habit, excludeRemoved); }, false,
        fetchFailure);
}

int Investment::countActiveInvestments(Habit* habit)
{
    Error error;
    // Calls canFetch directly to get the error for the count-specific message; a failed check
    // counts as zero active investments.
    if (!CoreDataStack::shared().context().canFetch(kind, &error)) {
        Fetch::reportCountFailure(QStringLiteral("Failed to fetch count for investments: "),
                                  error);
        return 0;
    }
    return int(investmentsOf(habit, true).size());
}

Investment* Investment::getInvestment(const QUuid& id)
{
    ObjectContext& context = CoreDataStack::shared().context();
    if (!Fetch::available(context, kind, QStringLiteral("Error getting Investment ")))
        return nullptr;
    return context.existing<Investment>(id);
}

qint16 Investment::nextInvestmentPosition(Habit* habit)
{
    if (!Fetch::availableQuietly(CoreDataStack::shared().context(), kind))
        return 1;
    // Positions are taken over all of the habit's investments, removed ones included.
    return Fetch::nextPosition(investmentsOf(habit, false));
}

QList<const char*> Investment::columns()
{
    return {"id", "habit", "habitId", "name", "timeInvested", "position", "isRemoved"};
}

void Investment::bindRow(SqliteStatement& s) const
{
    bindIdentity(s);
    s.bind(4, m_v.name);
    s.bind(5, m_v.timeInvested);
    s.bind(6, int(m_v.position));
    s.bind(7, m_v.isRemoved);
}

void Investment::readRow(const SqliteStatement& s)
{
    readIdentity(s);
    m_v.name = s.text(3);
    m_v.timeInvested = s.real(4);
    m_v.position = qint16(s.integer(5));
    m_v.isRemoved = s.boolean(6);
}
