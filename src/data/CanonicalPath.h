#pragma once

#include <QString>
#include <QStringList>

// Where a path really leads, with symlinks and ".." resolved, also for a file that does not
// exist yet (judged by the nearest folder above it that does).
class CanonicalPath {
public:
    static QString of(const QString& path);
    // Whether `path` is one of `folders` or lies anywhere below one of them.
    static bool isInside(const QString& path, const QStringList& folders);
};
