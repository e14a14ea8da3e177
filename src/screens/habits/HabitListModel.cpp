#include "HabitListModel.h"

#include "Habit.h"
#include "ResultsController.h"

HabitListModel::HabitListModel(QObject* parent)
    : ResultsListModel(Habit::habitsResultsController(), parent)
{
}
