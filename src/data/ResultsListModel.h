#pragma once

#include "ResultsController.h"

#include <QAbstractListModel>

#include <functional>
#include <memory>

// A list model over a results controller: it mirrors the list and applies each reported
// change in order, so views animate inserts, deletes and moves. Screens declare their roles
// once, as a table of names and values, and may give each row a view model of its own
// (the "cell" role), made when the row is first shown and dropped with the row.
class ResultsListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using Value = std::function<QVariant(ManagedObject*)>;
    using CellFactory = std::function<QObject*(ManagedObject*, QObject* parent)>;

    explicit ResultsListModel(std::unique_ptr<ResultsController> controller,
                              QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    ResultsController& controller() const { return *m_controller; }
    ManagedObject* objectAt(int row) const { return m_rows.value(row); }
    template <class T> T* at(int row) const { return static_cast<T*>(objectAt(row)); }
    int rowOf(const ManagedObject* object) const { return int(m_rows.indexOf(object)); }
    // The row's view model, made on first use; null without a cell factory.
    QObject* cellAt(int row) const;
    // The row's view model if one was made, without making it.
    QObject* madeCellAt(int row) const { return m_cells.value(m_rows.value(row)); }

    // Every row has "objectId"; these add to it.
    void declareRole(const QByteArray& name, Value value);
    void setCellFactory(CellFactory factory);

private:
    void applyChange(ManagedObject* object, IndexPath at, ResultsController::ChangeType type,
                     IndexPath to);

    static constexpr int firstRole = Qt::UserRole + 1;
    std::unique_ptr<ResultsController> m_controller;
    QList<ManagedObject*> m_rows;
    QList<std::pair<QByteArray, Value>> m_roles;
    CellFactory m_cellFactory;
    mutable QHash<const ManagedObject*, QObject*> m_cells;
};
