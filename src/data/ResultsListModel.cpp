#include "ResultsListModel.h"

ResultsListModel::ResultsListModel(std::unique_ptr<ResultsController> controller,
                                   QObject* parent)
    : QAbstractListModel(parent), m_controller(std::move(controller))
{
    m_rows = m_controller->fetchedObjects();
    connect(m_controller.get(), &ResultsController::didChangeObject, this,
            &ResultsListModel::applyChange);
}

int ResultsListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ResultsListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return objectData(m_rows[index.row()], role);
}

QVariant ResultsListModel::objectData(ManagedObject* object, int role) const
{
    if (role == ObjectIdRole || role == Qt::DisplayRole)
        return object->id().toString(QUuid::WithoutBraces);
    return {};
}

QHash<int, QByteArray> ResultsListModel::roleNames() const
{
    return {{ObjectIdRole, "objectId"}};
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
        break;
    case Type::Insert:
        beginInsertRows({}, to.row, to.row);
        m_rows.insert(to.row, object);
        endInsertRows();
        break;
    case Type::Move:
        // Qt counts the destination before the move; a downward move lands one row later.
        beginMoveRows({}, at.row, at.row, {}, to.row > at.row ? to.row + 1 : to.row);
        m_rows.move(at.row, to.row);
        endMoveRows();
        break;
    case Type::Update:
        emit dataChanged(index(at.row), index(at.row));
        break;
    }
}
