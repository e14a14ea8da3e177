#pragma once

#include "EditorViewController.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

// What the reward and investment editors share: a new record (linked to the habit only when
// saved, so a list never shows an unsaved one) or one to edit, its name through the text
// dialog, and the save that links it. Each editor adds its own field and rule.
class IncentiveEditorVC : public EditorViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base of the reward and investment editors")
    Q_PROPERTY(QString nameButtonTitle READ nameButtonTitle NOTIFY recordChanged)

public:
    enum class Intention { create, edit };

    std::optional<Intention> intention() const { return m_intention; }
    void setIntention(Intention intention) { m_intention = intention; }
    QString nameButtonTitle() const { return hasRecord() ? recordName() : QString(); }

    void viewDidLoad() override;

    Q_INVOKABLE void onNameButtonPressed();
    Q_INVOKABLE void onSavePressed() { save(); }
    Q_INVOKABLE void onCancelPressed() { cancel(); }

signals:
    void recordChanged();
    // The named control refuses the action ("priceButton").
    void shakeRequested(const QString& control);

protected:
    // The texts each editor names itself with.
    struct Texts {
        const char* newTitle;
        const char* editTitle;
        const char* nameDialogTitle;
        const char* missingLog; // the log line when opened without what it needs
    };
    IncentiveEditorVC(const Texts& texts, QObject* parent);

    virtual bool hasRecord() const = 0;
    virtual QString recordName() const = 0;
    virtual void setRecordName(const QString& name) = 0;
    // A new record with the defaults, not yet linked to the habit.
    virtual void makeRecord() = 0;
    virtual void linkRecordToHabit() = 0;
    // The editor's own rule before a save; false refuses it (the editor shows why).
    virtual bool acceptsRecord() { return true; }

    bool applyChanges() override;
    void updateUI() { emit recordChanged(); }

private:
    void setupData();

    Texts m_texts;
    std::optional<Intention> m_intention;
};
