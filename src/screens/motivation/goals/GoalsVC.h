#pragma once

#include "HabitViewController.h"

#include <QList>

class Goal;
class GoalCell;

// A habit's goal ladder in two segments, upcoming and completed, as it stood when the list
// was loaded: an upcoming goal can be chosen as the current one, and a personal one deleted;
// the + adds a personal goal.
class GoalsVC : public HabitViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(int segment READ segment NOTIFY rowsChanged)
    Q_PROPERTY(QList<QObject*> rows READ rows NOTIFY rowsChanged)
    // The row of the current goal on the upcoming segment, else -1.
    Q_PROPERTY(int currentRow READ currentRow NOTIFY rowsChanged)
    Q_PROPERTY(bool emptyStateImageHidden READ isEmptyStateImageHidden NOTIFY emptyStateChanged)

public:
    explicit GoalsVC(QObject* parent = nullptr);

    static constexpr int upcoming = 0;
    static constexpr int completed = 1;

    int segment() const { return m_segment; }
    QList<QObject*> rows() const { return m_rows; }
    int currentRow() const;
    bool isEmptyStateImageHidden() const { return m_emptyStateImageHidden; }
    QList<Goal*> sortedAllGoals() const { return m_sortedAllGoals; }
    QList<Goal*> upcomingGoals() const { return m_upcomingGoals; }
    QList<Goal*> completedGoals() const { return m_completedGoals; }
    GoalCell* cellAt(int row) const;

    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void loadGoals();

    Q_INVOKABLE void onAddButtonPressed();
    Q_INVOKABLE void onSegmentChanged(int segment);
    // Asks whether the upcoming goal becomes the current one.
    Q_INVOKABLE void didSelectRow(int row);
    // Only upcoming personal goals.
    Q_INVOKABLE bool canEditRow(int row) const;
    Q_INVOKABLE void deleteRow(int row);
    void onAddedNewGoal();

signals:
    void rowsChanged();
    void emptyStateChanged();

private:
    QList<Goal*> shownGoals() const;
    void reloadSection();
    void setCurrentGoal(Goal* chosen);
    void setEmptyStateImageHidden(bool hidden);

    QList<Goal*> m_sortedAllGoals;
    QList<Goal*> m_upcomingGoals;
    QList<Goal*> m_completedGoals;
    QList<QObject*> m_rows;
    int m_segment = upcoming;
    bool m_emptyStateImageHidden = true;
};
