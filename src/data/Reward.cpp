/*
 * Static queries over a habit's rewards, plus the mapping of a reward's values to and from a table
 * row. Each query first asks the shared context whether rewards can be fetched, then reads the
 * habit's own reward list, dropping removed rewards when asked. bindRow and readRow follow the
 * order of columns(). Bind parameters are 1-based and result columns 0-based, so name is parameter
 * 4 and column 3.
 */
#include "Reward.h"

#include "CoreDataStack.h"
#include "Fetch.h"
#include "ObjectContext.h"

namespace {
const QString fetchFailure = QStringLiteral("Error fetching rewards ");

std::vector<Reward*> rewardsOf(Habit* habit, bool excludeRemoved)
{
    // A null habit is seen as having no rewards.
    if (!habit)
        return {};
    // Everything is kept unless excludeRemoved is set.
    return Fetch::filtered(habit->rewards(), [excludeRemoved](const Reward* reward) {
        return !excludeRemoved || !reward->isRemoved();
    });
}
} // namespace

QList<Reward*> Reward::fetchRewards(Habit* habit, bool excludeRemoved)
{
    if (!Fetch::available(CoreDataStack::shared().context(), kind, fetchFailure))
        return {};
    return Fetch::byPosition(rewardsOf(habit, excludeRemoved), false);
}

std::unique_ptr<ResultsController> Reward::rewardsResultsController(Habit* habit,
                                                                    bool excludeRemoved)
{
    return Fetch::resultsByPosition<Reward>(
        CoreDataStack::shared().context(), [habit, excludeRemoved] { return rewardsOf(habit, excludeRemoved); }, false,
        fetchFailure);
}

int Reward::countActiveRewards(Habit* habit)
{
    Error error;
    if (!CoreDataStack::shared().context().canFetch(kind, &error)) {
        // A count failure is reported with its own message and counts as zero.
        Fetch::reportCountFailure(QStringLiteral("Failed to fetch count for rewards: "), error);
        return 0;
    }
    return int(rewardsOf(habit, true).size());
}

Reward* Reward::getReward(const QUuid& id)
{
    ObjectContext& context = CoreDataStack::shared().context();
    if (!Fetch::available(context, kind, QStringLiteral("Error getting reward ")))
        return nullptr;
    return context.existing<Reward>(id);
}

qint16 Reward::nextRewardPosition(Habit* habit)
{
    // When rewards cannot be fetched, the next position is 1 and nothing is logged.
    if (!Fetch::availableQuietly(CoreDataStack::shared().context(), kind))
        return 1;
    return Fetch::nextPosition(rewardsOf(habit, false));
}

QList<const char*> Reward::columns()
{
    return {"id", "habit", "habitId", "name", "price", "position", "isPurchased", "purchaseDate", "isRemoved"};
}

void Reward::bindRow(SqliteStatement& s) const
{
    // Parameters 1 to 3, the id, habit and habitId columns, are left to bindIdentity.
    bindIdentity(s);
    s.bind(4, m_v.name);
    s.bind(5, m_v.price);
    s.bind(6, int(m_v.position));
    s.bind(7, m_v.isPurchased);
    s.bind(8, m_v.purchaseDate);
    s.bind(9, m_v.isRemoved);
}

void Reward::readRow(const SqliteStatement& s)
{
    readIdentity(s);
    m_v.name = s.text(3);
    m_v.price = s.real(4);
    // Stored as a plain integer and narrowed back to qint16.
    m_v.position = qint16(s.integer(5));
    m_v.isPurchased = s.boolean(6);
    m_v.purchaseDate = s.date(7);
    m_v.isRemoved = s.boolean(8);
}
