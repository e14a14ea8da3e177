/*
 * Opens the app from the widget. A habit id becomes a custom-scheme link, which is first offered
 * to an already running instance. Only when none takes it is the executable looked up and started
 * detached, with the link as its one argument.
 */
#include "AppLauncher.h"

#include "SingleInstance.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

QString AppLauncher::appExecutable()
{
    const QString dir = QCoreApplication::applicationDirPath();
    // Checked in order, first beside this program and then in a sibling app folder; the first
    // executable file found wins, as a canonical path.
    for (const QString& candidate : {dir + QStringLiteral("/brevant"),
                                     dir + QStringLiteral("/../app/brevant")}) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return info.canonicalFilePath();
    }
    // Empty when not found on PATH either; open then warns and stops.
    return QStandardPaths::findExecutable(QStringLiteral("brevant"));
}

void AppLauncher::open(const std::optional<QUuid>& habitId)
{
    const QUrl link = habitId ? QUrl(QStringLiteral("brevant://habit/") +
                                     habitId->toString(QUuid::WithoutBraces))
                              : QUrl();
    SingleInstance instance;
    if (instance.forwardToRunningInstance(link))
        return;
    const QString app = appExecutable();
    if (app.isEmpty()) {
        qWarning("The app could not be found to open.");
        return;
    }
    // With no habit, the app starts with no arguments.
    QProcess::startDetached(app, link.isEmpty() ? QStringList() : QStringList{link.toString()});
}
