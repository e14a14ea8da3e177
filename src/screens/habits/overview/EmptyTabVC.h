#pragma once

#include "ViewController.h"

// A habit tab whose screen this build does not have yet: an empty page under its tab title.
class EmptyTabVC : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the habit's tabs")

public:
    explicit EmptyTabVC(QObject* parent = nullptr);
};
