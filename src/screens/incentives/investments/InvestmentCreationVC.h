#pragma once

#include "IncentiveEditorVC.h"

class Investment;

// Creates an investment or renames one; its time grows only through the invest action of the
// incentives list.
class InvestmentCreationVC : public IncentiveEditorVC {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(QString timeInvestedText READ timeInvestedText NOTIFY recordChanged)

public:
    explicit InvestmentCreationVC(QObject* parent = nullptr);

    QUuid investmentId() const { return m_investmentId; }
    // Loads the investment to edit; none leaves the investment as it is.
    void setInvestmentId(const QUuid& id);
    Investment* investment() const { return m_investment; }

    QString timeInvestedText() const;

protected:
    bool hasRecord() const override { return m_investment != nullptr; }
    QString recordName() const override;
    void setRecordName(const QString& name) override;
    void makeRecord() override;
    void linkRecordToHabit() override;

private:
    QUuid m_investmentId;
    Investment* m_investment = nullptr;
};
