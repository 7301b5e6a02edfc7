/*
 * Tests which leftover replacement files are recognised by name and which of them
 * removeStaleReplacements deletes. The name tests check isReplacementName against a table, and
 * against the names that Qt's QTemporaryFile and ReplacementFile actually produce. The removal
 * tests fill a folder with files, folders and links and back-date each entry with setWritten. They
 * then run one cleanup at a fixed moment and check every entry, including the file a link leads
 * to.
 */
#include "StaleReplacements.h"

#include "ReplacementFile.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

struct NameCase
{
    const char *name;
    bool leftover;
};

TEST(ReplacementName, IsTheFileNameADotAndSixLetters)
{
    // Only the exact base name, a dot and exactly six ASCII letters pass. Five or seven letters, a
    // digit, a dash, a non-ASCII letter, a missing dot, another base name or any prefix, even a
    // dot, all fail.
    const NameCase cases[] = {
        {"answers.dat.QxTbRw", true},
        {"answers.dat.ABCDEF", true},
        {"answers.dat.abcdef", true},
        {"answers.dat.ABCDE", false},
        {"answers.dat.ABCDEFG", false},
        {"answers.dat.ABC1EF", false},
        {"answers.dat.ABC-EF", false},
        {"answers.dat.ABCDÉF", false},
        {"answers.datxABCDEF", false},
        {"answers.dat", false},
        {"answers.dat.", false},
        {"results.dat.QxTbRw", false},
        {"xanswers.dat.QxTbRw", false},
        {".answers.dat.QxTbRw", false},
    };
    for (const NameCase &row : cases)
        EXPECT_EQ(isReplacementName(QString::fromUtf8(row.name), u"answers.dat"), row.leftover) << row.name;
}

// What Qt's QSaveFile and our own replacement leave are both known.
TEST(ReplacementName, CoversQtsTemporaryFilesAndOurOwn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Qt fills the six X with random characters, so many files are made to sample its names. Each
    // QTemporaryFile removes its file when it is destroyed at the end of its pass, which leaves
    // the folder empty for the check below.
    for (int i = 0; i < 200; ++i) {
        QTemporaryFile qtFile(dir.filePath(u"zembrel.ini.XXXXXX"_s));
        ASSERT_TRUE(qtFile.open());
        const QString name = QFileInfo(qtFile.fileName()).fileName();
        EXPECT_TRUE(isReplacementName(name, u"zembrel.ini")) << name.toStdString();
    }
    ReplacementFile ours(dir.filePath(u"zembrel.ini"_s));
    ASSERT_EQ(ours.open(), 0);
    // Hidden names are listed too, so the single entry has to be the one ReplacementFile made.
    const QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(names.size(), 1);
    EXPECT_TRUE(isReplacementName(names.front(), u"zembrel.ini")) << names.front().toStdString();
}

// Sets the time the entry at path was last written, the entry itself rather
// than what a link leads to.
void setWritten(const QString &path, const QDateTime &moment)
{
    // Access and modification times are both set to the whole second of moment, with nanoseconds
    // zero.
    const timespec when {moment.toSecsSinceEpoch(), 0};
    const timespec times[2] = {when, when};
    utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW);
}

struct Entry
{
    const char *name;
    enum { File, Folder, Link } kind;
    qint64 minutesOld;
    bool removed;
};

TEST(StaleReplacements, OnlyOldRegularFilesOfTheExactNameAreRemoved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // One minute past StaleReplacementAge. AlmstX, at stale - 2, is then one minute short of it
    // and must stay.
    const qint64 stale = std::chrono::minutes(StaleReplacementAge).count() + 1;
    const Entry entries[] = {
        {"answers.dat", Entry::File, stale, false},
        {"answers.dat.QxTbRw", Entry::File, stale, true},
        {"answers.dat.OldOne", Entry::File, 60 * 24 * 365, true},
        {"answers.dat.JustNw", Entry::File, 0, false}, // another copy may be writing it
        {"answers.dat.AlmstX", Entry::File, stale - 2, false},
        {"answers.dat.Folder", Entry::Folder, stale, false},
        {"answers.dat.Linked", Entry::Link, stale, false},
        {"answers.dat.ABC1EF", Entry::File, stale, false},
        {"answers.dat.ABCDEFG", Entry::File, stale, false},
        {"results.dat.QxTbRw", Entry::File, stale, false},
        {"zembrel.ini.QxTbRw", Entry::File, stale, false},
    };
    QDir folder(dir.path());
    writeTestFile(folder.filePath(u"elsewhere"_s), "the learner's");
    for (const Entry &entry : entries) {
        const QString path = folder.filePath(QString::fromLatin1(entry.name));
        if (entry.kind == Entry::File)
            writeTestFile(path, "a copy of the history");
        else if (entry.kind == Entry::Folder)
            ASSERT_TRUE(folder.mkdir(QString::fromLatin1(entry.name)));
        else
            ASSERT_TRUE(QFile::link(folder.filePath(u"elsewhere"_s), path));
        // For a link this dates the link itself, not elsewhere, which is dated separately below.
        setWritten(path, now.addSecs(-60 * entry.minutesOld));
    }
    // elsewhere is made 400 days old, so the age of what a link leads to must not get the link
    // removed.
    setWritten(folder.filePath(u"elsewhere"_s), now.addDays(-400));

    removeStaleReplacements(folder.filePath(u"answers.dat"_s), now);
    for (const Entry &entry : entries) {
        const QFileInfo info(folder.filePath(QString::fromLatin1(entry.name)));
        // exists() follows links, so a link whose target had gone would read as missing;
        // isSymLink() keeps a surviving link counted as present.
        EXPECT_EQ(!info.exists() && !info.isSymLink(), entry.removed) << entry.name;
    }
    EXPECT_EQ(readTestFile(folder.filePath(u"elsewhere"_s)), "the learner's");
}

// The learner's history may be a link into another folder: the leftovers lie
// beside the file it leads to, where the replacement was written.
TEST(StaleReplacements, AreLookedForBesideTheFileALinkLeadsTo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir folder(dir.path());
    ASSERT_TRUE(folder.mkdir(u"kept"_s));
    writeTestFile(folder.filePath(u"kept/history.dat"_s), {});
    ASSERT_TRUE(QFile::link(folder.filePath(u"kept/history.dat"_s), folder.filePath(u"answers.dat"_s)));
    const QString leftover = folder.filePath(u"kept/history.dat.QxTbRw"_s);
    writeTestFile(leftover, "old");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The test expects two days to be past StaleReplacementAge. The leftover carries the name of
    // history.dat, not of answers.dat.
    setWritten(leftover, now.addDays(-2));
    removeStaleReplacements(folder.filePath(u"answers.dat"_s), now);
    EXPECT_FALSE(QFile::exists(leftover));
}

} // namespace
