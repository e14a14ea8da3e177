/*
 * Holds the one template the wizard's steps share and moves it forward. prepare hands it to each
 * segue's destination through passTemplate, which sets it only when the destination is a step.
 * setHabitTemplate then emits templateChanged, so the icon and step text refresh. viewDidLoad
 * stops the app when no template has arrived, so a step must be given one before it loads.
 */
#include "HabitCreationStepBaseVC.h"

#include "HabitTemplate.h"
#include "Localization.h"
#include "NamedColors.h"
#include "NavigationController.h"

HabitCreationStepBaseVC::HabitCreationStepBaseVC(QObject* parent) : ViewController({}, parent) {}

HabitCreationStepBaseVC::~HabitCreationStepBaseVC() = default;

void HabitCreationStepBaseVC::setHabitTemplate(std::shared_ptr<HabitTemplate> habitTemplate)
{
    m_template = std::move(habitTemplate);
    emit templateChanged();
}

bool HabitCreationStepBaseVC::passTemplate(ViewController* screen,
                                           const std::shared_ptr<HabitTemplate>& habitTemplate)
{
    auto* step = qobject_cast<HabitCreationStepBaseVC*>(screen);
    if (step)
        step->setHabitTemplate(habitTemplate);
    return step != nullptr;
}

QColor HabitCreationStepBaseVC::habitColor()
{
    return NamedColors::shared().color(QStringLiteral("habitColor1"));
}

QString HabitCreationStepBaseVC::habitIcon() const
{
    return m_template ? m_template->icon : QStringLiteral("habit-default");
}

QString HabitCreationStepBaseVC::stepText() const
{
    // With no template the count is that of a custom habit. Example: step 3 of a predefined habit
    // gives stepNumber() - 1 = 2 and a total of 2, so it reads "2 of 2".
    const bool custom = !m_template || m_template->predefinedHabit == Predefined::custom;
    return Localization::text("label.habit.creation.step")
        .arg(custom ? stepNumber() : stepNumber() - 1)
        .arg(custom ? 3 : 2);
}

void HabitCreationStepBaseVC::viewDidLoad()
{
    if (!m_template)
        qFatal("This vc has to have habitTemplate to populate ui");
}

void HabitCreationStepBaseVC::prepare(const Segue& segue)
{
    passTemplate(segue.destination, m_template);
}

void HabitCreationStepBaseVC::goBack()
{
    if (NavigationController* navigation = navigationController())
        navigation->popViewController();
}
