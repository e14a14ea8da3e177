/*
 * Builds the wizard's navigation stack: the bar takes the shared habit colour, and the root is the
 * template list instantiated from the "Main" storyboard.
 */
#include "NavControllerHabitCreation.h"

#include "HabitCreationStepBaseVC.h"
#include "StoryboardRegistry.h"

NavControllerHabitCreation::NavControllerHabitCreation(QObject* parent) : NavigationController(nullptr, parent)
{
    setBarTintColor(HabitCreationStepBaseVC::habitColor());
    setViewControllers({StoryboardRegistry::shared().instantiate(QStringLiteral("Main"),
                                                                 QStringLiteral("HabitSelectionVC"))});
}
