#pragma once

#include <optional>

// The command line's export and restore, without a window:
//   brevant --export FILE
//   brevant --import FILE [--yes]
// Restoring asks before it replaces anything (unless --yes) and refuses while the app runs.
class DataCommands {
public:
    // The exit code when the arguments ask for one of these, else none.
    static std::optional<int> run(int argc, char* argv[], const char* version);
};
