/*
 * Tests parseUserGroup and serializeUserGroup on byte strings, then the file functions in a
 * temporary folder. The file cases cover reading back, a missing file, an oversized file, a save
 * that runs out of room, and a path that is a folder.
 */
#include "UserGroupFile.h"

#include "FileError.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string_view>

using namespace std::literals;
using namespace Qt::StringLiterals;

namespace {

struct GroupCase
{
    const char *name;
    // A string_view keeps the bytes after an embedded NUL, which a plain const char * would cut
    // off.
    std::string_view bytes;
    std::vector<int> members;
    friend void PrintTo(const GroupCase &c, std::ostream *os) { *os << c.name; }
};

class UserGroupBytes : public testing::TestWithParam<GroupCase>
{
};

TEST_P(UserGroupBytes, GiveTheValidMembersOnce)
{
    const GroupCase &c = GetParam();
    EXPECT_EQ(parseUserGroup(QByteArrayView(c.bytes.data(), qsizetype(c.bytes.size()))), c.members);
}

// Each byte is one member. The cases expect members sorted, repeats dropped, and bytes such as 0,
// 0x77, 0x80 and 0xff skipped.
INSTANTIATE_TEST_SUITE_P(Cases, UserGroupBytes,
    testing::Values(GroupCase {"Empty", ""sv, {}}, GroupCase {"Ascending", "\x01\x06\x76"sv, {1, 6, 118}},
        GroupCase {"AnyOrder", "\x76\x06\x01"sv, {1, 6, 118}},
        GroupCase {"RepeatsAddNothing", "\x06\x06\x01"sv, {1, 6}},
        GroupCase {"NoElementIndexes", "\0\x77\xff\x80\x05"sv, {5}},
        GroupCase {"OnlyGarbage", "\0\0\xfe"sv, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(UserGroupBytes, WrittenAscendingEachOnce)
{
    EXPECT_EQ(serializeUserGroup({118, 6, 1, 6}), "\x01\x06\x76"_ba);
    EXPECT_EQ(serializeUserGroup({}), QByteArray());
    // Members outside the held range, here 0, 119 and -3, are dropped rather than written.
    EXPECT_EQ(serializeUserGroup({0, 119, -3, 7}), "\x07"_ba);
}

class UserGroupOnDisk : public testing::Test
{
protected:
    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(UserGroupFileName); }
};

TEST_F(UserGroupOnDisk, MissingFileIsAnEmptyGroup)
{
    EXPECT_TRUE(readUserGroupFile(path()).empty());
}

TEST_F(UserGroupOnDisk, SavedGroupReadsBack)
{
    ASSERT_TRUE(m_dir.isValid());
    const std::vector<int> twelve {1, 2, 3, 10, 20, 30, 40, 50, 60, 70, 80, 118};
    writeUserGroupFile(path(), twelve);
    // One byte per member, so twelve members give twelve bytes.
    EXPECT_EQ(readTestFile(path()).size(), 12);
    EXPECT_EQ(readUserGroupFile(path()), twelve);

    // An empty group still leaves a file, of zero bytes, rather than no file.
    writeUserGroupFile(path(), {});
    EXPECT_TRUE(QFileInfo::exists(path()));
    EXPECT_EQ(readTestFile(path()).size(), 0);
    EXPECT_TRUE(readUserGroupFile(path()).empty());
}

TEST_F(UserGroupOnDisk, OnlyTheStartOfAnAbsurdFileIsRead)
{
    ASSERT_TRUE(m_dir.isValid());
    // MaxUserGroupFileSize bytes of 5 are followed by a mebibyte of 7. The result {5} shows that
    // reading stops before any 7.
    writeTestFile(path(), QByteArray(MaxUserGroupFileSize, '\x05') + QByteArray(1024 * 1024, '\x07'));
    EXPECT_EQ(readUserGroupFile(path()), std::vector {5});
}

TEST_F(UserGroupOnDisk, FailedSaveKeepsTheOldFileAndNamesIt)
{
    ASSERT_TRUE(m_dir.isValid());
    writeTestFile(path(), "\x01\x02"_ba);
    {
        // A one-byte limit makes the three-byte save fail. The limit ends with this scope, before
        // the old file is read back.
        FileSizeLimit limit(1);
        try {
            writeUserGroupFile(path(), {3, 4, 5});
            ADD_FAILURE() << "no error raised";
        } catch (const FileError &error) {
            EXPECT_EQ(error.message(),
                u"Unable to write to "_s + QDir::toNativeSeparators(path()) +
                    u": the file is larger than the system allows"_s);
        }
    }
    EXPECT_EQ(readTestFile(path()), "\x01\x02"_ba);
}

TEST_F(UserGroupOnDisk, UnreadableFileRaisesTheError)
{
    ASSERT_TRUE(m_dir.isValid());
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(UserGroupFileName));
    EXPECT_THROW(readUserGroupFile(path()), FileError);
}

} // namespace
