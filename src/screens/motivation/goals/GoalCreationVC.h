#pragma once

#include "EditorViewController.h"

#include <QFont>

class DateWheelPicker;

// The personal-goal editor: a moment in date-and-time wheels, how far it lies from now and
// from the start of the abstinence, and Save, which adds the goal to the habit's ladder.
class GoalCreationVC : public EditorViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(QObject* datePicker READ datePickerObject CONSTANT)
    // Rich text: letters in the text font, figures in the numbers font.
    Q_PROPERTY(QString labelTimeFromNow READ labelTimeFromNow NOTIFY labelsChanged)
    Q_PROPERTY(QString labelTimeFromReset READ labelTimeFromReset NOTIFY labelsChanged)
    // The same as plain text, for screen readers.
    Q_PROPERTY(QString timeFromNowText READ timeFromNowText NOTIFY labelsChanged)
    Q_PROPERTY(QString timeFromResetText READ timeFromResetText NOTIFY labelsChanged)

public:
    explicit GoalCreationVC(QObject* parent = nullptr);

    DateWheelPicker* datePicker() const { return m_picker; }
    QObject* datePickerObject() const;
    QString labelTimeFromNow() const { return m_fromNowHtml; }
    QString labelTimeFromReset() const { return m_fromResetHtml; }
    QString timeFromNowText() const { return m_fromNow; }
    QString timeFromResetText() const { return m_fromReset; }

    void viewDidLoad() override;

    Q_INVOKABLE void onDatePickerChange();
    Q_INVOKABLE void onSaveButtonPressed() { save(); }
    Q_INVOKABLE void onCancelButtonPressed() { cancel(); }

signals:
    void labelsChanged();

protected:
    bool applyChanges() override;
    void didSave() override;

private:
    void updateLabels();

    DateWheelPicker* m_picker = nullptr;
    QString m_fromNow, m_fromReset, m_fromNowHtml, m_fromResetHtml;
    const QFont m_textFont;
    const QFont m_numbersFont;
};
