/*
 * Opens paths strictly as regular files and owns the resulting descriptor until a QFile takes it
 * over. openRegularFile opens without blocking, so a FIFO or device cannot hang the call, then
 * checks the kind of file with fstat on that same descriptor and switches it back to blocking.
 * Each failure returns an OpenedFile with no descriptor and a cause. adoptOpenedFile hands
 * ownership to a QFile only once Qt accepts it, and writeFully keeps writing until every byte is
 * out.
 */
#include "RegularFile.h"

#include "FileError.h"

#include <QFile>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

OpenedFile::OpenedFile(int descriptor, int cause)
    : m_descriptor(descriptor)
    , m_cause(cause)
{ }

OpenedFile::~OpenedFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

// The moved-from object is left with -1, so its destructor closes nothing and the descriptor keeps
// a single owner.
OpenedFile::OpenedFile(OpenedFile &&other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
    , m_cause(other.m_cause)
{ }

OpenedFile &OpenedFile::operator=(OpenedFile &&other) noexcept
{
    // Without this check, self-assignment would close the descriptor and then keep the closed
    // number.
    if (this != &other) {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_cause = other.m_cause;
    }
    return *this;
}

int OpenedFile::release()
{
    return std::exchange(m_descriptor, -1);
}

namespace {

OpenedFile refused(int cause)
{
    return OpenedFile(-1, cause);
}

} // namespace

OpenedFile openRegularFile(const QString &path, int flags, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    // Without O_NONBLOCK, opening a FIFO waits for the other end for good.
    int descriptor;
    // A signal arriving during the open gives EINTR, and the open is simply tried again.
    do
        descriptor = ::open(name.constData(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        // A FIFO without a reader, opened for writing, and a socket say "no
        // such device".
        return refused(errno == ENXIO ? NotARegularFile : errno);
    }
    // The descriptor is wrapped at once, so every early return below closes it through the
    // destructor.
    OpenedFile file(descriptor);
    struct stat status
    {
    };
    if (fstat(descriptor, &status) != 0)
        return refused(errno);
    if (!S_ISREG(status.st_mode))
        return refused(S_ISDIR(status.st_mode) ? EISDIR : NotARegularFile);
    const int statusFlags = fcntl(descriptor, F_GETFL);
    // O_NONBLOCK is cleared again, so later reads and writes wait as usual.
    if (statusFlags < 0 || fcntl(descriptor, F_SETFL, statusFlags & ~O_NONBLOCK) != 0)
        return refused(errno);
    return file;
}

bool isMissing(const OpenedFile &file)
{
    return !file.isOpen() && (file.cause() == ENOENT || file.cause() == ENOTDIR);
}

bool adoptOpenedFile(QFile &file, OpenedFile &&opened, QIODevice::OpenMode mode)
{
    // The descriptor is moved into a local, so that if Qt refuses it, this local's destructor
    // closes it.
    OpenedFile handed = std::move(opened);
    if (!file.open(handed.descriptor(), mode, QFileDevice::AutoCloseHandle))
        return false;
    // The descriptor is released only after Qt succeeds; from then on QFile closes it
    // (AutoCloseHandle), so it is never closed twice.
    handed.release();
    return true;
}

int writeFully(int descriptor, const char *bytes, qint64 size)
{
    while (size > 0) {
        // write may take fewer bytes than asked: with size 40 and wrote 16, bytes advances by 16
        // and the loop writes the remaining 24.
        const ssize_t wrote = ::write(descriptor, bytes, std::size_t(size));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return errno;
        bytes += wrote;
        size -= wrote;
    }
    return 0;
}
