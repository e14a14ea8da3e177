/*
 * Lists habits from the habits results controller, giving each row a HabitCell owned by the given
 * owner and set up with that row's habit.
 */
#include "HabitListModel.h"

#include "Habit.h"
#include "HabitCell.h"
#include "ResultsController.h"

HabitListModel::HabitListModel(QObject* parent)
    : ResultsListModel(Habit::habitsResultsController(), parent)
{
    setCellFactory([](ManagedObject* object, QObject* owner) {
        auto* cell = new HabitCell(owner);
        cell->setup(static_cast<Habit*>(object));
        return cell;
    });
}
