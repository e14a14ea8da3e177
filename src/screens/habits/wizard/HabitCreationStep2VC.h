#pragma once

#include "HabitCreationStepBaseVC.h"

#include <QtQml/qqmlregistration.h>

// The wizard's daily cost: money (in the user's currency, which the currency button changes)
// or time, chosen by the segments; the chosen kind becomes the habit's spending type.
class HabitCreationStep2VC : public HabitCreationStepBaseVC {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(int selectedSegment READ selectedSegment NOTIFY refreshed)
    Q_PROPERTY(QString spendingsTitle READ spendingsTitle NOTIFY refreshed)
    Q_PROPERTY(QString currencyTitle READ currencyTitle NOTIFY refreshed)
    Q_PROPERTY(bool currencyButtonHidden READ isCurrencyButtonHidden NOTIFY refreshed)
    Q_PROPERTY(int currencyButtonTopConstraint READ currencyButtonTopConstraint NOTIFY refreshed)
    Q_PROPERTY(int currencyAnimationDuration READ currencyAnimationDuration NOTIFY refreshed)

public:
    enum Segment { money = 0, time = 1 };
    static constexpr int currencyAnimationMsecs = 250;

    explicit HabitCreationStep2VC(QObject* parent = nullptr);

    int selectedSegment() const { return m_segment; }
    QString spendingsTitle() const { return m_spendingsTitle; }
    QString currencyTitle() const;
    bool isCurrencyButtonHidden() const { return m_currencyHidden; }
    // Where the currency button sits under the amount: tucked up behind it while hidden.
    int currencyButtonTopConstraint() const { return m_currencyHidden ? -24 : 4; }
    // How long the currency button takes to show or hide: 0 when the refresh was not animated.
    int currencyAnimationDuration() const { return m_animated ? currencyAnimationMsecs : 0; }

    void viewDidLoad() override;

    Q_INVOKABLE void onSementControllChange(int segment);
    Q_INVOKABLE void onButtonSpendingsPressed();
    Q_INVOKABLE void onChangeCurrencyButtonPressed();
    Q_INVOKABLE void onNextButtonPressed();

    static constexpr const char* nextSegue = "toHabitCreationStep3";

signals:
    void refreshed();

protected:
    int stepNumber() const override { return 2; }

private:
    void refresh(bool animated);

    int m_segment = money;
    QString m_spendingsTitle;
    bool m_currencyHidden = false;
    bool m_animated = false;
};
