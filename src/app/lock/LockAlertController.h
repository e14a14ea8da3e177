#pragma once

#include "AlertController.h"

// An alert of the privacy lock: it shows above the cover that hides the rest of the window.
class LockAlertController : public AlertController {
    Q_OBJECT
    Q_PROPERTY(int overlayLevel READ overlayLevel CONSTANT)

public:
    LockAlertController(const QString& title, const QString& message, int overlayLevel,
                        QObject* parent = nullptr);

    int overlayLevel() const { return m_overlayLevel; }
    bool showsOverPrivacyLock() const override { return true; }

private:
    int m_overlayLevel;
};
