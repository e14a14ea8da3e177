#pragma once

#include "AlertController.h"
#include "ArchiveSummary.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QThread;
class ViewController;
class WindowShell;

// The settings' "Export data…" and "Restore from file…": the file dialogs, the work on a
// thread beside the window with its progress, the confirmation before anything is replaced,
// and what the user is told after. One object per run; it goes when the run ends.
class DataTransfer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings")
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString status READ status NOTIFY progressChanged)

public:
    // Makes every screen, the widget and the notifications follow restored data; the app
    // wires it.
    using RestoredHandler = std::function<void()>;
    static void setRestoredHandler(RestoredHandler handler);
    // Progress appears only for work that takes longer than this.
    static constexpr int progressDelayMs = 400;

    static DataTransfer* exportData(ViewController* from);
    static DataTransfer* restoreData(ViewController* from);
    // After a start that removed foreign objects from the store: offers to restore `backup`
    // through the same check and confirmation as a chosen file.
    static DataTransfer* offerBackup(ViewController* from, const QString& backup);
    // Restores `backup` (the store turned out damaged) through the same check and
    // confirmation as a chosen file.
    static DataTransfer* restoreBackup(ViewController* from, const QString& backup);
    // The offer, or null.
    AlertController* offer() const { return m_offer; }

    // The steps after the file dialog, also for tests.
    void exportTo(const QString& file);
    void check(const QString& file);
    // The confirmation of what will be replaced, or null.
    AlertController* confirmation() const { return m_confirmation; }
    void confirmRestore();

    // The progress alert over the settings, and a share (0 to 1) from any thread; public for
    // the screenshot gallery.
    void showProgress();
    void reportProgress(double share);

    double progress() const { return m_progress; }
    QString status() const { return m_status; }
    // "Habits (2): Smoking, Coffee", or "none" for none.
    static QString habitLine(const char* key, const QStringList& names);

signals:
    void progressChanged();
    // The run ended: `ok` when it did what it set out to do.
    void finished(bool ok);

private:
    explicit DataTransfer(ViewController* from);
    void run(const QString& statusKey, std::function<void()> work, std::function<void()> done);
    void hideProgress();
    void askToReplace();
    void failed(const QString& titleKey, const QString& message);
    void end(bool ok, const QString& toastKey = {});

    QPointer<ViewController> m_from;
    QPointer<WindowShell> m_shell;
    QPointer<AlertController> m_progressAlert;
    QPointer<AlertController> m_confirmation;
    QPointer<AlertController> m_offer;
    QThread* m_thread = nullptr;
    double m_progress = -1;
    QString m_status;
    ArchiveSummary m_incoming;
    ArchiveSummary m_current;
    QString m_problem;
    bool m_working = false;
};
