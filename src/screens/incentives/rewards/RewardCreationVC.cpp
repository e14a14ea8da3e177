/*
 * Supplies the reward-specific steps of IncentiveEditorVC and handles entering a price. A reward
 * is either loaded by id or inserted by makeRecord with a price of 0. acceptsRecord refuses it
 * until the price dialog has set a positive amount. The dialog writes the parsed price straight
 * onto the reward and then calls updateUI, so the price button title follows.
 */
#include "RewardCreationVC.h"

#include "AlertController.h"
#include "AlertDialog.h"
#include "CoreDataStack.h"
#include "Habit.h"
#include "Haptics.h"
#include "Localization.h"
#include "MoneyManager.h"
#include "ObjectContext.h"
#include "Reward.h"

#include <QPointer>

RewardCreationVC::RewardCreationVC(QObject* parent)
    : IncentiveEditorVC({"title.reward.new", "title.reward.edit", "label.reward.creation.name",
                         "RewardCreationVC opened without its intention, habit or reward; closed"},
                        parent)
{
}

void RewardCreationVC::setRewardId(const QUuid& id)
{
    m_rewardId = id;
    // A null id keeps whatever reward is already held, including one just made.
    if (!id.isNull())
        m_reward = Reward::getReward(id);
}

QString RewardCreationVC::priceButtonTitle() const
{
    return m_reward ? MoneyManager::currencyString(m_reward->price()) : QString();
}

QString RewardCreationVC::recordName() const { return m_reward->name(); }

void RewardCreationVC::setRecordName(const QString& name) { m_reward->setName(name); }

void RewardCreationVC::makeRecord()
{
    m_reward = CoreDataStack::shared().context().insert<Reward>();
    m_reward->setHabitId(habit()->id());
    m_reward->setName(Localization::text("label.reward.default.name"));
    m_reward->setPosition(Reward::nextRewardPosition(habit()));
    // A price of 0 fails acceptsRecord, so a new reward cannot be saved before a price is entered.
    m_reward->setPrice(0);
    m_rewardId = m_reward->id();
}

void RewardCreationVC::linkRecordToHabit() { m_reward->setHabit(habit()); }

void RewardCreationVC::onPriceButtonPressed()
{
    if (!m_reward)
        return;
    QPointer<RewardCreationVC> guard(this);
    // The dialog answers after this call returns. The QPointer lets its result handler see whether
    // the editor has been destroyed meanwhile. The current price and tint are copied into the
    // setup lambda when the dialog is built.
    auto* dialog = new TextInputDialog(
        Localization::text("label.reward.creation.price"), QString(), Localization::text("button.cancel"),
        Localization::text("button.save"), TextValidationRule::money(),
        [price = m_reward->price(), tint = habitColor().name()](TextInputDialog& field) {
            AlertDialog::configureMoneyField(field, price);
            field.setTintColor(tint);
            AlertDialog::selectAllText(field);
        },
        [guard](const TextInputResult& result) {
            // A cancelled dialog, a destroyed editor or no reward held leaves everything as it is.
            if (!guard || !guard->m_reward || result.kind != TextInputResult::Kind::ok)
                return;
            // Text the parser cannot read (it has reported it) leaves the price as it was.
            if (const std::optional<double> price = MoneyManager::doubleFromString(result.text))
                guard->m_reward->setPrice(*price);
            // updateUI runs even when the text could not be parsed, so the button shows the price
            // that stands.
            guard->updateUI();
        });
    Haptics::shared().play(Haptics::light);
    present(AlertDialog::alert(dialog));
}

bool RewardCreationVC::acceptsRecord()
{
    // Only a price above zero passes. Zero or less shakes the item named priceButton and shows the
    // refusal message.
    if (m_reward->price() > 0)
        return true;
    emit shakeRequested(QStringLiteral("priceButton"));
    tellRefused(Localization::text("message.refused.reward.price"));
    return false;
}
