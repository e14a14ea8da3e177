/*
 * Lists the habit templates and starts the wizard from one. selectRow records the chosen row and
 * picks the segue by whether that template is custom, and prepare then hands the same template to
 * the destination. The templates are loaded once and cached, so the rows, selectRow and prepare
 * all index one list. The navigation bar is hidden only while this screen is showing.
 */
#include "HabitSelectionVC.h"

#include "HabitCreationStepBaseVC.h"
#include "HabitTemplate.h"
#include "Haptics.h"
#include "Localization.h"
#include "NavigationController.h"

HabitSelectionVC::HabitSelectionVC(QObject* parent) : ViewController({}, parent)
{
    setTitle(Localization::text("title.habit.selection"));
    setBackButtonTitle(Localization::text("button.back"));
}

HabitSelectionVC::~HabitSelectionVC() = default;

const std::vector<std::shared_ptr<HabitTemplate>>& HabitSelectionVC::templates() const
{
    // Loaded on first use; an empty result is fetched again on the next call.
    if (m_templates.empty())
        m_templates = HabitTemplate::templates();
    return m_templates;
}

QVariantList HabitSelectionVC::templateRows() const
{
    QVariantList rows;
    for (const auto& t : templates())
        rows << QVariantMap{{QStringLiteral("name"), t->name}, {QStringLiteral("icon"), t->icon}};
    return rows;
}

void HabitSelectionVC::setNavigationBarHidden(bool hidden)
{
    if (NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(hidden);
}

void HabitSelectionVC::viewWillAppear()
{
    setNavigationBarHidden(true);
}

void HabitSelectionVC::viewWillDisappear()
{
    setNavigationBarHidden(false);
}

void HabitSelectionVC::closeButtonPressd()
{
    Haptics::shared().play(Haptics::light);
    dismiss();
}

void HabitSelectionVC::selectRow(int row)
{
    // Out-of-range rows, including negative ones, change nothing and play no haptic.
    if (row < 0 || size_t(row) >= templates().size())
        return;
    m_selectedRow = row;
    Haptics::shared().play(Haptics::light);
    const bool custom = templates()[size_t(row)]->predefinedHabit == Predefined::custom;
    performSegue(QLatin1String(custom ? step1Segue : step2Segue));
}

void HabitSelectionVC::prepare(const Segue& segue)
{
    // With no row chosen (still -1) nothing is passed, and passTemplate itself skips a destination
    // that is not a step.
    if (m_selectedRow >= 0 && size_t(m_selectedRow) < templates().size())
        HabitCreationStepBaseVC::passTemplate(segue.destination, templates()[size_t(m_selectedRow)]);
}
