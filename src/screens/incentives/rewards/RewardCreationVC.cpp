#include "RewardCreationVC.h"

#include "AlertController.h"
#include "AlertDialog.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "Habit.h"
#include "Haptics.h"
#include "Localization.h"
#include "MoneyManager.h"
#include "ObjectContext.h"
#include "Reward.h"

#include <QPointer>

RewardCreationVC::RewardCreationVC(QObject* parent) : EditorViewController({}, parent) {}

void RewardCreationVC::setRewardId(const QUuid& id)
{
    m_rewardId = id;
    if (!id.isNull())
        m_reward = Reward::getReward(id);
}

QString RewardCreationVC::nameButtonTitle() const
{
    return m_reward ? m_reward->name() : QString();
}

QString RewardCreationVC::priceButtonTitle() const
{
    return m_reward ? MoneyManager::currencyString(m_reward->price()) : QString();
}

void RewardCreationVC::viewDidLoad()
{
    // An editor refused over another's unsaved changes leaves at once and must not add to them.
    const bool refused = isAnotherEditorEditing(this);
    EditorViewController::viewDidLoad();
    setTintColor(habitColor());
    if (!refused)
        setupData();
    updateUI();
}

void RewardCreationVC::setupData()
{
    if (!m_intention || !habit() || (*m_intention == Intention::edit && !m_reward)) {
        // Opened without saying what to do, or the reward is gone: nothing is made or changed.
        CrashReporter::log(QStringLiteral("RewardCreationVC opened without its intention, habit or "
                                          "reward; closed"));
        QMetaObject::invokeMethod(this, [this] { cancel(); }, Qt::QueuedConnection);
        return;
    }
    if (*m_intention == Intention::edit) {
        setTitle(Localization::text("title.reward.edit"));
        return;
    }
    setTitle(Localization::text("title.reward.new"));
    // Linked to the habit only when saved, so the list never shows an unsaved reward.
    m_reward = CoreDataStack::shared().context().insert<Reward>();
    m_reward->setHabitId(habit()->id());
    m_reward->setName(Localization::text("label.reward.default.name"));
    m_reward->setPosition(Reward::nextRewardPosition(habit()));
    m_reward->setPrice(0);
    m_rewardId = m_reward->id();
}

void RewardCreationVC::onNameButtonPressed()
{
    if (!m_reward)
        return;
    QPointer<RewardCreationVC> guard(this);
    auto* dialog = new TextInputDialog(
        Localization::text("label.reward.creation.name"), QString(), Localization::text("button.cancel"),
        Localization::text("button.save"), TextValidationRule::nonEmpty(),
        [name = m_reward->name(), tint = habitColor().name()](TextInputDialog& field) {
            AlertDialog::configureNameField(field, name, TextInputDialog::words);
            field.setTintColor(tint);
            AlertDialog::selectAllText(field);
        },
        [guard](const TextInputResult& result) {
            if (!guard || !guard->m_reward || result.kind != TextInputResult::Kind::ok)
                return;
            if (!result.text.isEmpty())
                guard->m_reward->setName(result.text);
            guard->updateUI();
        });
    Haptics::shared().play(Haptics::light);
    present(AlertDialog::alert(dialog));
}

void RewardCreationVC::onPriceButtonPressed()
{
    if (!m_reward)
        return;
    QPointer<RewardCreationVC> guard(this);
    auto* dialog = new TextInputDialog(
        Localization::text("label.reward.creation.price"), QString(), Localization::text("button.cancel"),
        Localization::text("button.save"), TextValidationRule::money(),
        [price = m_reward->price(), tint = habitColor().name()](TextInputDialog& field) {
            AlertDialog::configureMoneyField(field, price);
            field.setTintColor(tint);
            AlertDialog::selectAllText(field);
        },
        [guard](const TextInputResult& result) {
            if (!guard || !guard->m_reward || result.kind != TextInputResult::Kind::ok)
                return;
            // Text the parser cannot read (it has reported it) leaves the price as it was.
            if (const std::optional<double> price = MoneyManager::doubleFromString(result.text))
                guard->m_reward->setPrice(*price);
            guard->updateUI();
        });
    Haptics::shared().play(Haptics::light);
    present(AlertDialog::alert(dialog));
}

bool RewardCreationVC::applyChanges()
{
    if (!m_reward || !m_intention || !habit())
        return false;
    if (m_reward->price() <= 0) {
        emit shakeRequested(QStringLiteral("priceButton"));
        Haptics::shared().play(Haptics::error);
        return false;
    }
    if (*m_intention == Intention::create)
        m_reward->setHabit(habit());
    return true;
}
