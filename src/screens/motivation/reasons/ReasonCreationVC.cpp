/*
 * The presenter sets the editor's state through properties: intention, reasonId and the habit.
 * viewDidLoad copies an edited reason's text and records the opening text, so hasTypedChanges
 * starts false. applyChanges trims and checks the text. It then either writes the text to the
 * existing reason or inserts a new reason after the habit's others.
 */
#include "ReasonCreationVC.h"

#include "CoreDataStack.h"
#include "Habit.h"
#include "Localization.h"
#include "ObjectContext.h"
#include "Reason.h"

ReasonCreationVC::ReasonCreationVC(QObject* parent) : EditorViewController({}, parent)
{
    setTitle(Localization::text("reason.title"));
    // The tint follows the habit's colour each time the habit is set.
    connect(this, &HabitViewController::habitChanged, this,
            [this] { setTintColor(habitColor()); });
}

QString ReasonCreationVC::intention() const
{
    if (!m_intention)
        return {};
    return *m_intention == Intention::create ? QStringLiteral("create") : QStringLiteral("edit");
}

void ReasonCreationVC::setIntention(const QString& intention)
{
    // Any string other than these two clears the intention, which applyChanges treats as fatal.
    if (intention == QLatin1String("create"))
        m_intention = Intention::create;
    else if (intention == QLatin1String("edit"))
        m_intention = Intention::edit;
    else
        m_intention.reset();
    emit intentionChanged();
}

void ReasonCreationVC::setReasonId(const QUuid& id)
{
    m_reasonId = id;
    // A null id skips the lookup; the signal is emitted either way.
    if (!id.isNull())
        m_reason = Reason::getReason(id);
    emit reasonChanged();
}

void ReasonCreationVC::setReasonText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit reasonTextChanged();
    // Each text change may flip hasTypedChanges, so its signal goes out with the text's.
    emit typedChangesChanged();
}

void ReasonCreationVC::viewDidLoad()
{
    EditorViewController::viewDidLoad();
    setTintColor(habitColor());
    if (m_intention == Intention::edit && m_reason)
        setReasonText(m_reason->text());
    // Recorded after an edited reason's text is loaded, so opening an existing reason does not
    // count as typing.
    m_openedText = m_text;
    emit typedChangesChanged();
}

bool ReasonCreationVC::applyChanges()
{
    // Spaces and line breaks alone would make an empty numbered row.
    const QString text = m_text.trimmed();
    if (text.isEmpty()) {
        emit shakeRequested();
        tellRefused(Localization::text("message.refused.reason.empty"));
        return false;
    }
    // qFatal ends the program, so saving without an intention never goes on.
    if (!m_intention)
        qFatal("Should provide intention for this controller");
    if (*m_intention == Intention::edit) {
        // The reason deleted meanwhile (from the reordering screen): nothing left to change.
        if (m_reason && m_reason->isAlive() && !m_reason->isDeleted())
            m_reason->setText(text);
        return true;
    }
    Habit* owner = habit();
    // Without a habit there is nothing to attach a new reason to, and the save reports false.
    if (!owner)
        return false;
    auto* reason = CoreDataStack::shared().context().insert<Reason>();
    reason->setHabitId(owner->id());
    reason->setHabit(owner);
    // Counted once the new reason belongs to the habit: the first reason gets 1.
    reason->setPosition(Reason::countReasons(owner));
    reason->setText(text);
    return true;
}
