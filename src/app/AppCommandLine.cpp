/*
 * Declares every command-line option of the app for --help and answers --help and --version before
 * any display is opened. The constructor fills one parser; the options other code reads
 * (self-test, screenshot, first frame) are kept as members, the rest are added by name.
 * answerPrintOnlyOptions looks at the raw arguments first. Only when they ask to print does it
 * build a core application, name it through describe and let the parser print and exit.
 */
#include "AppCommandLine.h"

#include "PrintOnlyOptions.h"

#include <QCoreApplication>

AppCommandLine::AppCommandLine()
    : selfTest(QStringLiteral("self-test"), QStringLiteral("Load the UI once and quit.")),
      screenshot(QStringLiteral("screenshot"),
                 QStringLiteral("Save a picture of the window and quit."), QStringLiteral("file")),
      exitAfterFirstFrame(
          QStringLiteral("exit-after-first-frame"),
          QStringLiteral("Print when the first frame was on screen and quit (start-up benchmark)."))
{
    parser.addOption(selfTest);
    parser.addOption(screenshot);
    parser.addOption(
        {QStringLiteral("deliver-notifications"),
         QStringLiteral("Show due notifications and quit (used by the system timer).")});
    parser.addOption(exitAfterFirstFrame);
    // Handled before the window exists; listed here for --help.
    parser.addOption({QStringLiteral("export"),
                      QStringLiteral("Export all data to a file and quit."),
                      QStringLiteral("file")});
    parser.addOption(
        {QStringLiteral("import"),
         QStringLiteral("Restore all data from an exported file (asks first) and quit."),
         QStringLiteral("file")});
    parser.addOption({QStringLiteral("yes"), QStringLiteral("Restore without asking.")});
    parser.addPositionalArgument(QStringLiteral("url"), QStringLiteral("A brevant:// link."));
    parser.addHelpOption();
    parser.addVersionOption();
}

void AppCommandLine::describe(const char* version)
{
    QCoreApplication::setApplicationName(QStringLiteral("brevant"));
    QCoreApplication::setApplicationVersion(QLatin1String(version));
}

void AppCommandLine::answerPrintOnlyOptions(int argc, char* argv[], const char* version)
{
    // With neither option asked for, no core application is made here, so the caller is free to
    // build its own.
    if (!PrintOnlyOptions::requested(argc, argv))
        return;
    QCoreApplication app(argc, argv);
    // The parser prints the version set here, so describe must run before process.
    describe(version);
    // Prints and ends the process; a mistyped option beside them is reported as usual.
    AppCommandLine().parser.process(app);
}
