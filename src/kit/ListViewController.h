#pragma once

#include "ViewController.h"

class ManagedObject;
class ResultsListModel;

// Base of the list screens over a results controller: the model QML shows, the empty state,
// removal after a confirmation alert, and reordering that rewrites the positions and saves.
class ListViewController : public ViewController {
    Q_OBJECT
    Q_PROPERTY(QObject* model READ modelObject NOTIFY modelChanged)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY contentChanged)

public:
    // What the confirmation alert asks before a row is removed; no title removes at once.
    struct Confirmation {
        QString title;
        QString message;
        QString confirmTitle;
        QString cancelTitle;
    };
    enum class Order { ascending, descending };

    explicit ListViewController(const QUrl& viewSource = {}, QObject* parent = nullptr);

    ResultsListModel* model() const { return m_model; }
    QObject* modelObject() const;
    bool isEmpty() const;
    ManagedObject* objectAt(int row) const;

    // Asks (when the screen gives a confirmation), then removes the row's record and saves.
    Q_INVOKABLE void requestRemoval(int row);
    // Moves a row and renumbers every row's position in list order, then saves.
    Q_INVOKABLE void moveRow(int from, int to);

signals:
    void modelChanged();
    // The list's rows changed (after each round of store changes).
    void contentChanged();

protected:
    // Takes ownership; the screen sets it up once, usually in viewDidLoad.
    void setModel(ResultsListModel* model);
    virtual Confirmation removalConfirmation(ManagedObject* object) const;
    // Deletes the record by default; records in use may only be marked removed instead.
    virtual void remove(ManagedObject* object);
    // The record's position field: 1 for the first row counting in `positionOrder`.
    virtual void setPosition(ManagedObject* object, int position) { (void)object; (void)position; }
    virtual Order positionOrder() const { return Order::ascending; }
    // After each round of changes to the list (title, empty state, sections).
    virtual void listDidChange() {}

private:
    void removeAndSave(ManagedObject* object);

    ResultsListModel* m_model = nullptr;
};
