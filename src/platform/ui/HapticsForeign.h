#pragma once

#include "Haptics.h"

#include <QtQml/qqml.h>

// Makes the platform's haptics available to QML as the singleton Haptics.
struct HapticsForeign {
    Q_GADGET
    QML_FOREIGN(Haptics)
    QML_NAMED_ELEMENT(Haptics)
    QML_SINGLETON
};
