/*
 * Keeps one ResultsListModel over the current habit's reasons; it is rebuilt when the habit
 * changes and dropped when the habit goes. The model's change reports drive the haptics, the row
 * refills and the empty area. reloadData refills every row and restarts the header's age counter;
 * it runs each time the tab appears and after a birth date is picked, and viewWillDisappear stops
 * the counter. Through MotivationHeaderDelegate, the header asks the tab to open the birth-date
 * picker, the reason editor or the reordering screen.
 */
#include "TabMotivationVC.h"

#include "ActionSheet.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "DateFormats.h"
#include "Habit.h"
#include "Haptics.h"
#include "Localization.h"
#include "MotivationTabHeader.h"
#include "ObjectContext.h"
#include "OrganizeItems.h"
#include "Preferences.h"
#include "Reason.h"
#include "ReasonCell.h"
#include "ResultsListModel.h"
#include "StoryboardRegistry.h"

namespace {
const QString editorStoryboard = QStringLiteral("TabMotivation");
} // namespace

TabMotivationVC::TabMotivationVC(QObject* parent)
    : HabitViewController({}, parent), m_header(new MotivationTabHeader(this))
{
    m_header->setDelegate(this);
    // Matches m_showEmptyView's starting true until a model with rows says otherwise.
    m_header->setShowEmptyView(true);
    // The habit deleted meanwhile: its reasons go with it, and so does the list over them.
    connect(this, &HabitViewController::habitChanged, this, [this] {
        if (!habit())
            dropResultsController();
    });
}

TabMotivationVC::~TabMotivationVC()
{
    // The header is a child QObject, so it lives on until QObject's destructor. Clearing the
    // delegate keeps it from calling into a tab whose own parts are already gone.
    m_header->setDelegate(nullptr);
}

QObject* TabMotivationVC::modelObject() const
{
    return m_model;
}

void TabMotivationVC::viewDidLoad()
{
    setTabTitle(Localization::text("tab.title.motivation"));
    setTabIcon(QStringLiteral("tab-motivation"));
}

void TabMotivationVC::viewWillAppear()
{
    reloadData();
}

void TabMotivationVC::viewWillDisappear()
{
    // The counter ticks only while the tab is on show.
    m_header->stop();
}

void TabMotivationVC::habitDidChange()
{
    // Only a different habit rebuilds the list; setting the same habit again keeps the model and
    // its cells.
    if (habit() != m_modelHabit)
        makeResultsController();
    if (isViewLoaded())
        reloadData();
}

void TabMotivationVC::makeResultsController()
{
    dropResultsController();
    m_modelHabit = habit();
    if (!m_modelHabit)
        return;
    auto* model = new ResultsListModel(Reason::reasonsResultsController(m_modelHabit), this);
    // A cell is filled from its reason when it is made; later changes reach it through
    // objectDidChange and reloadData.
    model->setCellFactory([](ManagedObject* object, QObject* parent) {
        auto* cell = new ReasonCell(parent);
        cell->setup(*static_cast<Reason*>(object));
        return cell;
    });
    connect(&model->controller(), &ResultsController::didChangeObject, this,
            [this](ManagedObject*, IndexPath, ResultsController::ChangeType type, IndexPath) {
                objectDidChange(int(type));
            });
    m_model = model;
    emit modelChanged();
    updateEmptyView();
}

void TabMotivationVC::dropResultsController()
{
    m_modelHabit = nullptr;
    if (!m_model)
        return;
    // No more reports about a list whose habit is gone, not even in the current round.
    ResultsController& controller = m_model->controller();
    // deleteLater destroys the model only once control returns to the event loop. Cutting the
    // controller off from the shared context now stops reports arriving in between.
    QObject::disconnect(&CoreDataStack::shared().context(), nullptr, &controller, nullptr);
    m_model->deleteLater();
    m_model = nullptr;
    emit modelChanged();
}

void TabMotivationVC::objectDidChange(int type)
{
    using Type = ResultsController::ChangeType;
    switch (Type(type)) {
    // Inserts and deletes are the only changes that can turn the list empty or non-empty. An
    // insert also plays the medium haptic.
    case Type::Insert:
        Haptics::shared().play(Haptics::medium);
        updateEmptyView();
        break;
    case Type::Delete:
        updateEmptyView();
        break;
    case Type::Update:
        // A changed reason may change every number: all rows are filled again.
        for (int row = 0; row < m_model->rowCount(); ++row)
            if (auto* cell = qobject_cast<ReasonCell*>(m_model->cellAt(row)))
                cell->setup(*m_model->at<Reason>(row));
        break;
    case Type::Move:
        break;
    }
}

void TabMotivationVC::updateEmptyView()
{
    // No model, or zero rows, counts as empty. The header's height is set every time, but the
    // tab's own signal fires only on a change.
    const bool empty = !m_model || m_model->rowCount() < 1;
    m_header->setShowEmptyView(empty);
    if (empty == m_showEmptyView)
        return;
    m_showEmptyView = empty;
    emit showEmptyViewChanged();
}

void TabMotivationVC::reloadData()
{
    if (m_model)
        for (int row = 0; row < m_model->rowCount(); ++row)
            if (auto* cell = qobject_cast<ReasonCell*>(m_model->cellAt(row)))
                cell->setup(*m_model->at<Reason>(row));
    updateEmptyView();
    m_header->updateAgeCounter();
}

void TabMotivationVC::selectRow(int row)
{
    // With no model, or no reason at that row, the tap is ignored.
    if (Reason* reason = m_model ? m_model->at<Reason>(row) : nullptr)
        openEditor(QStringLiteral("edit"), reason);
}

void TabMotivationVC::addReason()
{
    openEditor(QStringLiteral("create"), nullptr);
}

void TabMotivationVC::openEditor(const QString& intention, Reason* reason)
{
    StoryboardRegistry& registry = StoryboardRegistry::shared();
    // With no habit, or no editor registered under the storyboard, nothing opens.
    if (!habit() || !registry.contains(editorStoryboard, QStringLiteral("ReasonCreationVC")))
        return;
    ViewController* editor = registry.instantiate(editorStoryboard, QStringLiteral("ReasonCreationVC"));
    // The properties are set before present. A create passes a null id, so the editor skips its
    // lookup.
    editor->setProperty("reasonId", reason ? reason->id() : QUuid());
    passHabitId(editor, habit()->id());
    editor->setProperty("intention", intention);
    present(editor);
    Haptics::shared().play(Haptics::light);
}

QDateTime TabMotivationVC::birthDatePickerValue()
{
    if (const std::optional<QDateTime> stored = Preferences::userBirthDate(); stored && stored->isValid())
        return *stored;
    // A stored date that is not valid falls back too, to the local time now moved back by years.
    return Clock::now().toLocalTime().addYears(-18);
}

void TabMotivationVC::showBirthDatePicker()
{
    ActionSheet::showDatePicker(this, Localization::text("title.alert.birthdate.picker"),
                                Localization::text("button.save"), birthDatePickerValue(), false,
                                Clock::now(), [this](const QDateTime& picked) {
                                    // The picked value is stored with its time stripped, and
                                    // reloadData restarts the counter from the new date.
                                    Preferences::setUserBirthDate(DateFormats::stripTime(picked));
                                    reloadData();
                                });
}

void TabMotivationVC::reorderReasons()
{
    // Reordering needs a habit; without one the request is dropped.
    if (habit())
        OrganizeItems::openOrganizeItems(this, OrganizeDataType::reason, habit()->id());
}
