#pragma once

#include "ViewController.h"

#include <memory>

class HabitTemplate;

// Base of the creation wizard's steps: they all edit one shared template, and each hands it
// on to the step it opens.
class HabitCreationStepBaseVC : public ViewController {
    Q_OBJECT
    Q_PROPERTY(QString habitIcon READ habitIcon NOTIFY templateChanged)
    Q_PROPERTY(QString stepText READ stepText NOTIFY templateChanged)

public:
    explicit HabitCreationStepBaseVC(QObject* parent = nullptr);
    ~HabitCreationStepBaseVC() override;

    const std::shared_ptr<HabitTemplate>& habitTemplate() const { return m_template; }
    void setHabitTemplate(std::shared_ptr<HabitTemplate> habitTemplate);
    // Hands the template to a step; false when `screen` is no step.
    static bool passTemplate(ViewController* screen, const std::shared_ptr<HabitTemplate>& habitTemplate);

    // Every new habit starts in the first habit colour; the wizard wears it.
    static QColor habitColor();
    QString habitIcon() const;
    // "Step 2 of 3": a predefined habit skips the first step, so it has two.
    QString stepText() const;

    void viewDidLoad() override;
    // Back to the screen before (Escape, as the bar's back button).
    Q_INVOKABLE void goBack();
    void prepare(const Segue& segue) override;

protected:
    // Which of the three steps this is (1, 2 or 3).
    virtual int stepNumber() const = 0;

signals:
    // The template changed: the step shows it again.
    void templateChanged();

private:
    std::shared_ptr<HabitTemplate> m_template;
};
