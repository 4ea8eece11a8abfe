/*
 * Writes files so that a failure is reported and, for whole-file writes, the old content survives
 * it. writeFileAtomically fills a temporary file, closes it, runs the optional callback and only
 * then renames; each failure on the way removes the temporary file. appendOwnerOnly writes
 * straight to the target instead.
 */
#include "FileUtil.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavoren {

bool writeFileAtomically(const QString& path, const QByteArray& data, bool ownerOnly, QString* error,
                         const std::function<void(const QString& temporary)>& beforeRename)
{
    const QByteArray target = QFile::encodeName(path);
    // The same folder keeps the rename within one file system, where it is atomic; the process id
    // keeps two processes from sharing a temporary file.
    const QByteArray tmp = target + ".tmp" + QByteArray::number(::getpid());
    // Reads errno when called, so the callers below save it and restore it around close and
    // unlink, which may change it.
    auto fail = [&](const char* what) {
        if (error)
            *error = QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(what), path,
                                                     QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    };
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ownerOnly ? 0600 : 0644);
    if (fd < 0)
        return fail("cannot create");
    qsizetype done = 0;
    while (done < data.size()) {
        // write may take only part of the data, so the loop goes on from what was accepted.
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int e = errno;
            ::close(fd);
            ::unlink(tmp.constData());
            errno = e;
            return fail("cannot write");
        }
        done += n;
    }
    if (ownerOnly)
        ::fchmod(fd, 0600); // umask cannot widen it, but an inherited file mode could
    // Some file systems report a failed write only at close, so this is checked before the old
    // file is replaced.
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(tmp.constData());
        errno = e;
        return fail("cannot write");
    }
    if (beforeRename) {
        try {
            beforeRename(QFile::decodeName(tmp));
        } catch (...) {
            ::unlink(tmp.constData());
            throw;
        }
    }
    if (::rename(tmp.constData(), target.constData()) != 0) {
        const int e = errno;
        ::unlink(tmp.constData());
        errno = e;
        return fail("cannot write");
    }
    return true;
}

bool appendOwnerOnly(const QString& path, const QByteArray& data)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // The mode is tightened before anything is appended, also on a file that existed with a wider
    // one; a partial write counts as failure.
    const bool ok = ::fchmod(fd, 0600) == 0 && ::write(fd, data.constData(), size_t(data.size())) == data.size();
    ::close(fd);
    return ok;
}

} // namespace tavoren
