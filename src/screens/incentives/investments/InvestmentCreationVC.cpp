#include "InvestmentCreationVC.h"

#include "AlertController.h"
#include "AlertDialog.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "DurationFormatter.h"
#include "Habit.h"
#include "Haptics.h"
#include "Investment.h"
#include "Localization.h"
#include "ObjectContext.h"

#include <QPointer>

InvestmentCreationVC::InvestmentCreationVC(QObject* parent) : EditorViewController({}, parent) {}

void InvestmentCreationVC::setInvestmentId(const QUuid& id)
{
    m_investmentId = id;
    if (!id.isNull())
        m_investment = Investment::getInvestment(id);
}

QString InvestmentCreationVC::nameButtonTitle() const
{
    return m_investment ? m_investment->name() : QString();
}

QString InvestmentCreationVC::timeInvestedText() const
{
    return m_investment ? DurationFormatter::timeAmountShort(m_investment->timeInvested()) : QString();
}

void InvestmentCreationVC::viewDidLoad()
{
    // An editor refused over another's unsaved changes leaves at once and must not add to them.
    const bool refused = isAnotherEditorEditing(this);
    EditorViewController::viewDidLoad();
    setTintColor(habitColor());
    if (!refused)
        setupData();
    updateUI();
}

void InvestmentCreationVC::setupData()
{
    if (!m_intention || !habit() || (*m_intention == Intention::edit && !m_investment)) {
        // Opened without saying what to do, or the investment is gone: nothing is made or changed.
        CrashReporter::log(QStringLiteral("InvestmentCreationVC opened without its intention, habit "
                                          "or investment; closed"));
        QMetaObject::invokeMethod(this, [this] { cancel(); }, Qt::QueuedConnection);
        return;
    }
    if (*m_intention == Intention::edit) {
        setTitle(Localization::text("title.investment.edit"));
        return;
    }
    setTitle(Localization::text("title.investment.new"));
    // Linked to the habit only when saved, so the list never shows an unsaved investment.
    m_investment = CoreDataStack::shared().context().insert<Investment>();
    m_investment->setHabitId(habit()->id());
    m_investment->setName(Localization::text("label.investment.default.name"));
    m_investment->setPosition(Investment::nextInvestmentPosition(habit()));
    m_investment->setTimeInvested(0);
    m_investmentId = m_investment->id();
}

void InvestmentCreationVC::onNameButtonPressed()
{
    if (!m_investment)
        return;
    QPointer<InvestmentCreationVC> guard(this);
    auto* dialog = new TextInputDialog(
        Localization::text("label.name"), QString(), Localization::text("button.cancel"),
        Localization::text("button.save"), TextValidationRule::nonEmpty(),
        [name = m_investment->name(), tint = habitColor().name()](TextInputDialog& field) {
            AlertDialog::configureNameField(field, name, TextInputDialog::words);
            field.setTintColor(tint);
            AlertDialog::selectAllText(field);
        },
        [guard](const TextInputResult& result) {
            if (!guard || !guard->m_investment || result.kind != TextInputResult::Kind::ok)
                return;
            if (!result.text.isEmpty())
                guard->m_investment->setName(result.text);
            guard->updateUI();
        });
    Haptics::shared().play(Haptics::light);
    present(AlertDialog::alert(dialog));
}

bool InvestmentCreationVC::applyChanges()
{
    if (!m_investment || !m_intention || !habit())
        return false;
    if (*m_intention == Intention::create)
        m_investment->setHabit(habit());
    return true;
}
