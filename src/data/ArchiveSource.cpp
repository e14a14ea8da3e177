/*
 * Makes the private copy of a user's chosen export file. The path is refused unless it names a
 * regular file, and its first 16 bytes must be the SQLite header. The file and any "-wal" or
 * "-journal" beside it are then streamed into new files at the copy's path with the same suffixes.
 * Each source is opened non-blocking and judged again by fstat on the open descriptor, so a path
 * swapped for a FIFO between the stat and the open is still refused. A failure after the main copy
 * has started calls ArchiveFile::discard on the copy.
 */
#include "ArchiveSource.h"

#include "ArchiveFile.h"

#include <QFile>

#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Checked in this order; either, both or neither may exist, and each one found is copied under the
// same suffix beside the copy.
const char* const companions[] = {"-wal", "-journal"};

// Reads errno, so it must be called right after the failing call, before anything else can
// overwrite errno.
QString systemMessage()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Opens for reading without waiting for a writer (a FIFO would block an ordinary open) and
// keeps the descriptor only when it is a regular file, judged on the open file itself.
int openRegular(const QString& path, ArchiveProblem* problem, QString* detail)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *problem = ArchiveProblem::unreadable;
        *detail = systemMessage();
        return -1;
    }
    struct stat info {};
    // A failing fstat is also reported as notRegularFile, with the path as detail rather than a
    // system message.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        *problem = ArchiveProblem::notRegularFile;
        *detail = path;
        return -1;
    }
    return fd;
}

bool copyDescriptor(int from, const QString& to, QString* detail)
{
    // O_CREAT with O_EXCL makes the call fail when anything, a symlink included, already exists at
    // `to`, instead of writing through it.
    const int out =
        ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        *detail = systemMessage();
        return false;
    }
    std::array<char, 1 << 16> buffer{};
    bool ok = true;
    for (;;) {
        // Reads from the descriptor's current offset; the header check used pread, which leaves
        // that offset at 0, so the whole file is copied.
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        // Zero is end of file and ends the copy successfully; a negative count other than EINTR is
        // a read error.
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        // write may take fewer bytes than asked, so the loop resumes from `written` until the
        // chunk is out; a return of 0 counts as failure, so the loop cannot spin.
        for (ssize_t written = 0; ok && written < got;) {
            const ssize_t put = ::write(out, buffer.data() + written, size_t(got - written));
            if (put < 0 && errno == EINTR)
                continue;
            ok = put > 0;
            written += put > 0 ? put : 0;
        }
        if (!ok)
            break;
    }
    // On failure the partial output file is left in place, closed; the caller discards it.
    if (!ok)
        *detail = systemMessage();
    ::close(out);
    return ok;
}
} // namespace

bool ArchiveSource::isSpecialFile(const QString& path)
{
    struct stat info {};
    // stat follows symlinks, so a link to a regular file counts as regular; a missing path makes
    // stat fail and gives false.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode);
}

ArchiveProblem ArchiveSource::copy(const QString& file, const QString& copy, QString* detail)
{
    // Judged before any open: some devices act on an open alone.
    if (isSpecialFile(file)) {
        *detail = file;
        return ArchiveProblem::notRegularFile;
    }
    ArchiveProblem problem = ArchiveProblem::none;
    const int fd = openRegular(file, &problem, detail);
    if (fd < 0)
        return problem;
    char header[16] = {};
    // A file shorter than 16 bytes, or with other bytes there, is notAnArchive and nothing is
    // copied.
    const bool sqlite = ::pread(fd, header, sizeof header, 0) == ssize_t(sizeof header) &&
                        std::memcmp(header, "SQLite format 3", 16) == 0;
    const bool copied = sqlite && copyDescriptor(fd, copy, detail);
    ::close(fd);
    if (!sqlite)
        return ArchiveProblem::notAnArchive;
    // copyDescriptor may have created a partial file before it failed.
    if (!copied) {
        ArchiveFile::discard(copy);
        return ArchiveProblem::unreadable;
    }
    for (const char* suffix : companions) {
        const QString companion = file + QLatin1String(suffix);
        if (!QFile::exists(companion))
            continue;
        if (isSpecialFile(companion)) {
            *detail = companion;
            ArchiveFile::discard(copy);
            return ArchiveProblem::notRegularFile;
        }
        // openRegular sets `problem` to unreadable or notRegularFile; a failed copy leaves it
        // none, which is turned into unreadable below.
        const int journal = openRegular(companion, &problem, detail);
        const bool ok =
            journal >= 0 && copyDescriptor(journal, copy + QLatin1String(suffix), detail);
        if (journal >= 0)
            ::close(journal);
        if (!ok) {
            ArchiveFile::discard(copy);
            return problem == ArchiveProblem::none ? ArchiveProblem::unreadable : problem;
        }
    }
    return ArchiveProblem::none;
}
