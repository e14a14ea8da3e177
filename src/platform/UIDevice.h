#pragma once

#include "Model.h"

// What the machine says about itself: its model (firmware tables, else the device tree) and
// the system's name and version. `root` lets tests hand in a made-up file system.
class UIDevice {
public:
    static Model type(const QString& root = QStringLiteral("/"));
    // The system's pretty name from os-release ("Debian GNU/Linux 12 (bookworm)"), else
    // "Linux" and the kernel version.
    static QString systemVersion(const QString& root = QStringLiteral("/"));
};
