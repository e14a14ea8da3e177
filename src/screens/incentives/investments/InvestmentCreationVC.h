#pragma once

#include "EditorViewController.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

class Investment;

// Creates an investment or renames one; its time grows only through the invest action of the
// incentives list.
class InvestmentCreationVC : public EditorViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(QString nameButtonTitle READ nameButtonTitle NOTIFY recordChanged)
    Q_PROPERTY(QString timeInvestedText READ timeInvestedText NOTIFY recordChanged)

public:
    enum class Intention { create, edit };

    explicit InvestmentCreationVC(QObject* parent = nullptr);

    std::optional<Intention> intention() const { return m_intention; }
    void setIntention(Intention intention) { m_intention = intention; }
    QUuid investmentId() const { return m_investmentId; }
    // Loads the investment to edit; none leaves the investment as it is.
    void setInvestmentId(const QUuid& id);
    Investment* investment() const { return m_investment; }

    QString nameButtonTitle() const;
    QString timeInvestedText() const;

    void viewDidLoad() override;

    Q_INVOKABLE void onNameButtonPressed();
    Q_INVOKABLE void onSavePressed() { save(); }
    Q_INVOKABLE void onCancelPressed() { cancel(); }

signals:
    void recordChanged();

protected:
    bool applyChanges() override;

private:
    void setupData();
    void updateUI() { emit recordChanged(); }

    std::optional<Intention> m_intention;
    QUuid m_investmentId;
    Investment* m_investment = nullptr;
};
