#include "WholeFile.h"

#include "FileError.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class WholeFile : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString &name = u"file.dat"_s) const { return m_dir.filePath(name); }

    void expectWriteError(const QString &target)
    {
        try {
            saveWholeFile(target, "new");
            ADD_FAILURE() << "no error raised for " << target.toStdString();
        } catch (const FileError &error) {
            EXPECT_EQ(error.message(), u"Unable to write to "_s + QDir::toNativeSeparators(target));
        }
    }

    QTemporaryDir m_dir;
};

TEST_F(WholeFile, ReadsAllOrTheStart)
{
    writeTestFile(path(), "0123456789");
    EXPECT_EQ(readWholeFile(path()), "0123456789"_ba);
    EXPECT_EQ(readWholeFile(path(), 4), "0123"_ba);
    EXPECT_EQ(readWholeFile(path(u"missing"_s)), std::nullopt);
}

TEST_F(WholeFile, UnreadableFileIsAnError)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(u"folder"_s));
    try {
        readWholeFile(path(u"folder"_s));
        ADD_FAILURE() << "no error raised";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(), u"Unable to read "_s + QDir::toNativeSeparators(path(u"folder"_s)));
    }
}

TEST_F(WholeFile, SaveReplacesTheWholeFile)
{
    writeTestFile(path(), "a much longer old content");
    saveWholeFile(path(), "new");
    EXPECT_EQ(readTestFile(path()), "new"_ba);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {u"file.dat"_s});
}

TEST_F(WholeFile, FolderThatDoesNotExist)
{
    expectWriteError(path(u"no such folder/file.dat"_s));
}

TEST_F(WholeFile, FolderThatIsAFile)
{
    writeTestFile(path(u"plain"_s), "x");
    expectWriteError(path(u"plain/file.dat"_s));
}

TEST_F(WholeFile, ReadOnlyFolder)
{
    if (runningAsRoot())
        GTEST_SKIP() << "root writes into read-only folders; the other error cases cover the message";
    const QString folder = path(u"locked"_s);
    ASSERT_TRUE(QDir().mkdir(folder));
    writeTestFile(folder + u"/file.dat"_s, "old");
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    expectWriteError(folder + u"/file.dat"_s);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readTestFile(folder + u"/file.dat"_s), "old"_ba);
}

TEST_F(WholeFile, FullDiskLeavesTheOldFileWholeAndNoTemporaryFile)
{
    const QByteArray old(1000, 'o');
    writeTestFile(path(), old);
    {
        FileSizeLimit limit(4096);
        EXPECT_THROW(saveWholeFile(path(), QByteArray(100000, 'n')), FileError);
    }
    EXPECT_EQ(readTestFile(path()), old);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {u"file.dat"_s});
}

} // namespace
