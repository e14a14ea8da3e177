/*
 * Hands pictures and links to the desktop. A picture is written as a PNG into its own randomly
 * named subfolder of a private runtime folder. Then its file, or a link, goes to the desktop
 * portal's OpenURI interface with the user asked to pick the app, and xdg-open is started if the
 * portal call errors. A launcher set through setLauncher replaces both. A picture's subfolder goes
 * when nothing took it, when its keep timer fires, at a later hand-over once older than the keep
 * time, or when the application quits.
 */
#include "DesktopOpener.h"

#include "AppGroup.h"

#include "CrashReporter.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDateTime>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>

namespace {
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString openUriInterface = QStringLiteral("org.freedesktop.portal.OpenURI");
} // namespace

DesktopOpener::DesktopOpener()
{
    // Quitting empties the temporary folder, so only an abnormal exit leaves subfolders for
    // removeStaleFiles.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &DesktopOpener::removeTemporaryFiles);
}

DesktopOpener& DesktopOpener::shared()
{
    // Built on first use and never deleted, so it lives until the process ends.
    static auto* instance = new DesktopOpener;
    return *instance;
}

QString DesktopOpener::temporaryFolder() const
{
    // A folder given to setTemporaryFolder takes precedence over the runtime one.
    if (!m_folder.isEmpty())
        return m_folder;
    // The runtime folder is the user's own and is emptied at log-out.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/brevant-share");
}

QString DesktopOpener::fileNameFor(const QString& title)
{
    QString name;
    for (const QChar c : title) {
        // Example: the title "a/b" becomes "a-b", so the name cannot point into another folder.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            name += QLatin1Char('-');
        else
            name += c;
    }
    name = name.trimmed();
    // Leading dots go so the file is not hidden. A title made only of dots and spaces ends up
    // empty and takes the fallback name.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    // Long names are cut well below the file system's limit, leaving room for the suffix.
    name = name.left(100).trimmed();
    return name.isEmpty() ? QStringLiteral("Brevant") : name;
}

void DesktopOpener::openImage(const QImage& image, const QString& title, Done done)
{
    // Cleared first, so leftovers from an earlier run do not pile up.
    removeStaleFiles();
    const QString folder = temporaryFolder();
    // A folder of our own, readable by nobody else, holds a file for each hand-over.
    if (!AppGroup::ensurePrivateDirectory(folder)) {
        CrashReporter::log(QStringLiteral("DesktopOpener: no temporary folder for a shared picture"));
        done(false);
        return;
    }
    // Each picture in a folder of its own keeps the readable name the chosen app shows.
    const QString sub =
        folder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::Id128).left(16);
    const QString path = sub + QLatin1Char('/') + fileNameFor(title) + QStringLiteral(".png");
    // QSaveFile writes to a temporary file and renames it only on commit, so the receiving app
    // never sees a half-written PNG.
    QSaveFile file(path);
    if (!AppGroup::ensurePrivateDirectory(sub) || !file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !image.save(&file, "PNG") ||
        !file.commit()) {
        CrashReporter::log(QStringLiteral("DesktopOpener: could not write a shared picture"));
        // A later step may fail after the subfolder was created, so it is removed whole.
        QDir(sub).removeRecursively();
        done(false);
        return;
    }
    // This runs even when an app took the file, giving that app the keep time to read it.
    QTimer::singleShot(m_keepMs, this, [sub] { QDir(sub).removeRecursively(); });
    launch(QUrl::fromLocalFile(path), [sub, done](bool ok) {
        // Nobody took it: the file goes at once.
        if (!ok)
            QDir(sub).removeRecursively();
        done(ok);
    });
}

void DesktopOpener::openUrl(const QUrl& url, Done done)
{
    launch(url, std::move(done));
}

void DesktopOpener::launch(const QUrl& target, Done done)
{
    // A set launcher handles every target itself, and neither the portal nor xdg-open is tried.
    if (m_launcher) {
        m_launcher(target, std::move(done));
        return;
    }
    // The portal lets the user choose the app ("ask"), for files and links alike.
    QDBusMessage call;
    QVariantMap options{{QStringLiteral("ask"), true}};
    if (target.isLocalFile()) {
        QFile file(target.toLocalFile());
        if (!file.open(QIODevice::ReadOnly)) {
            done(false);
            return;
        }
        call = QDBusMessage::createMethodCall(portalService, portalPath, openUriInterface,
                                              QStringLiteral("OpenFile"));
        // OpenFile is given the open descriptor, not the path.
        call << QString() << QVariant::fromValue(QDBusUnixFileDescriptor(file.handle())) << options;
    } else {
        call = QDBusMessage::createMethodCall(portalService, portalPath, openUriInterface,
                                              QStringLiteral("OpenURI"));
        call << QString() << target.toString(QUrl::FullyEncoded) << options;
    }
    // The descriptor is copied into the message, so the file may close here.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, target, done] {
        // deleteLater holds the watcher until this slot returns, so its error can still be read.
        watcher->deleteLater();
        if (!watcher->isError()) {
            done(true);
            return;
        }
        // Any portal error, including the portal being absent, falls back to xdg-open with the
        // same target.
        launchWithXdgOpen(target, done);
    });
}

void DesktopOpener::launchWithXdgOpen(const QUrl& target, const Done& done)
{
    const QString argument =
        target.isLocalFile() ? target.toLocalFile() : target.toString(QUrl::FullyEncoded);
    // startDetached tells only whether the process started, so true does not mean an app opened
    // the target.
    const bool started = QProcess::startDetached(QStringLiteral("xdg-open"), {argument});
    if (!started)
        CrashReporter::log(QStringLiteral("DesktopOpener: neither the desktop portal nor xdg-open answered"));
    done(started);
}

void DesktopOpener::removeStaleFiles()
{
    // Example: with the default ten minutes, a subfolder last modified eleven minutes ago is
    // removed, and one from five minutes ago stays.
    const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-m_keepMs);
    const QFileInfoList entries =
        QDir(temporaryFolder()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries)
        if (entry.lastModified().toUTC() < before)
            QDir(entry.absoluteFilePath()).removeRecursively();
}

void DesktopOpener::removeTemporaryFiles()
{
    const QFileInfoList entries =
        QDir(temporaryFolder()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries)
        QDir(entry.absoluteFilePath()).removeRecursively();
}
