#pragma once

#include <QString>
#include <QUuid>

// One introductory page: its picture and the keys of its title and description.
struct OnboardingPage {
    QUuid id;
    QString imageName;
    QString titleKey;
    QString descriptionKey;
};
