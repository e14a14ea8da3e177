#pragma once

#include "NotificationState.h"

#include <functional>

// notifications.json in the shared container, read and rewritten under a lock that the app and
// its delivery run share, so neither process loses the other's change. The lock is held only
// while the file is read and written, never while anything else waits.
class NotificationStateFile {
public:
    static QString path();

    // The state as the file holds it now (no lock needed: writes replace the file whole).
    static NotificationState read();
    // The lock's file, for tests that hold it.
    static QString lockPath();

    struct Update {
        NotificationState state; // as it is afterwards
        bool saved = true;       // false when a change could not be written (then nothing changed)
        bool written = false;    // the file was rewritten
    };
    // Reads the file, lets `change` edit the state and writes it back when `change` returns
    // true, all under the lock.
    static Update update(const std::function<bool(NotificationState&)>& change);
    // Rewrites of the file by this process so far, for tests and diagnostics.
    static int writeCount();

private:
    static NotificationState load();
    static bool save(const NotificationState& state);
};
