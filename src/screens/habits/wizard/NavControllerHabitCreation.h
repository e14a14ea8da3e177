#pragma once

#include "NavigationController.h"

#include <QtQml/qqmlregistration.h>

// The creation wizard, presented full screen: the template list and the steps after it, with
// the bar in the first habit colour.
class NavControllerHabitCreation : public NavigationController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")

public:
    explicit NavControllerHabitCreation(QObject* parent = nullptr);
};
