#pragma once

#include "ArchiveProblem.h"

#include <QString>

// The user's chosen file, taken as SQLite would read it: a private copy of the file together
// with the write-ahead log or rollback journal beside it, so that a restore never holds less
// than the file does. Only regular files are read, and nothing is written beside the original.
class ArchiveSource {
public:
    // Copies `file` (and its "-wal" or "-journal") to `copy` (and the same companions of it).
    // On a problem nothing is left at `copy` and `detail` says what it is about.
    static ArchiveProblem copy(const QString& file, const QString& copy, QString* detail);
    // True for a path that names something other than a regular file (a FIFO, a device, a
    // socket, a directory); false for a regular file or nothing at all. Never opens it.
    static bool isSpecialFile(const QString& path);
};
