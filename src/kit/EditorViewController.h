#pragma once

#include "HabitViewController.h"

#include <functional>

// Base of the editors (diary entry, goal, reward, investment, reason, affirmations): they
// change records of the main context directly and either save them or roll them back.
// Cancelling or leaving rolls back (a dialog or sheet over the editor is not leaving); a
// failed save shows the generic error and keeps the editor open; the completion learns
// how the editor ended, whether or not anything changed.
class EditorViewController : public HabitViewController {
    Q_OBJECT
    Q_PROPERTY(bool hasUnsavedChanges READ hasUnsavedChanges NOTIFY editingChanged)

public:
    explicit EditorViewController(const QUrl& viewSource = {}, QObject* parent = nullptr);
    ~EditorViewController() override;

    // Called once when the editor closes: true after a save, false after cancel or leaving.
    void setCompletion(std::function<void(bool saved)> completion);
    bool hasUnsavedChanges() const;
    // True while another editor holds unsaved changes of the one main context.
    static bool isAnotherEditorEditing(const EditorViewController* except = nullptr);

    Q_INVOKABLE void cancel();
    // Asks "Discard changes?" while the editor holds typed text; cancels at once otherwise.
    void requestDismissal(const std::function<void()>& discarded) override;
    using HabitViewController::requestDismissal;
    // Saves the main context: success closes the editor (medium haptic); failure keeps it
    // open behind the generic error. Returns whether it saved.
    Q_INVOKABLE bool save();

    void viewDidLoad() override;
    void viewWillDisappear() override;

signals:
    void editingChanged();

protected:
    // Screens write what their fields hold into the records here; false refuses the save
    // (the screen has shown why).
    virtual bool applyChanges() { return true; }
    // After a successful save, before the editor closes ("habitUpdated" and the like).
    virtual void didSave() {}

private:
    void finish(bool saved);

    std::function<void(bool)> m_completion;
    bool m_finished = false;
};
