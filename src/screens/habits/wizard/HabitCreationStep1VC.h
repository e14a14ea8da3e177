#pragma once

#include "HabitCreationStepBaseVC.h"
#include "IconChangeDelegate.h"

#include <QtQml/qqmlregistration.h>

// The custom habit's first step: its icon (the pulsing target opens the icon picker) and its
// name (a dialog that refuses an empty name).
class HabitCreationStep1VC : public HabitCreationStepBaseVC, public IconChangeDelegate {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_INTERFACES(IconChangeDelegate)
    Q_PROPERTY(QString nameButtonTitle READ nameButtonTitle NOTIFY templateChanged)
    Q_PROPERTY(bool targetPulsing READ isTargetPulsing NOTIFY targetPulsingChanged)

public:
    explicit HabitCreationStep1VC(QObject* parent = nullptr);

    QString nameButtonTitle() const;
    // The target pulses until the user has opened the icon picker once.
    bool isTargetPulsing() const { return m_pulsing; }

    void viewDidLoad() override;
    void iconChanged(const QString& iconName) override;

    Q_INVOKABLE void onTargetImageTapped();
    Q_INVOKABLE void onNameButtonPressed();
    Q_INVOKABLE void onNextButtonPressed();

    static constexpr const char* nextSegue = "toHabitCreationStep2";

signals:
    void targetPulsingChanged();

protected:
    int stepNumber() const override { return 1; }

private:
    bool m_pulsing = false;
};
