/*
 * Builds the organise screen from the registry, gives it the habit id and the data type, presents
 * it over the calling screen, plays a light haptic and returns the screen.
 */
#include "OrganizeItems.h"

#include "HabitViewController.h"
#include "Haptics.h"
#include "StoryboardRegistry.h"

ViewController* OrganizeItems::openOrganizeItems(ViewController* from, OrganizeDataType dataType,
                                                 const QUuid& habitId)
{
    ViewController* screen = StoryboardRegistry::shared().instantiate(
        QStringLiteral("StandAloneControllers"), QStringLiteral("OrganizeItemsVC"));
    HabitViewController::passHabitId(screen, habitId);
    // The screen loads its records as soon as it knows what to organise.
    screen->setProperty("dataType", int(dataType));
    from->present(screen, ViewController::automatic);
    Haptics::shared().play(Haptics::light);
    return screen;
}
