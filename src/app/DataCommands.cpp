/*
 * Runs export and restore from the command line, without a window. run scans argv by hand and only
 * when a file is named builds a core application, completes an interrupted restore and applies the
 * chosen language. A restore then checks that no instance runs and prepares the archive into the
 * restorer's working copy. It prints the current and incoming habit names and may ask before
 * backing up, deciding, restoring records and finishing. followRestoredData spins an event loop
 * until the notification center is idle or ten seconds pass.
 */
#include "DataCommands.h"

#include "AppDataArchive.h"
#include "AppLanguage.h"
#include "ArchiveReader.h"
#include "CoreDataStack.h"
#include "DataTransfer.h"
#include "GoalNotifications.h"
#include "Localization.h"
#include "PreferenceStore.h"
#include "Preferences.h"
#include "SingleInstance.h"
#include "UserNotificationCenter.h"
#include "VisibleText.h"
#include "WidgetCenter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <limits>

namespace {
// Lines carry what a file holds (habit names, keys): no control character in them may act on
// the terminal (erase the question, hide a name, retitle the window).
void say(FILE* stream, const QString& text)
{
    // The int maximum escapes the whole line without cutting it, unlike the names in shown, which
    // are cut short.
    std::fputs(VisibleText::of(text, std::numeric_limits<int>::max()).toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
    // Flushed at once, so each line shows before the question waits for input or the process ends.
    std::fflush(stream);
}

// Names as a terminal can show them: escaped and cut short.
QStringList shown(const QStringList& names)
{
    QStringList visible;
    for (const QString& name : names)
        visible << VisibleText::of(name);
    return visible;
}

bool confirmed()
{
    std::fputs(Localization::text("backup.cli.confirm").toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
    QTextStream input(stdin);
    const QString answer = input.readLine().trimmed().toLower();
    // The language's own yes, and the English one, which a terminal user may type out of habit.
    const QStringList yes = Localization::text("backup.cli.yes").split(QLatin1Char('|')) +
                            QStringList{QStringLiteral("y"), QStringLiteral("yes")};
    // An empty answer, which includes end of input, counts as no.
    return !answer.isEmpty() && yes.contains(answer);
}

int exportTo(const QString& file)
{
    Error error;
    if (!AppDataArchive::exportTo(file, &error)) {
        say(stderr, Localization::text("backup.export.failed").arg(error.description));
        return 1;
    }
    say(stdout, Localization::text("backup.export.done"));
    return 0;
}

// The goal notifications and the widget follow the restored habits before the command ends.
void followRestoredData()
{
    UserNotificationCenter& center = UserNotificationCenter::current();
    center.removeAllPendingNotificationRequests();
    GoalNotifications::scheduleNotificationsForAllHabits();
    WidgetCenter::shared().reloadAllTimelines();
    // Deferred so that whenIdle is asked only once exec is running; its callback ends the loop
    // when the center is idle.
    QTimer::singleShot(0, [&center] {
        center.whenIdle([] { QCoreApplication::quit(); });
    });
    // A ten-second cap, so a center that never goes idle cannot hold the command; whichever quit
    // comes first ends exec.
    QTimer::singleShot(10000, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    UserNotificationCenter::shutdown();
}

int restoreFrom(const QString& file, bool askFirst)
{
    // Nothing is touched while the app runs; the exit code is 1.
    if (SingleInstance::isRunning()) {
        say(stderr, Localization::text("backup.cli.running"));
        return 1;
    }
    const QString store = AppDataArchive::storePath();
    const DataRestorer restorer = AppDataArchive::restorer();
    const ArchiveReader::Result checked = ArchiveReader::prepare(file, restorer.workingCopyPath());
    if (!checked.summary) {
        say(stderr, ArchiveReader::problemText(checked.problem, checked.detail) + QLatin1Char(' ') +
                        Localization::text("backup.nothing.changed"));
        return 1;
    }
    // A store that cannot be summarized shows as an empty habit list rather than stopping the
    // restore.
    const ArchiveSummary current = AppDataArchive::summarizeStore(store).value_or(ArchiveSummary());
    say(stdout, DataTransfer::habitLine("backup.restore.confirm.current", shown(current.habitNames)));
    say(stdout, DataTransfer::habitLine("backup.restore.confirm.incoming", shown(checked.summary->habitNames)));
    say(stdout, Localization::text("backup.restore.confirm.backup"));
    // With --yes askFirst is false and nothing is asked; a refusal abandons the prepared copy and
    // exits with 1.
    if (askFirst && !confirmed()) {
        restorer.abandon();
        say(stdout, Localization::text("backup.nothing.changed"));
        return 1;
    }
    Error error;
    const QString backup = restorer.backUpCurrentData(AppDataArchive::userPreferences(), &error);
    // The steps run in order and stop at the first failure; an empty backup path counts as one.
    if (backup.isEmpty() || !restorer.decide(&error) || !restorer.restoreRecords(&error)) {
        restorer.abandon();
        say(stderr, Localization::text("backup.restore.failed").arg(error.description));
        return 1;
    }
    // Past this point abandon is no longer called: a failed finish is reported as unfinished, not
    // as failed.
    if (!restorer.finish(PreferenceStore::suite(), checked.summary->preferences, &error)) {
        say(stderr, Localization::text("backup.restore.unfinished"));
        return 1;
    }
    say(stdout, Localization::text("backup.cli.backup").arg(backup));
    followRestoredData();
    say(stdout, Localization::text("backup.restore.done"));
    return 0;
}
} // namespace

std::optional<int> DataCommands::run(int argc, char* argv[], const char* version)
{
    QString exportFile, importFile;
    bool yes = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        // A value is taken only when another argument follows, so a trailing --export is ignored;
        // a repeated option keeps its last value.
        if ((argument == "--export" || argument == "--import") && i + 1 < argc)
            (argument == "--export" ? exportFile : importFile) = QFile::decodeName(argv[++i]);
        else if (argument == "--yes")
            yes = true;
    }
    // Any other arguments are left for the window's start.
    if (exportFile.isEmpty() && importFile.isEmpty())
        return std::nullopt;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brevant"));
    QCoreApplication::setApplicationVersion(QLatin1String(version));
    AppDataArchive::completeInterruptedRestore();
    AppLanguage::shared().apply(Preferences::appLanguage());
    const QString absolute = QFileInfo(exportFile.isEmpty() ? importFile : exportFile).absoluteFilePath();
    // When both are given, export wins: "--import a --export b" writes b and restores nothing.
    return exportFile.isEmpty() ? restoreFrom(absolute, !yes) : exportTo(absolute);
}
