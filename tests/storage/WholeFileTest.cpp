/*
 * Tests readWholeFile and saveWholeFile, each test in a fresh temporary folder. Saves are checked
 * for the error text of each failure and for leaving no temporary file behind. They are also
 * checked for keeping links, permissions and non-regular files, and for removing the stale
 * leftovers of earlier saves. The read-only folder cases run the save in an unprivileged child
 * through runInChild, which sends the error message back in a QVariantMap.
 */
#include "WholeFile.h"

#include "ChildProcess.h"
#include "FileError.h"
#include "TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Read and enter for owner, group and others, without write. Folders get these bits alone so that
// no new entries can be made in them.
constexpr QFileDevice::Permissions readAndEnter = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
constexpr QFileDevice::Permissions readOnly =
    QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions writableByAll =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

class WholeFile : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString &name = u"file.dat"_s) const { return m_dir.filePath(name); }

    // Saves three bytes to target and requires a FileError whose message is the path, with native
    // separators, followed by reason.
    void expectWriteError(const QString &target, const QString &reason)
    {
        try {
            saveWholeFile(target, "new");
            ADD_FAILURE() << "no error raised for " << target.toStdString();
        } catch (const FileError &error) {
            EXPECT_EQ(error.message().toStdString(),
                (u"Unable to write to "_s + QDir::toNativeSeparators(target) + u": "_s + reason)
                    .toStdString());
        }
    }

    QTemporaryDir m_dir;
};

TEST_F(WholeFile, ReadsAllOrTheStart)
{
    writeTestFile(path(), "0123456789");
    EXPECT_EQ(readWholeFile(path()), "0123456789"_ba);
    // The second argument caps how many bytes are read from the start.
    EXPECT_EQ(readWholeFile(path(), 4), "0123"_ba);
    // A missing file gives no value rather than an error.
    EXPECT_EQ(readWholeFile(path(u"missing"_s)), std::nullopt);
}

TEST_F(WholeFile, UnreadableFileIsAnError)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(u"folder"_s));
    try {
        readWholeFile(path(u"folder"_s));
        ADD_FAILURE() << "no error raised";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(),
            u"Unable to read "_s + QDir::toNativeSeparators(path(u"folder"_s)) + u": it is a folder"_s);
    }
}

TEST_F(WholeFile, SaveReplacesTheWholeFile)
{
    // The old content is longer than the new, which shows the file is cut and not just overwritten
    // from the start.
    writeTestFile(path(), "a much longer old content");
    saveWholeFile(path(), "new");
    EXPECT_EQ(readTestFile(path()), "new"_ba);
    // Hidden is included, so a dot-named temporary would show too.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {u"file.dat"_s});
}

TEST_F(WholeFile, FolderThatDoesNotExist)
{
    expectWriteError(path(u"no such folder/file.dat"_s), u"the folder does not exist"_s);
}

TEST_F(WholeFile, FolderThatIsAFile)
{
    writeTestFile(path(u"plain"_s), "x");
    expectWriteError(path(u"plain/file.dat"_s), u"a part of the path is not a folder"_s);
}

// A program folder the learner may not write to, as when an administrator
// installed the program. Root writes anywhere, so the save runs as an
// ordinary user in a child.
TEST_F(WholeFile, ReadOnlyFolder)
{
    // The missing-file and read-only-file cases must fail with the permission message. A file
    // writable by all in an unwritable folder must be saved, so it has to be written in place,
    // since nothing new can be made beside it.
    const struct
    {
        const char *name;
        std::optional<QFileDevice::Permissions> file; // std::nullopt: no such file
        bool saved;
    } cases[] = {
        {"MissingFileCannotBeMade", std::nullopt, false},
        {"ReadOnlyFileIsKept", readOnly, false},
        {"WritableFileIsReplacedInPlace", readOnly | writableByAll, true},
    };
    // The temporary folder is its owner's alone; the child must reach in.
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), readAndEnter | QFileDevice::WriteOwner));
    const QByteArray old = "a much longer old content";
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        const QString folder = path(QString::fromLatin1(row.name));
        const QString target = folder + u"/file.dat"_s;
        ASSERT_TRUE(QDir().mkdir(folder));
        if (row.file) {
            writeTestFile(target, old);
            ASSERT_TRUE(QFile::setPermissions(target, *row.file));
        }
        // The folder is made unwritable only after the file is in place, because creating the file
        // needs write on the folder.
        ASSERT_TRUE(QFile::setPermissions(folder, readAndEnter));

        ChildSetting unprivileged;
        unprivileged.unprivileged = true;
        const ChildOutcome outcome = runInChild(
            [&] {
                try {
                    saveWholeFile(target, "new");
                    return QVariantMap {{u"error"_s, QString()}};
                } catch (const FileError &error) {
                    return QVariantMap {{u"error"_s, error.message()}};
                }
            },
            unprivileged);
        // Write is given back before any assertion can return early, so QTemporaryDir can still
        // remove the folder.
        QFile::setPermissions(folder, readAndEnter | QFileDevice::WriteOwner);
        ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();

        const QString error = outcome.report.value(u"error"_s).toString();
        // An empty error string is how the child reports a successful save.
        const QString expected = row.saved ? QString()
                                           : u"Unable to write to "_s + QDir::toNativeSeparators(target) +
                u": no permission to write the file or its folder"_s;
        EXPECT_EQ(error.toStdString(), expected.toStdString());
        if (row.file) {
            EXPECT_EQ(readTestFile(target), row.saved ? "new"_ba : old);
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
            row.file ? QStringList {u"file.dat"_s} : QStringList {})
            << "no temporary file is left behind";
    }
}

// A learner who keeps the file elsewhere and links to it keeps the link.
TEST_F(WholeFile, SaveThroughALinkReplacesTheFileItLeadsTo)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(u"kept"_s));
    writeTestFile(path(u"kept/real.ini"_s), "old");
    ASSERT_TRUE(QFile::link(path(u"kept/real.ini"_s), path()));
    saveWholeFile(path(), "new");
    // The link stays a link to the same file, and kept holds no leftover.
    EXPECT_EQ(QFileInfo(path()).symLinkTarget(), path(u"kept/real.ini"_s));
    EXPECT_EQ(readTestFile(path(u"kept/real.ini"_s)), "new"_ba);
    EXPECT_EQ(QDir(path(u"kept"_s)).entryList(QDir::Files | QDir::Hidden), QStringList {u"real.ini"_s});
}

TEST_F(WholeFile, SaveKeepsWhoMayReadTheFile)
{
    // First owner read and write only, then read for all with owner and group write.
    for (const QFileDevice::Permissions permissions : {QFileDevice::ReadOwner | QFileDevice::WriteOwner,
             readOnly | QFileDevice::WriteOwner | QFileDevice::WriteGroup}) {
        writeTestFile(path(), "old");
        ASSERT_TRUE(QFile::setPermissions(path(), permissions));
        saveWholeFile(path(), "new");
        // ReadUser and WriteUser describe the user running the test rather than a class of users,
        // so they are masked out of the comparison.
        EXPECT_EQ(
            QFile::permissions(path()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), permissions);
    }
}

// Root may replace anything: a link to a device (/dev/null), or here to a
// FIFO, must not turn what it leads to into a file.
TEST_F(WholeFile, WhatIsNotARegularFileIsNotReplaced)
{
    const QString fifo = path(u"fifo"_s);
    // A FIFO with owner read and write; file.dat is made a link to it, so the save meets a
    // non-regular file through a link.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, path()));
    expectWriteError(path(), u"it is not a regular file"_s);
    struct stat status
    {
    };
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    // System is needed for the FIFO to be listed. Only the FIFO and the link remain, so no
    // temporary file is left.
    EXPECT_EQ(
        QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
        (QStringList {u"fifo"_s, u"file.dat"_s}));
}

TEST_F(WholeFile, SaveRemovesTheStaleLeftoversOfEarlierSaves)
{
    writeTestFile(path(), "old");
    writeTestFile(path(u"file.dat.QxTbRw"_s), "a crash's");
    QFile leftover(path(u"file.dat.QxTbRw"_s));
    ASSERT_TRUE(leftover.open(QIODevice::ReadWrite));
    // Back-dated a day, which the test expects to be past the stale age. NewOne keeps its fresh
    // time and must survive.
    ASSERT_TRUE(
        leftover.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    leftover.close();
    writeTestFile(path(u"file.dat.NewOne"_s), "another copy's, at work");
    saveWholeFile(path(), "new");
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
        (QStringList {u"file.dat"_s, u"file.dat.NewOne"_s}));
}

TEST_F(WholeFile, FullDiskLeavesTheOldFileWholeAndNoTemporaryFile)
{
    const QByteArray old(1000, 'o');
    writeTestFile(path(), old);
    {
        // The old 1000 bytes were written before the limit took hold. The 100000-byte save cannot
        // fit under 4096, and the limit ends with the scope, before the checks.
        FileSizeLimit limit(4096);
        EXPECT_THROW(saveWholeFile(path(), QByteArray(100000, 'n')), FileError);
    }
    EXPECT_EQ(readTestFile(path()), old);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {u"file.dat"_s});
}

} // namespace
