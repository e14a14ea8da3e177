#pragma once

#include "ResultsListModel.h"

#include <QtQml/qqmlregistration.h>

// The habits of the list, newest first, following the store; each row gives its habit's id.
class HabitListModel : public ResultsListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by MainVC")

public:
    explicit HabitListModel(QObject* parent = nullptr);
};
