/*
 * Runs the affirmation screen for the current habit. It reads the habit's affirmations into the
 * list model, edits and adds them through a one-line text dialog, and deletes and reorders rows,
 * saving the shared context after each change. Deletes and moves update the model row by row,
 * while each closed dialog reloads the model from the store. Edit mode only flips a flag, swaps
 * the bar buttons and tells the view through editingChanged.
 */
#include "AffirmationsVC.h"

#include "Affirmation.h"
#include "AffirmationListModel.h"
#include "AlertController.h"
#include "AlertDialog.h"
#include "BarButtonItem.h"
#include "CoreDataStack.h"
#include "Fetch.h"
#include "Habit.h"
#include "Haptics.h"
#include "Localization.h"
#include "NotificationCenter.h"
#include "ObjectContext.h"

#include <algorithm>

namespace {
// The overview's text switcher needs two affirmations to switch between.
constexpr int fewestAffirmations = 2;

// The result is written from the completion by reference. So it reflects the save only when
// saveContext runs the completion before it returns; otherwise it stays true.
bool saveMainContext()
{
    bool saved = true;
    CoreDataStack::shared().saveContext([&](bool ok) { saved = ok; });
    return saved;
}
} // namespace

AffirmationsVC::AffirmationsVC(QObject* parent)
    : HabitViewController({}, parent), m_model(new AffirmationListModel(this))
{
    setTitle(Localization::text("affirmations.title"));
    setBackButtonTitle(Localization::text("button.back"));
    // The add and edit buttons are built at construction, so the bar has them before the view
    // loads.
    updateBarButtons();
}

const QList<Affirmation*>& AffirmationsVC::affirmations() const
{
    return m_model->affirmations();
}

QObject* AffirmationsVC::modelObject() const
{
    return m_model;
}

void AffirmationsVC::viewDidLoad()
{
    setTintColor(habitColor());
    // A screen shown again starts out of edit mode. The flag, the signal and the buttons change
    // together, so the view and the bar agree.
    if (m_editing) {
        m_editing = false;
        emit editingChanged();
        updateBarButtons();
    }
}

void AffirmationsVC::habitDidChange()
{
    setTintColor(habitColor());
    loadAffirmations();
}

void AffirmationsVC::loadAffirmations()
{
    if (!habit())
        return;
    ObjectContext& context = CoreDataStack::shared().context();
    // A failed fetch is empty; what was listed stays listed.
    const QList<Affirmation*> fetched = Affirmation::fetchAffirmations(habit());
    if (fetched.isEmpty() && !Fetch::availableQuietly(context, Affirmation::kind))
        return;
    m_model->setAffirmations(fetched);
}

void AffirmationsVC::updateBarButtons()
{
    const QString editTitle = Localization::text(m_editing ? "button.done" : "button.edit");
    // The old buttons are freed with deleteLater only after the new ones are installed. The edit
    // button's own callback leads here, so deleting it at once would destroy the code that is
    // running.
    const QList<QObject*> previous = rightBarButtonItems();
    setRightBarButtonItems({
        new BarButtonItem(Localization::text("accessibility.affirmation.add"), QStringLiteral("action-add"),
                          [this] { onAddButtonPressed(); }, this),
        new BarButtonItem(editTitle,
                          m_editing ? QStringLiteral("affirmations-done") : QStringLiteral("reasons-reorder"),
                          [this] { onEditButtonPressed(); }, this),
    });
    for (QObject* item : previous)
        item->deleteLater();
}

void AffirmationsVC::onEditButtonPressed()
{
    // Edit mode changes the edit button's title and icon, so the whole bar is rebuilt.
    m_editing = !m_editing;
    emit editingChanged();
    updateBarButtons();
    Haptics::shared().play(Haptics::light);
}

void AffirmationsVC::onAddButtonPressed()
{
    showDialog(nullptr);
}

void AffirmationsVC::selectRow(int row)
{
    // QList::value gives a null pointer for an out-of-range row, so a stale row index opens
    // nothing.
    if (Affirmation* affirmation = affirmations().value(row))
        showDialog(affirmation);
}

void AffirmationsVC::showDialog(Affirmation* affirmation)
{
    // A null affirmation means adding: the field starts empty and the id is null, which
    // finishDialog reads as an insert. Only the id is captured, not the pointer, so the result
    // applies to whatever the store still holds.
    const QString text = affirmation ? affirmation->text() : QString();
    const QUuid editedId = affirmation ? affirmation->id() : QUuid();
    auto* dialog = new TextInputDialog(
        Localization::text("affirmation.title"), QString(), Localization::text("button.cancel"),
        Localization::text("button.save"), TextValidationRule::nonEmpty(),
        [text](TextInputDialog& d) {
            AlertDialog::configureNameField(d, text, TextInputDialog::sentences);
        },
        [this, editedId](const TextInputResult& result) {
            finishDialog(editedId, result.text, result.kind == TextInputResult::Kind::ok);
        });
    dialog->setTintColor(habitColor().name());
    AlertDialog::selectAllText(*dialog);
    AlertController* alert = AlertDialog::alert(dialog);
    alert->setTintColor(habitColor());
    Haptics::shared().play(Haptics::light);
    present(alert);
}

void AffirmationsVC::finishDialog(const QUuid& editedId, const QString& text, bool confirmed)
{
    Habit* owner = habit();
    // Cancel, empty text or a vanished habit changes nothing in the store. The list is still
    // reloaded below, and habitUpdated is still posted.
    if (confirmed && !text.isEmpty() && owner) {
        ObjectContext& context = CoreDataStack::shared().context();
        bool changed = false;
        if (!editedId.isNull()) {
            // Looked up again: the affirmation may have gone while the dialog was open.
            if (auto* edited = context.existing<Affirmation>(editedId)) {
                edited->setText(text);
                changed = true;
            }
        } else {
            const qint16 position = Affirmation::nextAffirmationPosition();
            auto* added = context.insert<Affirmation>();
            added->setHabitId(habitId());
            added->setText(text);
            added->setPosition(position);
            added->setHabit(owner);
            changed = true;
        }
        if (changed) {
            // A successful save plays a medium haptic; a failed one plays an error haptic and
            // shows the generic alert.
            const bool saved = saveMainContext();
            Haptics::shared().play(saved ? Haptics::medium : Haptics::error);
            AlertDialog::showGenericErrorIfFailed(this, saved);
        }
    }
    // A reload after every dialog picks up the edit or the insert. With the same rows, only the
    // texts are refreshed; an added row resets the model.
    loadAffirmations();
    NotificationCenter::defaultCenter().post("habitUpdated");
}

void AffirmationsVC::deleteRow(int row)
{
    Affirmation* affirmation = affirmations().value(row);
    if (!affirmation)
        return;
    // Two rows is the floor. For example, three rows allow one delete, leaving two, and a fourth
    // delete attempt at two rows is refused with an explanation.
    if (affirmations().size() <= fewestAffirmations) {
        refuseDelete();
        return;
    }
    CoreDataStack::shared().context().deleteObject(affirmation);
    // A failed save rolls the delete back; the row stays.
    if (!saveMainContext()) {
        Haptics::shared().play(Haptics::error);
        AlertDialog::showGenericErrorIfFailed(this, false);
        return;
    }
    // The model row is removed only after a successful save, so the view gets one row removal
    // instead of a refetch.
    m_model->removeAt(row);
}

void AffirmationsVC::refuseDelete()
{
    auto* alert = new AlertController(Localization::text("title.alert.error.illegal"),
                                      Localization::text("affirmations.error.msg"),
                                      AlertController::alertStyle);
    alert->addAction(Localization::text("button.ok"), AlertAction::defaultStyle);
    alert->setTintColor(habitColor());
    Haptics::shared().play(Haptics::light);
    present(alert);
    Haptics::shared().play(Haptics::error);
}

void AffirmationsVC::moveRow(int from, int to)
{
    // The bounds are checked here as well as in the model because the renumbering below would
    // otherwise run even when the model moved nothing.
    const int count = int(affirmations().size());
    if (from < 0 || to < 0 || from >= count || to >= count || from == to)
        return;
    m_model->move(from, to);
    // The list shows the highest position first, so the bottom row gets 1.
    const QList<Affirmation*>& rows = affirmations();
    // Every row is rewritten, not only the two that moved. For example, four rows get positions 4,
    // 3, 2, 1 from top to bottom.
    for (int i = 0; i < count; ++i)
        rows[i]->setPosition(qint16(count - i));
    if (!saveMainContext()) {
        Haptics::shared().play(Haptics::error);
        AlertDialog::showGenericErrorIfFailed(this, false);
        // After a failed save the model already shows the new order, so the list is fetched again
        // from the store instead of keeping that order.
        loadAffirmations();
    }
}
