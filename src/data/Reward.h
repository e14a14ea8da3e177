/*
 * Declares the reward entity: a value struct holding its stored fields, and a class exposing them
 * through getters and setters plus static queries over a habit's rewards. Every setter goes
 * through ChildEntity's assign rather than writing m_v directly. Instances are created only by
 * ObjectContext, through the private constructor it is friend to.
 */
#pragma once

#include "ChildEntity.h"

#include <memory>

class ResultsController;

#include <QDateTime>
#include <QList>
#include <QString>

// The stored fields of one reward, in the same order as columns().
struct RewardValues {
    // Both this pointer and habitId refer to the owning habit.
    Habit* habit = nullptr;
    QUuid habitId;
    QString name;
    double price = 0;
    // Sort key among a habit's rewards; a new reward takes nextRewardPosition.
    qint16 position = 0;
    bool isPurchased = false;
    // Invalid until set, and stored as NULL while invalid.
    QDateTime purchaseDate;
    bool isRemoved = false;
};

// Something the user buys with the money a habit saved.
class Reward final : public ChildEntity<Reward, RewardValues> {
public:
    static constexpr EntityKind kind = EntityKind::Reward;

    QString name() const { return m_v.name; }
    void setName(const QString& value) { assign(m_v.name, value); }
    double price() const { return m_v.price; }
    void setPrice(double value) { assign(m_v.price, value); }
    qint16 position() const { return m_v.position; }
    void setPosition(qint16 value) { assign(m_v.position, value); }
    bool isPurchased() const { return m_v.isPurchased; }
    void setPurchased(bool value) { assign(m_v.isPurchased, value); }
    QDateTime purchaseDate() const { return m_v.purchaseDate; }
    void setPurchaseDate(const QDateTime& value) { assign(m_v.purchaseDate, value); }
    bool isRemoved() const { return m_v.isRemoved; }
    void setRemoved(bool value) { assign(m_v.isRemoved, value); }

    static QList<Reward*> fetchRewards(Habit* habit, bool excludeRemoved);
    static std::unique_ptr<ResultsController> rewardsResultsController(Habit* habit,
                                                                       bool excludeRemoved);
    static int countActiveRewards(Habit* habit);
    static Reward* getReward(const QUuid& id);
    static qint16 nextRewardPosition(Habit* habit);

    static QList<const char*> columns();

protected:
    void bindRow(SqliteStatement& s) const override;
    void readRow(const SqliteStatement& s) override;

private:
    friend class ObjectContext;
    // Private, with ObjectContext as friend, so a reward only comes into being through a context.
    Reward(ObjectContext* context, const QUuid& id) : ChildEntity(kind, context, id) {}
};
