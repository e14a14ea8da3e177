/*
 * Declares the investment entity. InvestmentValues holds the stored values, including the owning
 * habit and that habit's id. Investment exposes them through setters that report only real
 * changes, static helpers list, count and look up investments per habit, and a private constructor
 * leaves creation to ObjectContext.
 */
#pragma once

#include "ChildEntity.h"

#include <memory>

class ResultsController;

#include <QDateTime>
#include <QList>
#include <QString>

struct InvestmentValues {
    Habit* habit = nullptr;
    QUuid habitId;
    QString name;
    double timeInvested = 0;
    qint16 position = 0;
    bool isRemoved = false;
};

// Something the user spends the time a habit saved on.
class Investment final : public ChildEntity<Investment, InvestmentValues> {
public:
    static constexpr EntityKind kind = EntityKind::Investment;

    QString name() const { return m_v.name; }
    void setName(const QString& value) { assign(m_v.name, value); }
    double timeInvested() const { return m_v.timeInvested; }
    void setTimeInvested(double value) { assign(m_v.timeInvested, value); }
    qint16 position() const { return m_v.position; }
    void setPosition(qint16 value) { assign(m_v.position, value); }
    // Removal is a stored flag, not a deletion: removed investments stay in the store and are left
    // out only where a caller asks for it.
    bool isRemoved() const { return m_v.isRemoved; }
    void setRemoved(bool value) { assign(m_v.isRemoved, value); }

    static QList<Investment*> fetchInvestments(Habit* habit, bool excludeRemoved);
    static std::unique_ptr<ResultsController> investmentsResultsController(Habit* habit,
                                                                           bool excludeRemoved);
    // Counts only investments whose removed flag is not set.
    static int countActiveInvestments(Habit* habit);
    static Investment* getInvestment(const QUuid& id);
    static qint16 nextInvestmentPosition(Habit* habit);

    static QList<const char*> columns();

protected:
    void bindRow(SqliteStatement& s) const override;
    void readRow(const SqliteStatement& s) override;

private:
    friend class ObjectContext;
    Investment(ObjectContext* context, const QUuid& id) : ChildEntity(kind, context, id) {}
};
