/*
 * Mirrors a ResultsController's list in m_rows and replays each didChangeObject as the matching
 * begin/end row calls, keeping the mirror in step one change at a time. Roles take consecutive ids
 * from firstRole in declaration order, with objectId first. The cell role sits one past the last
 * declared role. Cell view models are made lazily by cellAt, cached per object in m_cells, and
 * released when their row is deleted.
 */
#include "ResultsListModel.h"

ResultsListModel::ResultsListModel(std::unique_ptr<ResultsController> controller,
                                   QObject* parent)
    : QAbstractListModel(parent), m_controller(std::move(controller))
{
    // Copied only here; afterwards applyChange alone edits m_rows. A later performFetch emits no
    // signals, so the controller has to have fetched already.
    m_rows = m_controller->fetchedObjects();
    declareRole("objectId", [](ManagedObject* object) {
        return object->id().toString(QUuid::WithoutBraces);
    });
    connect(m_controller.get(), &ResultsController::didChangeObject, this,
            &ResultsListModel::applyChange);
}

int ResultsListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the root has rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ResultsListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    ManagedObject* object = m_rows[index.row()];
    // DisplayRole is served as the first role, objectId.
    if (role == Qt::DisplayRole)
        role = firstRole;
    const int column = role - firstRole;
    // One past the declared roles is the cell role. For example, with objectId and name declared,
    // firstRole + 2 returns the cell.
    if (column == m_roles.size())
        return QVariant::fromValue(cellAt(index.row()));
    if (column < 0 || column > m_roles.size())
        return {};
    return m_roles[column].second(object);
}

QHash<int, QByteArray> ResultsListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(firstRole + i, m_roles[i].first);
    if (m_cellFactory)
        names.insert(firstRole + int(m_roles.size()), "cell");
    return names;
}

QObject* ResultsListModel::cellAt(int row) const
{
    ManagedObject* object = m_rows.value(row);
    if (!object || !m_cellFactory)
        return nullptr;
    // A reference into the cache, so a newly made cell is kept for later calls.
    QObject*& cell = m_cells[object];
    if (!cell)
        cell = m_cellFactory(object, const_cast<ResultsListModel*>(this));
    return cell;
}

void ResultsListModel::declareRole(const QByteArray& name, Value value)
{
    // Roles are fixed before a view asks for them.
    Q_ASSERT(!m_cellFactory);
    // Declaration order fixes the id: the i-th role gets firstRole + i.
    m_roles.append({name, std::move(value)});
}

void ResultsListModel::setCellFactory(CellFactory factory)
{
    m_cellFactory = std::move(factory);
}

void ResultsListModel::applyChange(ManagedObject* object, IndexPath at,
                                   ResultsController::ChangeType type, IndexPath to)
{
    using Type = ResultsController::ChangeType;
    switch (type) {
    case Type::Delete:
        beginRemoveRows({}, at.row, at.row);
        m_rows.removeAt(at.row);
        endRemoveRows();
        // The delegate may still animate out with it.
        if (QObject* cell = m_cells.take(object))
            cell->deleteLater();
        break;
    case Type::Insert:
        beginInsertRows({}, to.row, to.row);
        m_rows.insert(to.row, object);
        endInsertRows();
        break;
    case Type::Move:
        // Qt counts the destination before the move; a downward move lands one row later.
        beginMoveRows({}, at.row, at.row, {}, to.row > at.row ? to.row + 1 : to.row);
        // QList::move takes the final index. Moving row 1 to row 3 therefore tells Qt destination
        // 4 but moves to 3 here.
        m_rows.move(at.row, to.row);
        endMoveRows();
        break;
    case Type::Update:
        // The row stays where it is; views only re-read its data.
        emit dataChanged(index(at.row), index(at.row));
        break;
    }
}
