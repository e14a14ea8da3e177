#pragma once

#include <QAbstractListModel>
#include <QList>

class Affirmation;

// The affirmation screen's rows: a snapshot of the habit's affirmations in the screen's order
// (the newest first), changed row by row as the screen deletes and moves them.
class AffirmationListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { TextRole = Qt::UserRole + 1 };

    explicit AffirmationListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<Affirmation*>& affirmations() const { return m_rows; }
    // The same rows only refresh their texts; other rows replace the list.
    void setAffirmations(const QList<Affirmation*>& rows);
    void removeAt(int row);
    void move(int from, int to);

private:
    QList<Affirmation*> m_rows;
};
