/*
 * Scans the arguments after the program name for an exact help or version option; the first lone
 * "--" ends the search, so later arguments never count.
 */
#include "PrintOnlyOptions.h"

#include <cstring>
#include <initializer_list>

bool PrintOnlyOptions::requested(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "--") == 0)
            return false;
        // Only exact matches count: "--help=x" or "-hv" are not taken as requests.
        for (const char* option : {"-h", "--help", "--help-all", "-v", "--version"})
            if (std::strcmp(argument, option) == 0)
                return true;
    }
    return false;
}
