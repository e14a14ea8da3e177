#pragma once

#include "ResultsListModel.h"

#include <QtQml/qqmlregistration.h>

// The habits of the list, newest first, following the store; each row hands its card's
// view model (a HabitCell) to the view.
class HabitListModel : public ResultsListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by MainVC")

public:
    explicit HabitListModel(QObject* parent = nullptr);
};
