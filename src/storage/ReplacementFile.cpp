#include "ReplacementFile.h"

#include "FileError.h"
#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Past this many links the chain is taken for a loop, and the name itself is
// replaced.
constexpr int mostLinks = 128;

// Names of taken temporary files before giving up.
constexpr int mostNameAttempts = 100;

QString randomLetters()
{
    QString letters;
    for (int i = 0; i < ReplacementNameLetters; ++i) {
        const int index = int(QRandomGenerator::global()->bounded(52));
        letters += QLatin1Char(char(index < 26 ? 'A' + index : 'a' + index - 26));
    }
    return letters;
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

} // namespace

QString replacedFilePath(const QString &path)
{
    QFileInfo info(path);
    for (int links = 0; links < mostLinks && info.isSymLink(); ++links)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

ReplacementFile::ReplacementFile(const QString &path)
    : m_target(replacedFilePath(path))
{ }

ReplacementFile::~ReplacementFile()
{
    discard();
}

int ReplacementFile::open()
{
    struct stat status
    {
    };
    const bool exists = ::stat(encoded(m_target).constData(), &status) == 0;
    if (!exists && errno != ENOENT)
        return errno;
    if (exists && !S_ISREG(status.st_mode))
        return S_ISDIR(status.st_mode) ? EISDIR : NotARegularFile;
    // A learner who made the file read-only keeps it as it is, though the
    // folder would let a new one take its place.
    if (exists && ::access(encoded(m_target).constData(), W_OK) != 0)
        return errno;
    for (int attempt = 0; attempt < mostNameAttempts; ++attempt) {
        const QString candidate = m_target + QLatin1Char('.') + randomLetters();
        const int descriptor = ::open(
            encoded(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
        if (descriptor < 0) {
            if (errno == EEXIST || errno == EINTR)
                continue;
            return errno;
        }
        m_descriptor = descriptor;
        m_temporary = candidate;
        // The learner's choice of who may read the file stays. A file system
        // that refuses it still gets the content.
        if (exists)
            (void)fchmod(descriptor, status.st_mode & 07777);
        return 0;
    }
    return EEXIST;
}

int ReplacementFile::write(QByteArrayView bytes)
{
    if (m_descriptor < 0)
        return EBADF;
    return writeFully(m_descriptor, bytes.data(), bytes.size());
}

int ReplacementFile::commit()
{
    if (m_descriptor < 0)
        return EBADF;
    // Renamed before it is on the disk, a power cut could leave the new name
    // with no content; and some file systems tell a full disk only here.
    // A file system that cannot sync at all says so by EINVAL.
    int cause = fdatasync(m_descriptor) == 0 || errno == EINVAL ? 0 : errno;
    if (::close(m_descriptor) != 0 && cause == 0)
        cause = errno;
    m_descriptor = -1;
    if (cause == 0 && ::rename(encoded(m_temporary).constData(), encoded(m_target).constData()) != 0)
        cause = errno;
    if (cause != 0) {
        discard();
        return cause;
    }
    m_temporary.clear();
    return 0;
}

void ReplacementFile::discard()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    if (!m_temporary.isEmpty())
        ::unlink(encoded(m_temporary).constData());
    m_temporary.clear();
}
