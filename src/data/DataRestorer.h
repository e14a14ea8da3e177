#pragma once

#include "Error.h"

#include <QString>
#include <QVariantMap>

#include <functional>

class PreferenceStore;

// Puts the data of a checked export file in place of the user's data, in steps that a crash
// may cut anywhere: until the restore is decided the old data stays; once it is, the restore
// is completed, if need be at the next start. Never a mix of both.
class DataRestorer {
public:
    using Progress = std::function<void(double)>;

    // `container` holds the restore's files and the backups; `storePath` is the store, which
    // must be set up (created and at the current version) before records are restored.
    DataRestorer(const QString& container, const QString& storePath);

    // Where ArchiveReader::prepare() puts the checked copy of the chosen file.
    QString workingCopyPath() const;
    // The decided restore, kept until it is complete.
    QString pendingPath() const;
    QString backupDirectory() const;

    // Keeps the current records and `preferences` as a dated export among the backups and
    // answers its path, or an empty one with the error. A damaged store is kept as a copy
    // of its file instead.
    QString backUpCurrentData(const QVariantMap& preferences, Error* error,
                              const Progress& progress = {}) const;
    // Decides the restore: the working copy becomes the pending restore.
    bool decide(Error* error) const;
    // Replaces every record of the store with the pending restore's, in one transaction. A
    // damaged store is copied aside and started afresh first.
    bool restoreRecords(Error* error, const Progress& progress = {}) const;
    // Gives up a restore whose records could not be put in place (nothing was changed).
    void abandon() const;
    // Replaces the preferences with `preferences` (the pending restore's) and ends the restore.
    bool finish(PreferenceStore& preferences, const QVariantMap& values, Error* error) const;

    // At start: completes a restore that was decided but not finished. False when there was
    // none, or (with the error) when it could not be completed; it is then tried again at
    // the next start.
    bool completeInterruptedRestore(PreferenceStore& preferences, Error* error) const;
    bool hasPendingRestore() const;

private:
    QString m_container;
    QString m_storePath;
};
