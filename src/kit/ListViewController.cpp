/*
 * Backs a list screen: setModel takes a results model and re-announces content after each round of
 * store changes, while subclasses supply the confirmation text, the removal, the position field
 * and its order. Removal and reordering both end by saving the shared store context and showing
 * the generic error dialog if that save fails.
 */
#include "ListViewController.h"

#include "AlertController.h"
#include "AlertDialog.h"
#include "CoreDataStack.h"
#include "Haptics.h"
#include "ObjectContext.h"
#include "ResultsListModel.h"

ListViewController::ListViewController(const QUrl& viewSource, QObject* parent)
    : ViewController(viewSource, parent)
{
}

QObject* ListViewController::modelObject() const
{
    return m_model;
}

void ListViewController::setModel(ResultsListModel* model)
{
    // deleteLater keeps the previous model alive until control returns to the event loop.
    if (m_model)
        m_model->deleteLater();
    m_model = model;
    m_model->setParent(this);
    // Every later round of store changes lets the subclass refresh first, then tells QML that the
    // rows and the empty state may differ.
    connect(&m_model->controller(), &ResultsController::didChangeContent, this, [this] {
        listDidChange();
        emit contentChanged();
    });
    emit modelChanged();
    // The hook and contentChanged also run once now, for the rows the new model starts with.
    listDidChange();
    emit contentChanged();
}

bool ListViewController::isEmpty() const
{
    return !m_model || m_model->rowCount() == 0;
}

ManagedObject* ListViewController::objectAt(int row) const
{
    return m_model ? m_model->objectAt(row) : nullptr;
}

ListViewController::Confirmation ListViewController::removalConfirmation(ManagedObject*) const
{
    return {};
}

void ListViewController::remove(ManagedObject* object)
{
    if (ObjectContext* context = object->managedObjectContext())
        context->deleteObject(object);
}

void ListViewController::requestRemoval(int row)
{
    ManagedObject* object = objectAt(row);
    if (!object)
        return;
    const Confirmation confirmation = removalConfirmation(object);
    if (confirmation.title.isEmpty()) {
        removeAndSave(object);
        return;
    }
    auto* alert = new AlertController(confirmation.title, confirmation.message,
                                      AlertController::alertStyle);
    alert->addAction(confirmation.cancelTitle, AlertAction::cancel);
    // The row may have gone while the alert was open; look it up again by identity.
    const ObjectId id = object->objectId();
    alert->addAction(confirmation.confirmTitle, AlertAction::destructive, [this, id] {
        if (ManagedObject* still = CoreDataStack::shared().context().existingObject(id))
            removeAndSave(still);
    });
    Haptics::shared().play(Haptics::light);
    present(alert);
}

void ListViewController::removeAndSave(ManagedObject* object)
{
    remove(object);
    bool saved = true;
    // saved stays true unless the callback reports a failure; it picks both the haptic and whether
    // the error dialog shows.
    CoreDataStack::shared().saveContext([&](bool ok) { saved = ok; });
    Haptics::shared().play(saved ? Haptics::success : Haptics::error);
    AlertDialog::showGenericErrorIfFailed(this, saved);
}

void ListViewController::moveRow(int from, int to)
{
    if (!m_model)
        return;
    QList<ManagedObject*> rows;
    for (int row = 0; row < m_model->rowCount(); ++row)
        rows << m_model->objectAt(row);
    // A move to the same row, or any index outside the full row list, changes nothing and saves
    // nothing.
    if (from < 0 || to < 0 || from >= rows.size() || to >= rows.size() || from == to)
        return;
    rows.move(from, to);
    const int count = int(rows.size());
    // Every row is renumbered, not just the moved ones: rows A, B, C moved from 0 to 2 become B,
    // C, A, with positions 1, 2, 3 when ascending and 3, 2, 1 when descending.
    for (int i = 0; i < count; ++i)
        setPosition(rows[i], positionOrder() == Order::ascending ? i + 1 : count - i);
    bool saved = true;
    CoreDataStack::shared().saveContext([&](bool ok) { saved = ok; });
    AlertDialog::showGenericErrorIfFailed(this, saved);
}
