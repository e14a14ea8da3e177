#pragma once

#include "Entity.h"
#include "ResetSummary.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class Goal;
class Reward;
class Investment;
class Reason;
class Affirmation;
class DiaryEntry;
class ResultsController;

struct HabitValues {
    QString name;
    QString namedIcon;
    QString namedColor;
    qint16 position = 0;
    QDateTime lastUseDateOnCreation;
    qint16 counterType = 0;
    qint16 preferredSpendingType = 0;
    double dailySpentMoney = 0;
    double dailySpentTime = 0;
};

// A bad habit the user is quitting, with its goals, incentives, motivation and diary.
class Habit final : public Entity<HabitValues> {
public:
    static constexpr EntityKind kind = EntityKind::Habit;

    QString name() const { return m_v.name; }
    void setName(const QString& value) { assign(m_v.name, value); }
    QString namedIcon() const { return m_v.namedIcon; }
    void setNamedIcon(const QString& value) { assign(m_v.namedIcon, value); }
    QString namedColor() const { return m_v.namedColor; }
    void setNamedColor(const QString& value) { assign(m_v.namedColor, value); }
    qint16 position() const { return m_v.position; }
    void setPosition(qint16 value) { assign(m_v.position, value); }
    QDateTime lastUseDateOnCreation() const { return m_v.lastUseDateOnCreation; }
    void setLastUseDateOnCreation(const QDateTime& value) { assign(m_v.lastUseDateOnCreation, value); }
    qint16 counterType() const { return m_v.counterType; }
    void setCounterType(qint16 value) { assign(m_v.counterType, value); }
    qint16 preferredSpendingType() const { return m_v.preferredSpendingType; }
    void setPreferredSpendingType(qint16 value) { assign(m_v.preferredSpendingType, value); }
    double dailySpentMoney() const { return m_v.dailySpentMoney; }
    void setDailySpentMoney(double value) { assign(m_v.dailySpentMoney, value); }
    double dailySpentTime() const { return m_v.dailySpentTime; }
    void setDailySpentTime(double value) { assign(m_v.dailySpentTime, value); }

    // To-many relationships, unordered (the fetch operations sort).
    const std::vector<Goal*>& goals() const;
    const std::vector<Reward*>& rewards() const;
    const std::vector<Investment*>& investments() const;
    const std::vector<Reason*>& reasons() const;
    const std::vector<Affirmation*>& affirmations() const;
    const std::vector<DiaryEntry*>& diaryEntries() const;

    // The raw list a child links itself into; no loading happens here.
    template <class T> std::vector<T*>& children();

    // What the per-second refresh and the list read, kept here until a record it comes from
    // changes, so a tick costs the same however long the diary:
    // the latest reset entry's date (invalid without any), where the abstinence starts, and the
    // reset entries summed up; while the diary is not in memory the store answers from its
    // index of resets.
    QDateTime latestResetDate() const;
    const ResetSummary& resetSummary() const;
    // The goals, shortest first (equal durations by id).
    const std::vector<Goal*>& goalsByDuration() const;
    // Children report here when they join, leave or are about to change.
    void childDidChange(EntityKind kind);

    static Habit* getHabit(const QUuid& id);
    static QList<Habit*> fetchHabits(bool inBackground = false);
    static std::unique_ptr<ResultsController> habitsResultsController();
    static qint16 nextHabitPosition();

    static QList<const char*> columns();

protected:
    void bindRow(SqliteStatement& statement) const override;
    void readRow(const SqliteStatement& statement) override;

private:
    friend class ObjectContext;
    Habit(ObjectContext* context, const QUuid& id) : Entity(kind, context, id) {}

    template <class T> const std::vector<T*>& loaded(const std::vector<T*>& list) const;

    std::vector<Goal*> m_goals;
    std::vector<Reward*> m_rewards;
    std::vector<Investment*> m_investments;
    std::vector<Reason*> m_reasons;
    std::vector<Affirmation*> m_affirmations;
    std::vector<DiaryEntry*> m_diaryEntries;

    mutable std::optional<QDateTime> m_latestReset;
    mutable std::optional<ResetSummary> m_resetSummary;
    mutable std::vector<Goal*> m_goalsByDuration;
    mutable bool m_goalsSorted = false;
};

template <> inline std::vector<Goal*>& Habit::children<Goal>() { return m_goals; }
template <> inline std::vector<Reward*>& Habit::children<Reward>() { return m_rewards; }
template <> inline std::vector<Investment*>& Habit::children<Investment>() { return m_investments; }
template <> inline std::vector<Reason*>& Habit::children<Reason>() { return m_reasons; }
template <> inline std::vector<Affirmation*>& Habit::children<Affirmation>() { return m_affirmations; }
template <> inline std::vector<DiaryEntry*>& Habit::children<DiaryEntry>() { return m_diaryEntries; }

Q_DECLARE_METATYPE(Habit*)
