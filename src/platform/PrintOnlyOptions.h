#pragma once

// Options that only print (--help, --version): they must answer on a machine without a
// display, so a program checks for them before it makes its GUI application.
class PrintOnlyOptions {
public:
    // True when the arguments ask for help or the version (before a lone "--").
    static bool requested(int argc, char* argv[]);
};
