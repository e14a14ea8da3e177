/*
 * Refers to the five static QML plugins so the linker keeps them; import() only pulls this file
 * in.
 */
#include "QmlModules.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Brevant_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Brevant_KitPlugin)
Q_IMPORT_QML_PLUGIN(Brevant_HabitsPlugin)
Q_IMPORT_QML_PLUGIN(Brevant_MotivationPlugin)
Q_IMPORT_QML_PLUGIN(Brevant_IncentivesPlugin)

void QmlModules::import() {}
