/*
 * Runs one habit's diary list, showing either every entry or one day's entries, newest first. The
 * first load builds a results controller over the shared context and wraps it in a list model that
 * creates one DiaryEntryCell per row. Cells are reconfigured whenever rows report changed data,
 * and later loads only reconfigure cells. Rows open the entry editor through the storyboard
 * registry. Deletes save the context at once, asking first when the entry is a relapse.
 */
#include "DiaryVC.h"

#include "AlertController.h"
#include "AlertDialog.h"
#include "BarButtonItem.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "DateFormats.h"
#include "DiaryEntry.h"
#include "DiaryEntryCell.h"
#include "GoalNotifications.h"
#include "Habit.h"
#include "Haptics.h"
#include "Localization.h"
#include "NotificationCenter.h"
#include "ObjectContext.h"
#include "ResultsListModel.h"
#include "StoryboardRegistry.h"

namespace {
// Index 0 is the empty name for none. So indexOf returning -1 for an unknown name, or 0 for an
// empty one, both fall back to none.
const QStringList intentionNames = {QString(), QStringLiteral("showAll"),
                                    QStringLiteral("showByDate")};
}

DiaryVC::DiaryVC(QObject* parent) : HabitViewController({}, parent) {}

QString DiaryVC::intention() const
{
    return intentionNames.value(int(m_intention));
}

void DiaryVC::setIntention(const QString& intention)
{
    const qsizetype index = intentionNames.indexOf(intention);
    m_intention = index > 0 ? Intention(index) : Intention::none;
    emit intentionChanged();
}

void DiaryVC::setDateForEntries(const QDateTime& date)
{
    // This emits the same signal as setIntention; the view listens to one signal for both
    // settings.
    m_dateForEntries = date;
    emit intentionChanged();
}

QObject* DiaryVC::modelObject() const
{
    return m_model;
}

bool DiaryVC::isEmpty() const
{
    // A list whose model is not built yet counts as empty.
    return !m_model || m_model->rowCount() == 0;
}

QList<DiaryEntry*> DiaryVC::diaryEntries() const
{
    QList<DiaryEntry*> entries;
    for (int row = 0; m_model && row < m_model->rowCount(); ++row)
        entries << m_model->at<DiaryEntry>(row);
    return entries;
}

DiaryEntryCell* DiaryVC::cellAt(int row) const
{
    return m_model ? qobject_cast<DiaryEntryCell*>(m_model->cellAt(row)) : nullptr;
}

void DiaryVC::viewDidLoad()
{
    auto* add = new BarButtonItem(Localization::text("accessibility.diary.add"),
                                  QStringLiteral("action-add"), [this] { onAddButtonPressed(); });
    setToolbarItems({BarButtonItem::flexibleSpaceItem(nullptr), add,
                     BarButtonItem::flexibleSpaceItem(nullptr)});
    loadEntries();
}

void DiaryVC::loadEntries()
{
    // The presenter must set intention before the view loads; an unset or unknown name stops the
    // app here.
    if (m_intention == Intention::none)
        qFatal("Intention can't be nil or have other valuses");
    const bool byDate = m_intention == Intention::showByDate;
    setTitle(byDate ? DateFormats::string(m_dateForEntries, DateFormats::Template::Numeric)
                    : Localization::text("title.diary"));
    if (m_model) {
        // The list follows the store by itself; a change of the habit may change every row.
        configureCells();
        return;
    }
    // The list follows the store: a saved, rolled back or deleted entry shows at once.
    Habit* owner = habit();
    // The habit, the mode and the day are copied into the fetch closure now. Later changes to them
    // do not change what this model fetches, because later loads reuse the model.
    const QDateTime day = m_dateForEntries;
    auto controller = std::make_unique<ResultsController>(
        CoreDataStack::shared().context(), EntityKind::DiaryEntry,
        [owner, byDate, day] {
            // A habit that is deleted or no longer alive yields an empty list instead of a fetch
            // through a dead object.
            if (!owner || !owner->isAlive() || owner->isDeleted())
                return std::vector<ManagedObject*>();
            const QList<DiaryEntry*> entries = byDate ? DiaryEntry::fetchDiaryEntries(owner, day)
                                                      : DiaryEntry::fetchDiaryEntries(owner);
            return std::vector<ManagedObject*>(entries.cbegin(), entries.cend());
        },
        [](const ManagedObject* a, const ManagedObject* b) {
            // Later dates sort first: an entry at 18:00 comes above one at 09:00 on the same day.
            return static_cast<const DiaryEntry*>(a)->date() > static_cast<const DiaryEntry*>(b)->date();
        },
        QStringLiteral("Error fetching diary entries "));
    controller->performFetch();
    m_model = new ResultsListModel(std::move(controller), this);
    // Each cell is parented as the model asks and configured once when it is made, reading the
    // habit at that moment.
    m_model->setCellFactory([this](ManagedObject* object, QObject* parent) {
        auto* cell = new DiaryEntryCell(parent);
        cell->configure(static_cast<DiaryEntry*>(object), habit());
        return cell;
    });
    // The cells hold copies, so the existing cells in the changed range are reconfigured in place.
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                for (int row = from.row(); row <= to.row(); ++row)
                    if (DiaryEntryCell* cell = cellAt(row))
                        cell->configure(m_model->at<DiaryEntry>(row), habit());
            });
    connect(&m_model->controller(), &ResultsController::didChangeContent, this,
            &DiaryVC::contentChanged);
    // Both signals fire once the model exists, so the view binds to it and reads its content.
    emit modelChanged();
    emit contentChanged();
}

void DiaryVC::configureCells()
{
    for (int row = 0; m_model && row < m_model->rowCount(); ++row)
        if (DiaryEntryCell* cell = cellAt(row))
            cell->configure(m_model->at<DiaryEntry>(row), habit());
}

void DiaryVC::habitDidChange()
{
    // Before the view loads there is no list to fill; viewDidLoad loads it then.
    if (isViewLoaded())
        loadEntries();
}

QDateTime DiaryVC::newEntryDate(const QDateTime& day)
{
    // Without a day, as in the full list, the new entry is dated now.
    if (!day.isValid())
        return Clock::now();
    // Example: if it is now 14:27, an entry added on a listed day gets 14:27 local time on that
    // day. Seconds are dropped.
    const QTime now = Clock::now().toLocalTime().time();
    // The wall-clock time on that day, also across a daylight-saving change in between.
    return QDateTime(day.toLocalTime().date(), QTime(now.hour(), now.minute()));
}

void DiaryVC::onAddButtonPressed()
{
    presentEditor(QStringLiteral("create"),
                  newEntryDate(m_intention == Intention::showByDate ? m_dateForEntries : QDateTime()),
                  {});
}

void DiaryVC::didSelectRow(int row)
{
    // Only the entry's id is passed, so the editor looks the entry up again itself.
    if (DiaryEntry* entry = m_model ? m_model->at<DiaryEntry>(row) : nullptr)
        presentEditor(QStringLiteral("edit"), {}, entry->id());
}

void DiaryVC::presentEditor(const QString& intention, const QDateTime& date, const QUuid& entryId)
{
    StoryboardRegistry& registry = StoryboardRegistry::shared();
    // Nothing is presented without a habit or a registered editor.
    if (!habit() || !registry.contains(QStringLiteral("TabOverview"), QStringLiteral("DiaryEntryVC")))
        return;
    ViewController* editor =
        registry.instantiate(QStringLiteral("TabOverview"), QStringLiteral("DiaryEntryVC"));
    // The editor reads intention, date and id in its viewDidLoad, so they are set before it is
    // presented. Create uses the date, edit the id, and the other is left empty.
    passHabitId(editor, habitId());
    editor->setProperty("intention", intention);
    editor->setProperty("entryDate", date);
    editor->setProperty("entryId", entryId);
    present(editor);
    Haptics::shared().play(Haptics::light);
}

void DiaryVC::deleteRow(int row)
{
    DiaryEntry* entry = m_model ? m_model->at<DiaryEntry>(row) : nullptr;
    if (!entry)
        return;
    // A plain note is deleted without asking; a relapse asks for confirmation first.
    if (!entry->isReset()) {
        deleteEntry(entry);
        return;
    }
    auto* alert = new AlertController(Localization::text("title.alert.delete.reset"),
                                      Localization::text("message.alert.delete.reset"),
                                      AlertController::alertStyle);
    alert->addAction(Localization::text("button.cancel"), AlertAction::cancel);
    // The row may have gone while the alert was open: look the entry up again.
    const QUuid id = entry->id();
    alert->addAction(Localization::text("button.delete"), AlertAction::destructive, [this, id] {
        if (DiaryEntry* still = DiaryEntry::getDiaryEntry(id))
            deleteEntry(still);
    });
    alert->setTintColor(habitColor());
    Haptics::shared().play(Haptics::light);
    present(alert);
}

void DiaryVC::deleteEntry(DiaryEntry* entry)
{
    // This is read before the delete, while the entry is still intact.
    const bool wasReset = entry->isReset();
    // The entry is deleted from its own context and then the shared context is saved. The results
    // controller follows the store, so this code does not touch the model.
    entry->managedObjectContext()->deleteObject(entry);
    bool saved = false;
    CoreDataStack::shared().saveContext([&](bool ok) { saved = ok; });
    if (!saved) {
        Haptics::shared().play(Haptics::error);
        AlertDialog::showGenericErrorIfFailed(this, false);
        return;
    }
    Haptics::shared().play(Haptics::success);
    NotificationCenter::defaultCenter().post("habitUpdated");
    // The counter may have moved back: the reminders follow the start it has now.
    if (wasReset)
        GoalNotifications::scheduleNotifications(habit());
}
