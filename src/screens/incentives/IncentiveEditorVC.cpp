/*
 * Shared flow of the reward and investment editors. viewDidLoad sets up the record unless another
 * editor is already editing. setupData either titles an edit or makes a new, unlinked record, and
 * the name dialog renames it. On save, applyChanges checks the subclass's acceptsRecord and links
 * only a new record to the habit. Each step checks hasRecord again, since setup may have
 * cancelled.
 */
#include "IncentiveEditorVC.h"

#include "AlertController.h"
#include "AlertDialog.h"
#include "CrashReporter.h"
#include "Habit.h"
#include "Haptics.h"
#include "Localization.h"

#include <QPointer>

IncentiveEditorVC::IncentiveEditorVC(const Texts& texts, QObject* parent)
    : EditorViewController({}, parent), m_texts(texts)
{
}

void IncentiveEditorVC::viewDidLoad()
{
    // An editor refused over another's unsaved changes leaves at once and must not add to them.
    const bool refused = isAnotherEditorEditing(this);
    EditorViewController::viewDidLoad();
    setTintColor(habitColor());
    if (!refused)
        setupData();
    updateUI();
}

void IncentiveEditorVC::setupData()
{
    if (!m_intention || !habit() || (*m_intention == Intention::edit && !hasRecord())) {
        // Opened without saying what to do, or the record is gone: nothing is made or changed.
        CrashReporter::log(QString::fromLatin1(m_texts.missingLog));
        // Queued, so cancel runs after viewDidLoad has finished, including its updateUI, rather
        // than while the screen is still loading.
        QMetaObject::invokeMethod(this, [this] { cancel(); }, Qt::QueuedConnection);
        return;
    }
    if (*m_intention == Intention::edit) {
        setTitle(Localization::text(m_texts.editTitle));
        return;
    }
    setTitle(Localization::text(m_texts.newTitle));
    makeRecord();
}

void IncentiveEditorVC::onNameButtonPressed()
{
    if (!hasRecord())
        return;
    // The dialog outlives this call; the guard makes the result callback do nothing if the editor
    // has been destroyed meanwhile.
    QPointer<IncentiveEditorVC> guard(this);
    auto* dialog = new TextInputDialog(
        Localization::text(m_texts.nameDialogTitle), QString(), Localization::text("button.cancel"),
        Localization::text("button.save"), TextValidationRule::nonEmpty(),
        [name = recordName(), tint = habitColor().name()](TextInputDialog& field) {
            AlertDialog::configureNameField(field, name, TextInputDialog::words);
            field.setTintColor(tint);
            AlertDialog::selectAllText(field);
        },
        [guard](const TextInputResult& result) {
            if (!guard || !guard->hasRecord() || result.kind != TextInputResult::Kind::ok)
                return;
            // An empty text leaves the name as it was; the UI is refreshed either way.
            if (!result.text.isEmpty())
                guard->setRecordName(result.text);
            guard->updateUI();
        });
    Haptics::shared().play(Haptics::light);
    present(AlertDialog::alert(dialog));
}

bool IncentiveEditorVC::applyChanges()
{
    if (!hasRecord() || !m_intention || !habit() || !acceptsRecord())
        return false;
    // An edited record is already linked; only a created one is attached here.
    if (*m_intention == Intention::create)
        linkRecordToHabit();
    return true;
}
