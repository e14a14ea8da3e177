#pragma once

#include <QImage>
#include <QObject>
#include <QUrl>

#include <functional>

// Hands a picture or a link to the desktop's own handler, letting the user choose the app:
// through the desktop portal when it answers, else xdg-open. A picture goes through a file in
// a private temporary folder, removed a while after it was handed over, when the app quits,
// or (after a crash) at the next hand-over.
class DesktopOpener : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(bool handedOver)>;
    // Opens a file or a link; tests put a stand-in in place of the portal and xdg-open.
    using Launcher = std::function<void(const QUrl& target, Done done)>;

    static DesktopOpener& shared();

    // `done` tells whether the desktop took it; false when the file could not be written or
    // nothing could open it.
    void openImage(const QImage& image, const QString& title, Done done);
    void openUrl(const QUrl& url, Done done);

    QString temporaryFolder() const;
    void setTemporaryFolder(const QString& path) { m_folder = path; }
    // How long a handed-over file stays, so the chosen app has time to read it.
    void setKeepMilliseconds(int ms) { m_keepMs = ms; }
    void setLauncher(Launcher launcher) { m_launcher = std::move(launcher); }
    // Removes every file this app left in the temporary folder.
    void removeTemporaryFiles();

    // A file name from a title: no folder separators or control characters, not hidden.
    static QString fileNameFor(const QString& title);

private:
    DesktopOpener();
    void launch(const QUrl& target, Done done);
    void launchWithXdgOpen(const QUrl& target, const Done& done);
    // Files older than the keep time (left by an app that did not quit normally).
    void removeStaleFiles();

    QString m_folder;
    int m_keepMs = 10 * 60 * 1000;
    Launcher m_launcher;
};
