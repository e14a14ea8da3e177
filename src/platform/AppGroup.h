#pragma once

#include <QString>

// The container shared by the app and its widget program, and the app's own data directory.
class AppGroup {
public:
    static QString identifier();
    // Root of the shared container; created with mode 0700 on first use. Empty when it
    // cannot be created.
    static QString containerPath();
    // From now on the container is only read (the widget program): containerPath() names it
    // without creating it or changing its mode.
    static void setReadOnly(bool readOnly);
    static QString containerFile(const QString& name);
    // The per-application data directory that older versions kept their store in.
    static QString legacyDataPath();

    // Creates (or tightens) a file that only the owner may read and write.
    static bool ensurePrivateFile(const QString& path);
    // Creates (or tightens) a directory that only the owner may enter; missing parents are
    // made private too. The owner's own permissions are left as they are. False when it
    // cannot be made private.
    static bool ensurePrivateDirectory(const QString& path);
    // Makes every missing directory on `path` with mode 0700, whatever the umask; those that
    // exist stay as they are. False when `path` is not a directory afterwards.
    static bool makePrivatePath(const QString& path);
    // True for a real directory (not a link) owned by this user that nobody else may write to.
    static bool isPrivateDirectory(const QString& path);
};
