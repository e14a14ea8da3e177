#pragma once

#include "ViewController.h"

// Asks once whether the app may announce reached goals: allowing requests the permission and
// schedules every habit's goal notifications at once; declining just closes.
class NotificationPermissionVC : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")

public:
    explicit NotificationPermissionVC(QObject* parent = nullptr);

    // Shows the screen full screen over `presenter`.
    static void present(ViewController* presenter);

    Q_INVOKABLE void onPositiveButtonPressed();
    Q_INVOKABLE void onNegativeButtonPressed();
};
