#pragma once

#include "IncentiveEditorVC.h"

class Reward;

// Creates or edits a reward: its name and its price in the user's currency. A reward is
// saved only with a price above zero.
class RewardCreationVC : public IncentiveEditorVC {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(QString priceButtonTitle READ priceButtonTitle NOTIFY recordChanged)

public:
    explicit RewardCreationVC(QObject* parent = nullptr);

    QUuid rewardId() const { return m_rewardId; }
    // Loads the reward to edit; none leaves the reward as it is.
    void setRewardId(const QUuid& id);
    Reward* reward() const { return m_reward; }

    QString priceButtonTitle() const;

    Q_INVOKABLE void onPriceButtonPressed();

protected:
    bool hasRecord() const override { return m_reward != nullptr; }
    QString recordName() const override;
    void setRecordName(const QString& name) override;
    void makeRecord() override;
    void linkRecordToHabit() override;
    bool acceptsRecord() override;

private:
    QUuid m_rewardId;
    Reward* m_reward = nullptr;
};
