#pragma once

#include "EditorViewController.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

class Reward;

// Creates or edits a reward: its name and its price in the user's currency. A reward is
// saved only with a price above zero.
class RewardCreationVC : public EditorViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(QString nameButtonTitle READ nameButtonTitle NOTIFY recordChanged)
    Q_PROPERTY(QString priceButtonTitle READ priceButtonTitle NOTIFY recordChanged)

public:
    enum class Intention { create, edit };

    explicit RewardCreationVC(QObject* parent = nullptr);

    std::optional<Intention> intention() const { return m_intention; }
    void setIntention(Intention intention) { m_intention = intention; }
    QUuid rewardId() const { return m_rewardId; }
    // Loads the reward to edit; none leaves the reward as it is.
    void setRewardId(const QUuid& id);
    Reward* reward() const { return m_reward; }

    QString nameButtonTitle() const;
    QString priceButtonTitle() const;

    void viewDidLoad() override;

    Q_INVOKABLE void onNameButtonPressed();
    Q_INVOKABLE void onPriceButtonPressed();
    Q_INVOKABLE void onSavePressed() { save(); }
    Q_INVOKABLE void onCancelPressed() { cancel(); }

signals:
    void recordChanged();
    // The named control refuses the action ("priceButton").
    void shakeRequested(const QString& control);

protected:
    bool applyChanges() override;

private:
    void setupData();
    void updateUI() { emit recordChanged(); }

    std::optional<Intention> m_intention;
    QUuid m_rewardId;
    Reward* m_reward = nullptr;
};
