// What the learner is told when a file cannot be written or read: the file's
// full name, then why, in plain words, wherever the system said why.
#include "FileError.h"

#include "ChildProcess.h"
#include "ResultsFile.h"
#include "TestFiles.h"
#include "UserGroupFile.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// read is the reason a read failure gives for the same cause; as with written, an empty string
// means none is added.
struct ReasonCase
{
    const char *name;
    int cause;
    const char *written; // the reason a write gives; empty: none is added
    const char *read;
    friend void PrintTo(const ReasonCase &row, std::ostream *out) { *out << row.name; }
};

// Causes that only bear on writing, such as a full or read-only disk, give no reason when reading;
// 0 and EBADF give none either way.
const ReasonCase reasonCases[] = {
    {"NoFolder", ENOENT, "the folder does not exist", ""},
    {"PartOfThePathIsAFile", ENOTDIR, "a part of the path is not a folder", ""},
    {"NoPermission", EACCES, "no permission to write the file or its folder", "no permission to read it"},
    {"NotPermitted", EPERM, "no permission to write the file or its folder", "no permission to read it"},
    {"ReadOnlyDisk", EROFS, "the disk is read-only", ""},
    {"DiskFull", ENOSPC, "the disk is full", ""},
    {"QuotaUsedUp", EDQUOT, "the disk quota is used up", ""},
    {"FileTooLarge", EFBIG, "the file is larger than the system allows", ""},
    {"Folder", EISDIR, "it is a folder", "it is a folder"},
    {"NotARegularFile", NotARegularFile, "it is not a regular file", "it is not a regular file"},
    {"NameTooLong", ENAMETOOLONG, "the name is too long", "the name is too long"},
    {"DiskError", EIO, "the disk reported an error", "the disk reported an error"},
    {"NothingKnown", 0, "", ""},
    {"NothingForTheLearner", EBADF, "", ""},
};

class FailureReason : public testing::TestWithParam<ReasonCase>
{
};

// The message is "Unable to write to " or "Unable to read " and the path in native separators,
// followed by ": " and the reason only where the reason is not empty; the error also keeps the
// cause it was given.
TEST_P(FailureReason, FollowsTheFullNameAfterAColon)
{
    const ReasonCase &row = GetParam();
    // The space in the folder's name stays as it is in the message.
    const QString path = QDir::tempPath() + u"/a folder/results.dat"_s;
    const QString name = QDir::toNativeSeparators(path);
    const auto withReason = [](const QString &start, const char *reason) {
        return *reason ? start + u": "_s + QString::fromLatin1(reason) : start;
    };
    EXPECT_EQ(writeFailureReason(row.cause), QString::fromLatin1(row.written));
    EXPECT_EQ(readFailureReason(row.cause), QString::fromLatin1(row.read));
    EXPECT_EQ(FileError::unableToWrite(path, row.cause).message(),
        withReason(u"Unable to write to "_s + name, row.written));
    EXPECT_EQ(FileError::unableToRead(path, row.cause).message(),
        withReason(u"Unable to read "_s + name, row.read));
    EXPECT_EQ(FileError::unableToWrite(path, row.cause).cause(), row.cause);
}

INSTANTIATE_TEST_SUITE_P(Causes, FailureReason, testing::ValuesIn(reasonCases),
    [](const testing::TestParamInfo<ReasonCase> &info) { return std::string(info.param.name); });

// The real failures behind the reasons, met by the program's own writers and
// readers. Root may write anywhere, so each case runs as an ordinary user in
// a child; the folder is theirs unless the case says otherwise.
struct OnDiskCase
{
    const char *name;
    // Makes the situation in the folder; gives the file to use.
    QString (*prepare)(const QString &folder);
    // Runs in the child on the path that prepare returned, and is expected to throw FileError.
    std::function<void(const QString &path)> use;
    const char *message; // after "<full name>: "
    // Off only for the two size-limit cases, which run with the test's own rights and a lowered
    // limit instead.
    bool unprivileged = true;
    std::optional<rlim_t> fileSizeLimit = std::nullopt;
    friend void PrintTo(const OnDiskCase &row, std::ostream *out) { *out << row.name; }
};

// A default record is enough, since each case fails on reaching the file.
void appendResult(const QString &path)
{
    appendResultToFile(path, ResultRecord());
}

void saveGroup(const QString &path)
{
    writeUserGroupFile(path, {1, 2, 3});
}

void readGroup(const QString &path)
{
    readUserGroupFile(path);
}

void readResults(const QString &path)
{
    readResultsFile(path);
}

// Makes a folder that owner and others may list and enter but not write, and returns its path with
// a trailing slash for the file name to follow.
QString lockedFolder(const QString &folder)
{
    QDir(folder).mkdir(u"locked"_s);
    QFile::setPermissions(folder + u"/locked"_s,
        QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther);
    return folder + u"/locked/"_s;
}

// The two size-limit cases run with the test's rights and a child file-size limit of 10 for the
// append and 1 for the save, low enough that each write is refused as too large.
const OnDiskCase onDiskCases[] = {
    {"AppendInAMissingFolder", [](const QString &folder) { return folder + u"/gone/results.dat"_s; },
        appendResult, "Unable to write to %1: the folder does not exist"},
    {"SaveInAMissingFolder", [](const QString &folder) { return folder + u"/gone/Custom.dat"_s; }, saveGroup,
        "Unable to write to %1: the folder does not exist"},
    {"AppendBeneathAFile",
        [](const QString &folder) {
            writeTestFile(folder + u"/plain"_s, "x");
            // Going through a plain file as if it were a folder is reported as a part of the path
            // not being a folder.
            return folder + u"/plain/results.dat"_s;
        },
        appendResult, "Unable to write to %1: a part of the path is not a folder"},
    {"SaveBeneathAFile",
        [](const QString &folder) {
            writeTestFile(folder + u"/plain"_s, "x");
            return folder + u"/plain/Custom.dat"_s;
        },
        saveGroup, "Unable to write to %1: a part of the path is not a folder"},
    {"AppendInAFolderThatMayNotBeWritten",
        [](const QString &folder) { return lockedFolder(folder) + u"results.dat"_s; }, appendResult,
        "Unable to write to %1: no permission to write the file or its folder"},
    {"SaveInAFolderThatMayNotBeWritten",
        [](const QString &folder) { return lockedFolder(folder) + u"Custom.dat"_s; }, saveGroup,
        "Unable to write to %1: no permission to write the file or its folder"},
    {"AppendToAFileThatMayNotBeWritten",
        [](const QString &folder) {
            writeTestFile(folder + u"/results.dat"_s, {});
            // Read-only for owner and others; the file is made before the child starts, so it is
            // not the child's, and the child's writes are refused.
            QFile::setPermissions(
                folder + u"/results.dat"_s, QFileDevice::ReadOwner | QFileDevice::ReadOther);
            return folder + u"/results.dat"_s;
        },
        appendResult, "Unable to write to %1: no permission to write the file or its folder"},
    {"SaveOverAFileThatMayNotBeWritten",
        [](const QString &folder) {
            writeTestFile(folder + u"/Custom.dat"_s, "\x01");
            QFile::setPermissions(folder + u"/Custom.dat"_s, QFileDevice::ReadOwner | QFileDevice::ReadOther);
            return folder + u"/Custom.dat"_s;
        },
        saveGroup, "Unable to write to %1: no permission to write the file or its folder"},
    {"AppendPastTheFileSizeLimit", [](const QString &folder) { return folder + u"/results.dat"_s; },
        appendResult, "Unable to write to %1: the file is larger than the system allows", false, 10},
    {"SavePastTheFileSizeLimit", [](const QString &folder) { return folder + u"/Custom.dat"_s; }, saveGroup,
        "Unable to write to %1: the file is larger than the system allows", false, 1},
    {"AppendToAFolder",
        [](const QString &folder) {
            // A folder where the file should be is reported as a folder, for append and save
            // alike.
            QDir(folder).mkdir(u"results.dat"_s);
            return folder + u"/results.dat"_s;
        },
        appendResult, "Unable to write to %1: it is a folder"},
    {"SaveOverAFolder",
        [](const QString &folder) {
            QDir(folder).mkdir(u"Custom.dat"_s);
            return folder + u"/Custom.dat"_s;
        },
        saveGroup, "Unable to write to %1: it is a folder"},
    {"ReadAFileThatMayNotBeRead",
        [](const QString &folder) {
            writeTestFile(folder + u"/Custom.dat"_s, "\x01");
            // Only the owner may write and nobody may read, so the child's read is refused.
            QFile::setPermissions(folder + u"/Custom.dat"_s, QFileDevice::WriteOwner);
            return folder + u"/Custom.dat"_s;
        },
        readGroup, "Unable to read %1: no permission to read it"},
    {"ReadAFifo",
        [](const QString &folder) {
            // A fifo in place of the results file has to be reported as not a regular file.
            mkfifo(QFile::encodeName(folder + u"/results.dat"_s).constData(), 0666);
            return folder + u"/results.dat"_s;
        },
        readResults, "Unable to read %1: it is not a regular file"},
};

class FailureOnDisk : public testing::TestWithParam<OnDiskCase>
{
};

TEST_P(FailureOnDisk, IsToldWithItsReason)
{
    const OnDiskCase &row = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The ordinary user's own folder.
    const QString folder = dir.filePath(u"learner"_s);
    ASSERT_TRUE(QDir().mkdir(folder));
    // The learner folder becomes the ordinary user's own.
    ASSERT_EQ(chown(QFile::encodeName(folder).constData(), UnprivilegedId, UnprivilegedId), 0);
    // Others may pass through the temporary folder to reach the learner's folder, but may neither
    // list it nor write in it.
    ASSERT_TRUE(QFile::setPermissions(dir.path(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ExeOther));
    // prepare runs here, before the child, so whatever it makes belongs to the test's user and not
    // to the child.
    const QString path = row.prepare(folder);

    ChildSetting setting;
    setting.unprivileged = row.unprivileged;
    setting.fileSizeLimit = row.fileSizeLimit;
    // The child reports the error's message. When use succeeds it reports an empty string, which
    // differs from every expected message. The child is given ten seconds.
    const ChildOutcome outcome = runInChild(
        [&] {
            try {
                row.use(path);
                return QVariantMap {{u"error"_s, QString()}};
            } catch (const FileError &error) {
                return QVariantMap {{u"error"_s, error.message()}};
            }
        },
        setting, std::chrono::seconds(10));
    ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
    // %1 in the expected message becomes the path with native separators.
    EXPECT_EQ(outcome.report.value(u"error"_s).toString().toStdString(),
        QString::fromLatin1(row.message).arg(QDir::toNativeSeparators(path)).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Situations, FailureOnDisk, testing::ValuesIn(onDiskCases),
    [](const testing::TestParamInfo<OnDiskCase> &info) { return std::string(info.param.name); });

} // namespace
