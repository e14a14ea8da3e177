#pragma once

#include <QString>

// A test-only SQLite VFS over the default one that makes the Nth read, write, sync or lock
// fail with an I/O error, once or from then on, so tests can see what the store does with a
// failing disk. Installed as the default VFS, it sits under every connection of the process.
class FaultyVfs {
  public:
    enum class Operation { read, write, sync, lock };

    // Registers the VFS as the process default (once); later connections go through it.
    static void install();

    // From now on, operation number `nth` (1 = the next one) of that kind fails, and with
    // `persistent` every later one of that kind too. Counting restarts here.
    static void arm(Operation operation, int nth, bool persistent);
    // Counts operations of that kind without failing any.
    static void count(Operation operation);
    static void disarm();

    // Operations of the armed kind since arm() or count().
    static int operations();
    // Failures handed out since arm().
    static int injected();

    static QString name(Operation operation);
};
