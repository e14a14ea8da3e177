#pragma once

#include "HabitViewController.h"
#include "OrganizeItems.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

class ManagedObject;

// The shared reorder-and-remove screen: the habits, or one habit's reasons, rewards or
// investments, always in editing mode. A move renumbers every record shown; a delete is soft
// for a reward already bought and an investment already used. Deleting takes two steps: a
// habit asks first, naming it; any other record shows a Delete button on its row first, and
// only that button removes it.
class OrganizeItemsVC : public HabitViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(int dataType READ dataType WRITE setDataType NOTIFY dataChanged)
    Q_PROPERTY(QStringList names READ names NOTIFY dataChanged)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY dataChanged)
    Q_PROPERTY(int tableHeight READ tableHeight NOTIFY dataChanged)
    Q_PROPERTY(int cellHeight READ cellHeight CONSTANT)
    Q_PROPERTY(int revealedRow READ revealedRow NOTIFY revealedRowChanged)

public:
    static constexpr int noDataType = -1;

    explicit OrganizeItemsVC(QObject* parent = nullptr);

    int dataType() const { return m_dataType; }
    // Loads the records of that kind; a kind outside OrganizeDataType is a programming error.
    void setDataType(int type);
    QStringList names() const;
    bool isEmpty() const { return m_data.isEmpty(); }
    int cellHeight() const { return 50; }
    int tableHeight() const { return int(m_data.size()) * cellHeight(); }
    const QList<ManagedObject*>& data() const { return m_data; }

    void viewDidLoad() override;

    // The row whose Delete button shows, or -1.
    int revealedRow() const { return m_revealedRow; }

    Q_INVOKABLE void moveItem(int from, int to);
    // The row's red control: a habit asks for confirmation; any other record shows its Delete
    // button, or hides it when it already shows.
    Q_INVOKABLE void onDeleteControlPressed(int row);
    // Shows `row`'s Delete button (-1 hides it).
    Q_INVOKABLE void revealDelete(int row);
    // The Delete button, and the keyboard's Delete: a habit asks for confirmation; any other
    // record goes only when its Delete button shows, otherwise this shows it.
    Q_INVOKABLE void deleteItem(int row);
    // The delete itself, without asking.
    void commitDelete(int row);
    Q_INVOKABLE void onDoneButtonPressed();

signals:
    void dataChanged();
    void revealedRowChanged();

private:
    OrganizeDataType type(const char* failure) const;
    void loadData();
    void renumber();
    void confirmHabitDeletion(int row);
    void didDelete(ManagedObject* object, bool saved);

    QList<ManagedObject*> m_data;
    int m_dataType = noDataType;
    int m_revealedRow = -1;
};
