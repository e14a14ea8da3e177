#pragma once

#include "AlertController.h"
#include "HabitCreationStepBaseVC.h"

#include <QDateTime>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The wizard's last step: when the user last gave in (never later than now), and Save, which
// closes the wizard and creates the habit.
class HabitCreationStep3VC : public HabitCreationStepBaseVC {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(QString timestampTitle READ timestampTitle NOTIFY templateChanged)

public:
    explicit HabitCreationStep3VC(QObject* parent = nullptr);

    QString timestampTitle() const;
    // The date sheet while it is shown.
    AlertController* datePickerSheet() const { return m_datePickerSheet; }

    Q_INVOKABLE void onTimestampButtonPressed();
    void onDatePickerChange(const QDateTime& date);
    Q_INVOKABLE void onSaveButtonPressed();

protected:
    int stepNumber() const override { return 3; }

private:
    QPointer<AlertController> m_datePickerSheet;
    bool m_saved = false;
};
