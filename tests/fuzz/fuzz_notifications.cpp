/*
 * Puts fuzz bytes in the notification state file, reads it, adds one request through update, and
 * reads it again. It aborts if the update is not both saved and written, or if the second read is
 * damaged. It also aborts if that read lacks the new request or any pending request from the first
 * read, or has a different authorization. A damaged first read must leave at least one ".damaged-"
 * copy, the first of which holds the original bytes; an undamaged read must leave none.
 */
#include "FuzzEnvironment.h"
#include "NotificationStateFile.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>

// notifications.json with any bytes in it: it reads, a change is written whole, every request
// that could be read survives, and what could not be read is kept beside the file.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzEnvironment::prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray original = FuzzEnvironment::bytes(data, size);
    const QString path = NotificationStateFile::path();
    // Clears the file and any copies left by the previous input, so the copy count below reflects
    // only this input.
    FuzzEnvironment::removeWithCompanions(path);
    FuzzEnvironment::writeFile(path, original);
    const NotificationState read = NotificationStateFile::read();

    NotificationRequest added;
    added.identifier = QStringLiteral("fuzz-added");
    added.fireDate = QDateTime(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC);
    const NotificationStateFile::Update update =
        NotificationStateFile::update([&](NotificationState& state) {
            state.add(added);
            // Returning true asks update to keep the change.
            return true;
        });
    if (!update.saved || !update.written)
        std::abort();

    const NotificationState after = NotificationStateFile::read();
    if (after.damaged || !after.contains(added.identifier) ||
        after.authorization != read.authorization)
        std::abort();
    for (const NotificationRequest& request : read.pending)
        if (!after.contains(request.identifier))
            std::abort();
    const QFileInfo info(path);
    const QStringList copies =
        info.dir().entryList({info.fileName() + QStringLiteral(".damaged-*")}, QDir::Files);
    // Damage and the presence of a copy must agree in both directions.
    if (read.damaged != !copies.isEmpty())
        std::abort();
    if (read.damaged &&
        FuzzEnvironment::readFile(info.dir().filePath(copies.constFirst())) != original)
        std::abort();
    // Removes the file and its companions so that the next input starts from nothing.
    FuzzEnvironment::removeWithCompanions(path);
    return 0;
}
