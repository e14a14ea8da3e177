#pragma once

#include "ResultsController.h"

#include <QAbstractListModel>

#include <memory>

// A list model over a results controller: it mirrors the list and applies each reported
// change in order, so views animate inserts, deletes and moves. Screens subclass it and
// supply their roles.
class ResultsListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { ObjectIdRole = Qt::UserRole + 1 };

    explicit ResultsListModel(std::unique_ptr<ResultsController> controller,
                              QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    ResultsController& controller() const { return *m_controller; }
    ManagedObject* objectAt(int row) const { return m_rows.value(row); }

protected:
    virtual QVariant objectData(ManagedObject* object, int role) const;

private:
    void applyChange(ManagedObject* object, IndexPath at, ResultsController::ChangeType type,
                     IndexPath to);

    std::unique_ptr<ResultsController> m_controller;
    QList<ManagedObject*> m_rows;
};
