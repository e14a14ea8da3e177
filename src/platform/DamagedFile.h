#pragma once

#include <QString>

// Keeps the bytes of a file the app is about to replace because it could not read it whole,
// so nothing the user had is ever lost to a clean rewrite.
class DamagedFile {
public:
    // Copies `path` to "<path>.damaged-<UTC time>" (private to the user) and logs it. Returns
    // the copy's path; empty when there was nothing to keep or the copy failed (then the
    // caller must not overwrite the file).
    static QString keepCopy(const QString& path, const QString& reason);
    // True when `path` exists and is not empty.
    static bool hasContent(const QString& path);
};
