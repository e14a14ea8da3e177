#pragma once

#include "HabitViewController.h"

#include <QList>

class Affirmation;
class AffirmationListModel;
class BarButtonItem;

// A habit's affirmations, newest first: added and changed through a one-line dialog, deleted
// while more than two are left (the overview needs two to switch between), and reordered.
class AffirmationsVC : public HabitViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(QObject* model READ modelObject CONSTANT)
    Q_PROPERTY(bool editing READ isEditing NOTIFY editingChanged)
    Q_PROPERTY(int cellHeight READ cellHeight CONSTANT)

public:
    explicit AffirmationsVC(QObject* parent = nullptr);

    const QList<Affirmation*>& affirmations() const;
    AffirmationListModel* model() const { return m_model; }
    QObject* modelObject() const;
    bool isEditing() const { return m_editing; }
    int cellHeight() const { return 50; }

    void viewDidLoad() override;
    // The list again from the store; kept as it was when the fetch fails.
    void loadAffirmations();

    Q_INVOKABLE void onAddButtonPressed();
    Q_INVOKABLE void onEditButtonPressed();
    // A row tap: its affirmation in the dialog.
    Q_INVOKABLE void selectRow(int row);
    // Deletes the row's affirmation, or explains why the last two stay.
    Q_INVOKABLE void deleteRow(int row);
    // Moves a row and numbers the list again: the bottom row 1, the top row the highest.
    Q_INVOKABLE void moveRow(int from, int to);

signals:
    void editingChanged();

protected:
    void habitDidChange() override;

private:
    void showDialog(Affirmation* affirmation);
    void finishDialog(const QUuid& editedId, const QString& text, bool confirmed);
    void refuseDelete();
    void updateBarButtons();

    AffirmationListModel* m_model;
    bool m_editing = false;
};
