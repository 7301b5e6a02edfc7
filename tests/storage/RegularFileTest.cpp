/*
 * Checks openRegularFile, which opens a path only when it names a regular file, or a new one under
 * O_CREAT. Otherwise it returns an OpenedFile that is not open and carries the cause, either an
 * errno value or NotARegularFile. Each kind of path is made fresh in a temporary folder by a
 * Placement and opened in a child with a time limit, since a FIFO could make an open wait for
 * good. Further cases check isMissing, a permission refusal seen by an ordinary user, and that an
 * OpenedFile closes its descriptor when given another or destroyed.
 */
#include "RegularFile.h"

#include "ChildProcess.h"
#include "FileError.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Makes what stands at the path, in the folder; gives the path.
using Placement = std::function<QString(const QDir &folder)>;

QString regularFile(const QDir &folder)
{
    writeTestFile(folder.filePath(u"file"_s), "bytes");
    return folder.filePath(u"file"_s);
}

QString fifo(const QDir &folder)
{
    const QString path = folder.filePath(u"fifo"_s);
    mkfifo(QFile::encodeName(path).constData(), 0600);
    return path;
}

QString linkTo(const QDir &folder, const QString &target)
{
    const QString path = folder.filePath(u"link"_s);
    QFile::link(target, path);
    return path;
}

// A socket file, as a running program leaves in its folder.
QString socketFile(const QDir &folder)
{
    const QString path = folder.filePath(u"socket"_s);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding created the socket file at the path, and closing the socket leaves that file in
    // place with nothing listening.
    bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    ::close(socket);
    return path;
}

struct OpenCase
{
    const char *name;
    Placement place;
    // The flags passed to openRegularFile. The O_CREAT cases show that a new path is created while
    // a folder or special file is still refused.
    int flags;
    int cause; // 0: opened
    friend void PrintTo(const OpenCase &row, std::ostream *out) { *out << row.name; }
};

// A missing path, a missing folder on the way or a file used as a folder give the open's errno.
// FIFOs, device links and sockets give NotARegularFile whatever the flags. Links are followed, so
// a link to a regular file opens.
const OpenCase openCases[] = {
    {"RegularFile", regularFile, O_RDONLY, 0},
    {"RegularFileForAppending", regularFile, O_RDWR | O_CREAT, 0},
    {"NewFile", [](const QDir &folder) { return folder.filePath(u"new"_s); }, O_RDWR | O_CREAT, 0},
    {"LinkToARegularFile", [](const QDir &folder) { return linkTo(folder, regularFile(folder)); }, O_RDONLY,
        0},
    {"Missing", [](const QDir &folder) { return folder.filePath(u"missing"_s); }, O_RDONLY, ENOENT},
    {"InAMissingFolder", [](const QDir &folder) { return folder.filePath(u"gone/file"_s); }, O_RDWR | O_CREAT,
        ENOENT},
    {"BeneathAFile", [](const QDir &folder) { return regularFile(folder) + u"/file"_s; }, O_RDONLY, ENOTDIR},
    {"FolderForReading", [](const QDir &folder) { return folder.path(); }, O_RDONLY, EISDIR},
    {"FolderForAppending", [](const QDir &folder) { return folder.path(); }, O_RDWR | O_CREAT, EISDIR},
    {"FifoForReading", fifo, O_RDONLY, NotARegularFile},
    {"FifoForWriting", fifo, O_WRONLY, NotARegularFile},
    {"FifoForAppending", fifo, O_RDWR | O_CREAT, NotARegularFile},
    {"LinkToAFifo", [](const QDir &folder) { return linkTo(folder, fifo(folder)); }, O_RDONLY,
        NotARegularFile},
    {"LinkToDevZero", [](const QDir &folder) { return linkTo(folder, u"/dev/zero"_s); }, O_RDONLY,
        NotARegularFile},
    {"LinkToDevZeroForAppending", [](const QDir &folder) { return linkTo(folder, u"/dev/zero"_s); },
        O_RDWR | O_CREAT, NotARegularFile},
    {"LinkToDevNull", [](const QDir &folder) { return linkTo(folder, u"/dev/null"_s); }, O_RDWR | O_CREAT,
        NotARegularFile},
    {"Socket", socketFile, O_RDONLY, NotARegularFile},
};

class RegularFileOpening : public testing::TestWithParam<OpenCase>
{
};

// In a child, so that an open that waits for good fails the case instead of
// hanging the tests.
TEST_P(RegularFileOpening, OpensOnlyARegularFileAndNeverWaits)
{
    const OpenCase &row = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = row.place(QDir(dir.path()));
    const ChildOutcome outcome = runInChild(
        [&] {
            const OpenedFile file = openRegularFile(path, row.flags);
            // Read only from an open descriptor. O_NONBLOCK off means reads and writes block as
            // usual, and FD_CLOEXEC set means the descriptor is closed in programs started by
            // exec.
            const int statusFlags = file.isOpen() ? fcntl(file.descriptor(), F_GETFL) : 0;
            const int descriptorFlags = file.isOpen() ? fcntl(file.descriptor(), F_GETFD) : 0;
            return QVariantMap {{u"open"_s, file.isOpen()}, {u"cause"_s, file.cause()},
                {u"blocking"_s, (statusFlags & O_NONBLOCK) == 0},
                {u"closedOnExec"_s, (descriptorFlags & FD_CLOEXEC) != 0}};
        },
        {}, std::chrono::seconds(10));
    ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
    EXPECT_EQ(outcome.report.value(u"open"_s).toBool(), row.cause == 0);
    EXPECT_EQ(outcome.report.value(u"cause"_s).toInt(), row.cause) << std::strerror(row.cause);
    if (row.cause == 0) {
        EXPECT_TRUE(outcome.report.value(u"blocking"_s).toBool()) << "reads and writes wait as usual";
        EXPECT_TRUE(outcome.report.value(u"closedOnExec"_s).toBool());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RegularFileOpening, testing::ValuesIn(openCases),
    [](const testing::TestParamInfo<OpenCase> &info) { return std::string(info.param.name); });

TEST(RegularFileOpening, MissingMeansNoSuchFileOrFolderOnTheWay)
{
    // ENOTDIR counts as missing too, since a file standing where a folder should be leaves no such
    // file. Refusals, folders and special files do not count.
    for (const int cause : {ENOENT, ENOTDIR})
        EXPECT_TRUE(isMissing(OpenedFile(-1, cause))) << cause;
    for (const int cause : {0, EACCES, EISDIR, NotARegularFile})
        EXPECT_FALSE(isMissing(OpenedFile(-1, cause))) << cause;
}

// Root opens any file, so the opening runs as an ordinary user in a child.
TEST(RegularFileOpening, FileWithoutPermissionIsRefusedWithTheReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = regularFile(QDir(dir.path()));
    // The file is write-only for its owner. The folder gets search permission for others, so the
    // ordinary user reaches the file and is refused there with EACCES, not at the folder.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(dir.path(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ExeOther));
    ChildSetting unprivileged;
    unprivileged.unprivileged = true;
    const ChildOutcome outcome = runInChild(
        [&] {
            return QVariantMap {{u"cause"_s, openRegularFile(path, O_RDONLY).cause()}};
        },
        unprivileged);
    ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
    EXPECT_EQ(outcome.report.value(u"cause"_s).toInt(), EACCES);
}

// The appends rely on it: a file replaced while they waited for its lock is
// let go, lock and all, when the next one is opened.
TEST(RegularFileOpening, AnOwnerClosesItsDescriptorWhenGivenAnotherAndWhenGone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = regularFile(QDir(dir.path()));
    int current = -1;
    {
        // The second open happens while the first descriptor is still held, so the two numbers
        // differ. fcntl with F_GETFD returns -1 on a closed descriptor, which shows the assignment
        // closed the first.
        OpenedFile file = openRegularFile(path, O_RDONLY);
        const int first = file.descriptor();
        file = openRegularFile(path, O_RDONLY);
        current = file.descriptor();
        ASSERT_NE(current, first);
        EXPECT_EQ(fcntl(first, F_GETFD), -1);
        EXPECT_NE(fcntl(current, F_GETFD), -1);
    }
    // Leaving the scope destroyed the owner, which closed the current descriptor as well.
    EXPECT_EQ(fcntl(current, F_GETFD), -1);
}

} // namespace
