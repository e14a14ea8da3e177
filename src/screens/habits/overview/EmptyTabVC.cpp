/*
 * Shows the fixed EmptyTabVC page from the app's Qt resources.
 */
#include "EmptyTabVC.h"

EmptyTabVC::EmptyTabVC(QObject* parent)
    : ViewController(QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Habits/EmptyTabVC.qml")), parent)
{
}
