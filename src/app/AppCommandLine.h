#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>

class QCoreApplication;

// The app's command line: every option it takes, as --help lists them.
class AppCommandLine {
public:
    AppCommandLine();

    // Names and version, as --version and the desktop know the app.
    static void describe(const char* version);
    // Answers --help or --version on a plain core application, without a display, and ends
    // the process; returns when the arguments ask for neither.
    static void answerPrintOnlyOptions(int argc, char* argv[], const char* version);

    QCommandLineParser parser;
    const QCommandLineOption selfTest;
    const QCommandLineOption screenshot;
    const QCommandLineOption exitAfterFirstFrame;
};
