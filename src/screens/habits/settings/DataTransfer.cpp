/*
 * Runs one export or restore per object: a static starter checks the lock and then opens a file
 * dialog or goes straight to a given backup. Each later step is reached through a callback guarded
 * by a QPointer, because the object deletes itself when it ends. Slow work goes through run, which
 * starts a QThread and, back on the object's thread once it finishes, hides the progress and calls
 * the matching done step. A restore passes through check, askToReplace and confirmRestore, and
 * every path ends in end, directly or through failed.
 */
#include "DataTransfer.h"

#include "AlertController.h"
#include "AppDataArchive.h"
#include "ArchiveReader.h"
#include "FileDialogs.h"
#include "Haptics.h"
#include "Localization.h"
#include "LockState.h"
#include "PreferenceStore.h"
#include "ViewController.h"
#include "WindowShell.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {
// All transfers share one handler, kept in a function-local static; setRestoredHandler replaces
// it, and while it is empty confirmRestore skips the call.
DataTransfer::RestoredHandler& restoredHandler()
{
    static DataTransfer::RestoredHandler handler;
    return handler;
}

const QUrl progressView(QStringLiteral("qrc:/qt/qml/Brevant/Habits/DataTransferProgress.qml"));

// With no name the Documents folder itself is returned; otherwise the name is joined to it with a
// slash.
QString documentsPath(const QString& name = {})
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return name.isEmpty() ? folder : folder + QLatin1Char('/') + name;
}

// A save dialog suggests a full path ending in the archive's suggested file name, while an open
// dialog starts in the Documents folder.
FileDialogs::Request fileRequest(bool save)
{
    FileDialogs::Request request;
    request.save = save;
    request.title = Localization::text(save ? "backup.export.dialog.title" : "backup.restore.dialog.title");
    request.suggestedPath = save ? documentsPath(AppDataArchive::suggestedFileName()) : documentsPath();
    request.filter = Localization::text("backup.file.filter");
    request.defaultSuffix = QStringLiteral("brevant");
    return request;
}
} // namespace

void DataTransfer::setRestoredHandler(RestoredHandler handler)
{
    restoredHandler() = std::move(handler);
}

// The shell is looked up once, here. Both pointers are QPointers, so a screen or shell destroyed
// during the run reads as null and the alerts or toast are skipped.
DataTransfer::DataTransfer(ViewController* from)
    : m_from(from), m_shell(from ? from->shell() : nullptr)
{
}

// Returns null, showing nothing, when the lock refuses the action.
DataTransfer* DataTransfer::exportData(ViewController* from)
{
    if (!LockState::allowsUserAction("exporting the data"))
        return nullptr;
    auto* transfer = new DataTransfer(from);
    transfer->m_status = Localization::text("backup.export.progress");
    Haptics::shared().play(Haptics::light);
    // If the transfer is already gone, the QPointer makes the dialog's later answer a no-op. An
    // empty path ends the run unsuccessfully without any alert.
    FileDialogs::choose(fileRequest(true), [self = QPointer<DataTransfer>(transfer)](const QString& path) {
        if (!self)
            return;
        if (path.isEmpty())
            self->end(false);
        else
            self->exportTo(path);
    });
    return transfer;
}

DataTransfer* DataTransfer::restoreData(ViewController* from)
{
    if (!LockState::allowsUserAction("restoring data"))
        return nullptr;
    auto* transfer = new DataTransfer(from);
    Haptics::shared().play(Haptics::light);
    FileDialogs::choose(fileRequest(false), [self = QPointer<DataTransfer>(transfer)](const QString& path) {
        if (!self)
            return;
        if (path.isEmpty())
            self->end(false);
        else
            self->check(path);
    });
    return transfer;
}

// No file dialog and no haptic: the given backup goes straight to the same check as a chosen file.
DataTransfer* DataTransfer::restoreBackup(ViewController* from, const QString& backup)
{
    if (!LockState::allowsUserAction("restoring data"))
        return nullptr;
    auto* transfer = new DataTransfer(from);
    transfer->check(backup);
    return transfer;
}

// Does not consult the lock itself; that happens in confirmRestore. With no screen to present on,
// the offer is never shown and the run ends at once.
DataTransfer* DataTransfer::offerBackup(ViewController* from, const QString& backup)
{
    auto* transfer = new DataTransfer(from);
    auto* alert = new AlertController(Localization::text("backup.repair.title"),
                                      Localization::text("backup.repair.message").arg(QFileInfo(backup).fileName()),
                                      AlertController::alertStyle);
    QPointer<DataTransfer> self(transfer);
    alert->addAction(Localization::text("backup.repair.keep"), AlertAction::cancel, [self] {
        if (self)
            self->end(false);
    });
    alert->addAction(Localization::text("backup.repair.restore"), AlertAction::defaultStyle, [self, backup] {
        if (self)
            self->check(backup);
    });
    transfer->m_offer = alert;
    if (from)
        from->present(alert);
    else
        transfer->end(false);
    return transfer;
}

// Blank names show as the unnamed label but still count: {"Coffee", "  "} gives 2 and "Coffee, "
// plus that label. An empty list gives 0 and the none text.
QString DataTransfer::habitLine(const char* key, const QStringList& names)
{
    QStringList shown;
    for (const QString& name : names)
        shown << (name.trimmed().isEmpty() ? Localization::text("backup.habit.unnamed") : name);
    return Localization::text(key).arg(names.size()).arg(
        shown.isEmpty() ? Localization::text("backup.restore.none") : shown.join(QStringLiteral(", ")));
}

// A refused target fails before any thread starts. The store path and preferences are read on this
// thread and copied into the work, and the result travels back through shared pointers.
void DataTransfer::exportTo(const QString& file)
{
    Error refused;
    if (AppDataArchive::refusesExportTarget(file, &refused)) {
        failed(QStringLiteral("backup.export.failed.title"),
               Localization::text("backup.export.failed").arg(refused.description));
        return;
    }
    const QString store = AppDataArchive::storePath();
    const QVariantMap preferences = AppDataArchive::userPreferences();
    auto error = std::make_shared<Error>();
    auto ok = std::make_shared<bool>(false);
    run("backup.export.progress",
        [=, this] {
            *ok = DataExporter::exportData(store, preferences, file, error.get(),
                                           [this](double share) { reportProgress(share); });
        },
        [=, this] {
            if (*ok)
                end(true, QStringLiteral("backup.export.done"));
            else
                failed(QStringLiteral("backup.export.failed.title"),
                       Localization::text("backup.export.failed").arg(error->description));
        });
}

// The archive is prepared into the working copy on the worker thread. The current store is
// summarized only when the archive gave a summary, so an unreadable file never reads the store.
void DataTransfer::check(const QString& file)
{
    const QString store = AppDataArchive::storePath();
    const QString workingCopy = AppDataArchive::restorer().workingCopyPath();
    auto result = std::make_shared<ArchiveReader::Result>();
    auto current = std::make_shared<std::optional<ArchiveSummary>>();
    run("backup.restore.checking",
        [=] {
            *result = ArchiveReader::prepare(file, workingCopy);
            if (result->summary)
                *current = AppDataArchive::summarizeStore(store);
        },
        [=, this] {
            if (!result->summary) {
                failed(QStringLiteral("backup.restore.failed.title"),
                       ArchiveReader::problemText(result->problem, result->detail) + QLatin1Char(' ') +
                           Localization::text("backup.nothing.changed"));
                return;
            }
            m_incoming = *result->summary;
            // A store that could not be summarized falls back to a default-constructed summary
            // instead of stopping the restore.
            m_current = current->value_or(ArchiveSummary());
            askToReplace();
        });
}

// Lists the current habits, then the incoming ones, then the backup note. Cancelling abandons the
// prepared restore.
void DataTransfer::askToReplace()
{
    const QString message = habitLine("backup.restore.confirm.current", m_current.habitNames) +
                            QStringLiteral("\n") +
                            habitLine("backup.restore.confirm.incoming", m_incoming.habitNames) +
                            QStringLiteral("\n\n") + Localization::text("backup.restore.confirm.backup");
    auto* alert = new AlertController(Localization::text("backup.restore.confirm.title"), message,
                                      AlertController::alertStyle);
    QPointer<DataTransfer> self(this);
    alert->addAction(Localization::text("button.cancel"), AlertAction::cancel, [self] {
        if (!self)
            return;
        AppDataArchive::restorer().abandon();
        self->end(false);
    });
    alert->addAction(Localization::text("backup.restore.confirm.replace"), AlertAction::destructive, [self] {
        if (self)
            self->confirmRestore();
    });
    m_confirmation = alert;
    if (m_from)
        m_from->present(alert);
    else
        end(false);
}

// The lock is checked again at the moment of replacing; if it refuses, the prepared restore is
// abandoned and nothing is replaced.
void DataTransfer::confirmRestore()
{
    if (!LockState::allowsUserAction("restoring data")) {
        AppDataArchive::restorer().abandon();
        end(false);
        return;
    }
    const QVariantMap preferences = AppDataArchive::userPreferences();
    const DataRestorer restorer = AppDataArchive::restorer();
    auto error = std::make_shared<Error>();
    auto recordsRestored = std::make_shared<bool>(false);
    // Nothing may change the data while it is replaced: the progress covers the window at once.
    m_status = Localization::text("backup.restore.progress");
    showProgress();
    run("backup.restore.progress",
        [=, this] {
            // Maps a step's own 0–1 share into its slice of the bar: the backup fills 0 to 0.4 and
            // the records 0.4 to 1. A record restore half done therefore reports 0.4 + 0.6 × 0.5 =
            // 0.7.
            const auto part = [this](double from, double span) {
                return [this, from, span](double share) { reportProgress(from + span * share); };
            };
            // An empty backup path or a failed decide stops here with recordsRestored still false.
            // The done step then abandons the restore and reports the error.
            if (restorer.backUpCurrentData(preferences, error.get(), part(0, 0.4)).isEmpty() ||
                !restorer.decide(error.get()))
                return;
            *recordsRestored = restorer.restoreRecords(error.get(), part(0.4, 0.6));
        },
        [=, this] {
            if (!*recordsRestored) {
                restorer.abandon();
                failed(QStringLiteral("backup.restore.failed.title"),
                       Localization::text("backup.restore.failed").arg(error->description));
                return;
            }
            // Applies the archive's preferences on the object's thread. The restored handler runs
            // even when this fails, since the records are already replaced.
            const bool finished = restorer.finish(PreferenceStore::suite(), m_incoming.preferences, error.get());
            if (restoredHandler())
                restoredHandler()();
            if (!finished)
                failed(QStringLiteral("backup.restore.failed.title"), Localization::text("backup.restore.unfinished"));
            else
                end(true, QStringLiteral("backup.restore.done"));
        });
}

// Work that ends within progressDelayMs clears m_working first, so the timer shows nothing. The
// timer and the finished connection take this as context, so they run on the object's thread and
// are dropped once it is destroyed.
void DataTransfer::run(const QString& statusKey, std::function<void()> work, std::function<void()> done)
{
    m_working = true;
    m_status = Localization::text(statusKey);
    m_progress = -1;
    emit progressChanged();
    QTimer::singleShot(progressDelayMs, this, [this] {
        if (m_working)
            showProgress();
    });
    m_thread = QThread::create(std::move(work));
    // done runs last, after the thread is scheduled for deletion, the flags are cleared and the
    // progress is dismissed.
    connect(m_thread, &QThread::finished, this, [this, done = std::move(done)] {
        m_thread->deleteLater();
        m_thread = nullptr;
        m_working = false;
        hideProgress();
        done();
    });
    m_thread->start();
}

// Callable from the worker thread, because the update is queued to the object's thread. From -1, a
// share of 0.004 gives 0 against -100 and is taken. A share of 0.405 after 0.401 gives 40 both
// times and is dropped.
void DataTransfer::reportProgress(double share)
{
    QMetaObject::invokeMethod(this, [this, share] {
        // Whole percents only: the bar has nothing finer to show.
        if (int(share * 100) == int(m_progress * 100))
            return;
        m_progress = share;
        emit progressChanged();
    }, Qt::QueuedConnection);
}

// Shows at most one progress alert, and none without a screen; this object is handed to the
// progress view.
void DataTransfer::showProgress()
{
    if (m_progressAlert || !m_from)
        return;
    auto* alert = new AlertController(m_status, QString(), AlertController::alertStyle);
    alert->setContent(QStringLiteral("progress"), this, progressView);
    m_progressAlert = alert;
    m_from->present(alert);
}

void DataTransfer::hideProgress()
{
    if (m_progressAlert)
        m_progressAlert->dismiss({});
}

// The error alert appears only when there is a screen, but the run ends unsuccessfully either way.
void DataTransfer::failed(const QString& titleKey, const QString& message)
{
    Haptics::shared().play(Haptics::error);
    if (m_from) {
        auto* alert = new AlertController(Localization::text(titleKey), message, AlertController::alertStyle);
        alert->addAction(Localization::text("button.ok"), AlertAction::cancel);
        m_from->present(alert);
    }
    end(false);
}

// finished is emitted before deleteLater, so listeners can still read the object.
void DataTransfer::end(bool ok, const QString& toastKey)
{
    if (ok) {
        Haptics::shared().play(Haptics::success);
        if (!toastKey.isEmpty() && m_shell)
            m_shell->showToast(Localization::text(toastKey));
    }
    emit finished(ok);
    deleteLater();
}
