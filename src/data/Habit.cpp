/*
 * Implements a habit's lazy access to its children and the values derived from them. Each
 * relationship getter first asks the owning context to load that child kind, then returns the list
 * children link themselves into. The latest reset date, the reset summary and the duration-sorted
 * goals are computed on demand and kept in mutable members until childDidChange drops them. Static
 * helpers fetch habits through the shared stack, and bindRow and readRow map a habit to its own
 * row.
 */
#include "Habit.h"

#include "Affirmation.h"
#include "CoreDataStack.h"
#include "DiaryEntry.h"
#include "Fetch.h"
#include "Goal.h"
#include "Investment.h"
#include "ObjectContext.h"
#include "Reason.h"
#include "ResultsController.h"
#include "Reward.h"
#include "SqliteStatement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
const QString fetchFailure = QStringLiteral("Error fetching habits ");
} // namespace

// The context loads each kind at most once, so after the first call a getter costs one flag check;
// without a context the list is returned as it stands.
template <class T> const std::vector<T*>& Habit::loaded(const std::vector<T*>& list) const
{
    if (ObjectContext* context = managedObjectContext())
        context->ensureLoaded(T::kind);
    return list;
}

const std::vector<Goal*>& Habit::goals() const { return loaded(m_goals); }
const std::vector<Reward*>& Habit::rewards() const { return loaded(m_rewards); }
const std::vector<Investment*>& Habit::investments() const { return loaded(m_investments); }
const std::vector<Reason*>& Habit::reasons() const { return loaded(m_reasons); }
const std::vector<Affirmation*>& Habit::affirmations() const { return loaded(m_affirmations); }
const std::vector<DiaryEntry*>& Habit::diaryEntries() const { return loaded(m_diaryEntries); }

QDateTime Habit::latestResetDate() const
{
    // A cached summary already holds the latest date, so it is reused instead of asking again;
    // childDidChange clears both caches together.
    if (m_resetSummary)
        return m_resetSummary->latest;
    // The answer is asked for once and kept, an invalid date included; a habit without a context
    // caches an invalid date.
    if (!m_latestReset) {
        ObjectContext* context = managedObjectContext();
        m_latestReset = context ? context->latestResetDate(*this) : QDateTime();
    }
    return *m_latestReset;
}

const ResetSummary& Habit::resetSummary() const
{
    // Built once and kept until a diary entry changes; without a context it is an empty,
    // default-constructed summary.
    if (!m_resetSummary) {
        ObjectContext* context = managedObjectContext();
        m_resetSummary = context ? context->resetSummary(*this) : ResetSummary();
    }
    return *m_resetSummary;
}

const std::vector<Goal*>& Habit::goalsByDuration() const
{
    if (!m_goalsSorted) {
        const auto& list = goals();
        // Sorting a copy leaves the relationship list itself in its own order.
        m_goalsByDuration.assign(list.cbegin(), list.cend());
        // A damaged duration (not a number) sorts last instead of breaking the order.
        const auto key = [](const Goal* goal) {
            const double duration = goal->duration();
            return std::isnan(duration) ? std::numeric_limits<double>::infinity() : duration;
        };
        std::sort(m_goalsByDuration.begin(), m_goalsByDuration.end(),
                  [&key](const Goal* a, const Goal* b) {
                      const double ka = key(a), kb = key(b);
                      // Ties go by id so the order is the same on every call: two 7-day goals
                      // order by id, and a NaN duration counts as infinity and so sorts after a
                      // 30-day goal.
                      return ka != kb ? ka < kb : a->id() < b->id();
                  });
        // Stays valid until a goal joins, leaves or changes, which childDidChange reports.
        m_goalsSorted = true;
    }
    return m_goalsByDuration;
}

// Diary entries feed both reset caches and goals feed the sorted list; changes to any other kind
// keep every cache.
void Habit::childDidChange(EntityKind kind)
{
    if (kind == EntityKind::DiaryEntry) {
        m_latestReset.reset();
        m_resetSummary.reset();
    }
    else if (kind == EntityKind::Goal)
        m_goalsSorted = false;
}

Habit* Habit::getHabit(const QUuid& id)
{
    ObjectContext& context = CoreDataStack::shared().context();
    // Null both when the store can't be read and when no live habit has this id.
    if (!Fetch::available(context, kind, QStringLiteral("Error getting habit ")))
        return nullptr;
    return context.existing<Habit>(id);
}

QList<Habit*> Habit::fetchHabits(bool inBackground)
{
    CoreDataStack& stack = CoreDataStack::shared();
    ObjectContext& context = inBackground ? stack.backgroundContext() : stack.context();
    if (!Fetch::available(context, kind, fetchFailure))
        return {};
    // An unreadable store gives an empty list instead of habits.
    return Fetch::byPosition(context.all<Habit>(), true);
}

std::unique_ptr<ResultsController> Habit::habitsResultsController()
{
    ObjectContext& context = CoreDataStack::shared().context();
    return Fetch::resultsByPosition<Habit>(
        context, [&context] { return context.all<Habit>(); }, true, fetchFailure);
}

qint16 Habit::nextHabitPosition()
{
    ObjectContext& context = CoreDataStack::shared().context();
    // Falls back to position 1 when the store can't be read.
    if (!Fetch::availableQuietly(context, kind))
        return 1;
    return Fetch::nextPosition(context.all<Habit>());
}

QList<const char*> Habit::columns()
{
    return {"id", "name", "namedIcon", "namedColor", "position", "lastUseDateOnCreation",
            "counterType", "preferredSpendingType", "dailySpentMoney", "dailySpentTime"};
}

// A habit has no owner, so the id takes parameter 1 and its values follow in column order; the
// qint16 fields are widened to int for binding.
void Habit::bindRow(SqliteStatement& s) const
{
    s.bind(1, id());
    s.bind(2, m_v.name);
    s.bind(3, m_v.namedIcon);
    s.bind(4, m_v.namedColor);
    s.bind(5, int(m_v.position));
    s.bind(6, m_v.lastUseDateOnCreation);
    s.bind(7, int(m_v.counterType));
    s.bind(8, int(m_v.preferredSpendingType));
    s.bind(9, m_v.dailySpentMoney);
    s.bind(10, m_v.dailySpentTime);
}

// Column 0, the id, is read by the context when it creates the object, so reading starts at column
// 1 and integers are narrowed back to qint16.
void Habit::readRow(const SqliteStatement& s)
{
    m_v.name = s.text(1);
    m_v.namedIcon = s.text(2);
    m_v.namedColor = s.text(3);
    m_v.position = qint16(s.integer(4));
    m_v.lastUseDateOnCreation = s.date(5);
    m_v.counterType = qint16(s.integer(6));
    m_v.preferredSpendingType = qint16(s.integer(7));
    m_v.dailySpentMoney = s.real(8);
    m_v.dailySpentTime = s.real(9);
}
