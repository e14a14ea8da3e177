/*
 * Tracks every live editor in a file-wide list so that only one at a time holds unsaved changes of
 * the single main context. An editor ends through finish(), reached from save(), cancel() or
 * leaving. finish marks it finished, rolls the context back unless it saved, emits editingChanged
 * and runs the completion once. requestDismissal asks before discarding typed changes, and save
 * writes the screen's fields through applyChanges, saves the context and closes only on success.
 */
#include "EditorViewController.h"

#include "AlertController.h"
#include "AlertDialog.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "Haptics.h"
#include "Localization.h"
#include "LockState.h"
#include "ObjectContext.h"

#include <QList>
#include <QPointer>

namespace {
// Filled by the constructor and emptied by the destructor; it also holds editors whose view never
// loaded, which isAnotherEditorEditing skips.
QList<const EditorViewController*> openEditors;

ObjectContext& mainContext()
{
    return CoreDataStack::shared().context();
}
} // namespace

EditorViewController::EditorViewController(const QUrl& viewSource, QObject* parent)
    : HabitViewController(viewSource, parent)
{
    openEditors << this;
}

EditorViewController::~EditorViewController()
{
    openEditors.removeAll(this);
}

void EditorViewController::setCompletion(std::function<void(bool)> completion)
{
    m_completion = std::move(completion);
}

bool EditorViewController::hasUnsavedChanges() const
{
    // Once finished, changes left in the shared context no longer count as this editor's.
    return !m_finished && mainContext().hasChanges();
}

bool EditorViewController::isAnotherEditorEditing(const EditorViewController* except)
{
    // A clean context means no editor holds changes, so the list is not scanned.
    if (!mainContext().hasChanges())
        return false;
    // Editors with no loaded view or already finished do not count; the caller passes itself as
    // except.
    for (const EditorViewController* editor : std::as_const(openEditors))
        if (editor != except && editor->isViewLoaded() && !editor->m_finished)
            return true;
    return false;
}

void EditorViewController::viewDidLoad()
{
    HabitViewController::viewDidLoad();
    // One context holds every editor's changes: saving or rolling back one would take the
    // other's with it, so a second editor does not open over unsaved changes.
    if (isAnotherEditorEditing(this)) {
        CrashReporter::log(QStringLiteral("An editor did not open over another editor's unsaved "
                                          "changes: %1")
                               .arg(identifier()));
        Haptics::shared().play(Haptics::error);
        // Finished without a rollback so the other editor's changes survive; leave is queued so
        // viewDidLoad returns before the screen goes away.
        m_finished = true;
        QMetaObject::invokeMethod(this, [this] { leave(); }, Qt::QueuedConnection);
    }
}

void EditorViewController::viewWillDisappear()
{
    HabitViewController::viewWillDisappear();
    // A dialog or sheet over the editor also makes it disappear, but only leaving rolls back.
    if (isLeaving() && !m_finished)
        finish(false);
}

void EditorViewController::cancel()
{
    // A second cancel would roll back again after the completion has already run.
    if (m_finished)
        return;
    finish(false);
    leave();
}

void EditorViewController::requestDismissal(const std::function<void()>& discarded)
{
    // Finished, or already asking.
    if (m_finished || presentedViewController())
        return;
    // Nothing typed: discards without asking.
    if (!hasTypedChanges()) {
        cancel();
        if (discarded)
            discarded();
        return;
    }
    auto* alert = new AlertController(Localization::text("alert.discard.title"),
                                      Localization::text("alert.discard.message"), AlertController::alertStyle);
    // The alert can outlive the editor; the discard action does nothing once the editor is gone.
    QPointer<EditorViewController> self(this);
    alert->addAction(Localization::text("alert.discard.keep"), AlertAction::cancel);
    alert->addAction(Localization::text("alert.discard.discard"), AlertAction::destructive, [self, discarded] {
        if (!self)
            return;
        self->cancel();
        if (discarded)
            discarded();
    });
    alert->setTintColor(tintColor());
    Haptics::shared().play(Haptics::light);
    present(alert);
}

bool EditorViewController::save()
{
    // Behind the lock the editor stays as it is, with what was typed, for after the unlock.
    if (m_finished || !LockState::allowsUserAction("saving an editor") || !applyChanges())
        return false;
    // A context with nothing to save counts as saved without writing.
    bool saved = !mainContext().hasChanges();
    if (!saved)
        CoreDataStack::shared().saveContext([&](bool ok) { saved = ok; });
    if (!saved) {
        Haptics::shared().play(Haptics::error);
        AlertDialog::showGenericErrorIfFailed(this, false);
        // The editor stays open and unfinished; the signal lets the view re-read
        // hasUnsavedChanges.
        emit editingChanged();
        return false;
    }
    Haptics::shared().play(Haptics::medium);
    didSave();
    finish(true);
    leave();
    return true;
}

void EditorViewController::finish(bool saved)
{
    m_finished = true;
    if (!saved)
        mainContext().rollback();
    emit editingChanged();
    // std::exchange empties m_completion before the call, so it runs at most once even if finish
    // is reached again.
    if (auto completion = std::exchange(m_completion, {}))
        completion(saved);
}
