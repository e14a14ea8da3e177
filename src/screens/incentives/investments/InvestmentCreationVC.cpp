/*
 * Supplies the investment-specific steps of IncentiveEditorVC: finding an investment by id,
 * reading and writing its name, inserting a new one in the main context and tying it to the habit.
 * The overrides below are what the editor base relies on. Nothing here changes the time invested
 * after creation.
 */
#include "InvestmentCreationVC.h"

#include "CoreDataStack.h"
#include "DurationFormatter.h"
#include "Habit.h"
#include "Investment.h"
#include "Localization.h"
#include "ObjectContext.h"

InvestmentCreationVC::InvestmentCreationVC(QObject* parent)
    : IncentiveEditorVC({"title.investment.new", "title.investment.edit", "label.name",
                         "InvestmentCreationVC opened without its intention, habit or investment; closed"},
                        parent)
{
}

void InvestmentCreationVC::setInvestmentId(const QUuid& id)
{
    // The id is stored even when null. A null id leaves m_investment as it is, so a record already
    // made by makeRecord is kept.
    m_investmentId = id;
    if (!id.isNull())
        m_investment = Investment::getInvestment(id);
}

QString InvestmentCreationVC::timeInvestedText() const
{
    return m_investment ? DurationFormatter::timeAmountShort(m_investment->timeInvested()) : QString();
}

QString InvestmentCreationVC::recordName() const { return m_investment->name(); }

void InvestmentCreationVC::setRecordName(const QString& name) { m_investment->setName(name); }

void InvestmentCreationVC::makeRecord()
{
    // A new investment starts at zero time, with the default name and the position
    // Investment::nextInvestmentPosition gives for the habit. Its id is copied back so
    // investmentId() names the new record.
    m_investment = CoreDataStack::shared().context().insert<Investment>();
    m_investment->setHabitId(habit()->id());
    m_investment->setName(Localization::text("label.investment.default.name"));
    m_investment->setPosition(Investment::nextInvestmentPosition(habit()));
    m_investment->setTimeInvested(0);
    m_investmentId = m_investment->id();
}

void InvestmentCreationVC::linkRecordToHabit() { m_investment->setHabit(habit()); }
