/*
 * Serves a list of affirmation pointers to views under one role, named "text", which the display
 * role also answers. The list is replaced with a model reset, or changed with single-row remove
 * and move notifications so views can keep their state. Setting the same list again only signals
 * changed data.
 */
#include "AffirmationListModel.h"

#include "Affirmation.h"

int AffirmationListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AffirmationListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == TextRole || role == Qt::DisplayRole)
        return m_rows[index.row()]->text();
    return {};
}

QHash<int, QByteArray> AffirmationListModel::roleNames() const
{
    return {{TextRole, "text"}};
}

void AffirmationListModel::setAffirmations(const QList<Affirmation*>& rows)
{
    // QList compares the pointers, so the same affirmations in the same order count as equal.
    // Their texts may still have been edited, so a data change is signalled instead of a reset.
    if (rows == m_rows) {
        if (!m_rows.isEmpty())
            emit dataChanged(index(0), index(int(m_rows.size()) - 1));
        return;
    }
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

void AffirmationListModel::removeAt(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

void AffirmationListModel::move(int from, int to)
{
    if (from < 0 || to < 0 || from >= m_rows.size() || to >= m_rows.size() || from == to)
        return;
    // Qt counts the destination before the move; a downward move lands one row later.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    m_rows.move(from, to);
    endMoveRows();
}
