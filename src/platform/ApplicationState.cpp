/*
 * A function-local static gives one instance per process, built on the first call.
 */
#include "ApplicationState.h"

ApplicationState& ApplicationState::shared()
{
    static ApplicationState instance;
    return instance;
}
