/*
 * Maps each known name to its own signal by string comparison, then emits posted with the name.
 * Observers of one name and observers of all names both hear each post.
 */
#include "NotificationCenter.h"

#include <cstring>

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter instance;
    return instance;
}

void NotificationCenter::post(const char* name)
{
    if (std::strcmp(name, habitCreated) == 0)
        emit habitCreatedPosted();
    else if (std::strcmp(name, habitUpdated) == 0)
        emit habitUpdatedPosted();
    else if (std::strcmp(name, habitSettingsUpdated) == 0)
        emit habitSettingsUpdatedPosted();
    else if (std::strcmp(name, personalGoalAdded) == 0)
        emit personalGoalAddedPosted();
    else
        qFatal("Unknown notification name %s", name);
    emit posted(QString::fromLatin1(name));
}
