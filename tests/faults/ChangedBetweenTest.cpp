// Another program changes the learner's files while this one runs, between
// the program's reading a file and its writing it. The program's write must
// still leave a whole, valid file, and what the other program wrote whole
// stays whole.
#include "ChildProcess.h"
#include "DrivenProgram.h"
#include "ElementTable.h"
#include "IniDocument.h"
#include "ProgramFolder.h"
#include "ProgramState.h"
#include "QtPrinting.h"
#include "QuizU.h"
#include "ResultsFile.h"
#include "SettingsFile.h"
#include "dxfCheckBox.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

namespace {

using Change = std::function<std::optional<QByteArray>(const QByteArray &old)>;

// One named way to change a learner's file; the name is both the printed parameter and the test
// case suffix.
struct FileChange
{
    const char *name;
    Change change; // the file's new content, or none for a deleted file
};

// googletest finds this overload by argument-dependent lookup, so a failing case prints its name
// instead of the bytes of the struct and its std::function.
void PrintTo(const FileChange &fileChange, std::ostream *out)
{
    *out << fileChange.name;
}

// Case names must be unique in a suite and hold only letters, digits and underscores, which every
// name in both tables does.
std::string caseName(const testing::TestParamInfo<FileChange> &info)
{
    return info.param.name;
}

void putFile(const QString &path, const std::optional<QByteArray> &content)
{
    // Removing first is what lets a none content stand for a deleted file; a present content is
    // then written into a new file.
    QFile::remove(path);
    if (!content)
        return;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(*content), content->size());
}

// A missing file reads as empty, so a deleted and an emptied file look the same to the checks
// below.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The counters the program is driven with; the tests compare the stored record's attempted count
// and score with these fields.
const PracticeCounters longPractice {30, 20, 900};

// The learner's history holds records 0 and 1.
const FileChange historyChanges[] = {
    {"TruncatedToAPartialRecord", [](const QByteArray &old) { return old.left(ResultRecordSize + 25); }},
    {"GrownByThreeRecords",
        [](const QByteArray &old) {
            // Three whole records after the two already there: five whole records, so the program
            // must show five plus "You".
            return old + encodedRecord(learnerRecord(10)) + encodedRecord(learnerRecord(11)) +
                encodedRecord(learnerRecord(12));
        }},
    {"GrownWithATornRecord",
        [](const QByteArray &old) {
            // One whole record and the first 17 bytes of another, so the file ends in a torn
            // record that must be neither shown nor kept.
            return old + encodedRecord(learnerRecord(10)) + encodedRecord(learnerRecord(11)).left(17);
        }},
    {"Emptied", [](const QByteArray &) { return QByteArray(); }},
    {"Deleted", [](const QByteArray &) { return std::nullopt; }},
};

class HistoryChangedWhileShown : public testing::TestWithParam<FileChange>
{
};

TEST_P(HistoryChangedWhileShown, NextRecordFollowsTheWholeRecordsThere)
{
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.path(ResultsFileName);
    DrivenProgram program(folder.appDir(), longPractice);
    // The count the second showing is compared with after the file has changed under the program.
    ASSERT_EQ(program.showResults(), 2 + 1) << "two stored practices and the row \"You\"";

    const std::optional<QByteArray> changed = GetParam().change(readFile(path));
    putFile(path, changed);
    // The file size rounded down to whole records; for GrownWithATornRecord, 3 records and 17
    // bytes give 3 records; Deleted and Emptied give 0.
    const qsizetype whole = changed.value_or(QByteArray()).size() / ResultRecordSize * ResultRecordSize;
    program.showResults();
    EXPECT_EQ(program.showResults(), whole / ResultRecordSize + 1) << "shown again: the whole records only";

    // Closing must append exactly one record, right after the last whole record, dropping any torn
    // tail.
    const CloseAttempt attempt = program.close();
    EXPECT_TRUE(attempt.closed);
    EXPECT_EQ(attempt.errors, QStringList());
    const QByteArray after = readFile(path);
    ASSERT_EQ(after.size(), whole + ResultRecordSize);
    EXPECT_EQ(after.left(whole), changed.value_or(QByteArray()).left(whole))
        << "every whole record of the other program is kept";
    // The program's own record, decoded at the first byte past the kept prefix.
    const ResultRecord stored = decodeResultRecord(after.constData() + whole);
    EXPECT_EQ(stored.name.view(), "Ada");
    EXPECT_EQ(stored.attempted, longPractice.Attempted);
    // readResultsFile must agree, counting the whole records plus the new one.
    EXPECT_EQ(readResultsFile(path).size(), std::size_t(whole / ResultRecordSize + 1));
}

INSTANTIATE_TEST_SUITE_P(Faults, HistoryChangedWhileShown, testing::ValuesIn(historyChanges), caseName);

// Lines of another section with CRLF endings, as the settings file uses; the last check looks for
// them byte for byte.
const QByteArray otherProgramsLines = "[Other Program]\r\nWindow=12,40\r\n";

// The learner's settings file has Tricky on, as this program read it.
const FileChange settingsChanges[] = {
    {"ReplacedWithOtherValuesAndASection",
        [](const QByteArray &) {
            // Other values for Tricky and the interval, so a save that kept the disk's values
            // instead of the program's would fail the comparison with held.
            return otherProgramsLines + "[Options]\r\nTricky=0\r\nFlash Interval=900\r\n";
        }},
    {"TruncatedInTheMiddleOfALine",
        [](const QByteArray &old) { return old.left(old.indexOf("Tricky=") + 3); }},
    {"GrownByASection", [](const QByteArray &old) { return old + otherProgramsLines; }},
    {"Deleted", [](const QByteArray &) { return std::nullopt; }},
};

class SettingsChangedWhileRunning : public testing::TestWithParam<FileChange>
{
};

TEST_P(SettingsChangedWhileRunning, SaveWritesAWholeFileWithTheProgramsValues)
{
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.path(SettingsFileName);
    DrivenProgram program(folder.appDir(), longPractice);
    // The values the program holds in memory from its start; the close must write these, whatever
    // is on disk by then.
    const Settings held = program.state().preferences.settings();
    ASSERT_TRUE(held.tricky);

    const std::optional<QByteArray> changed = GetParam().change(readFile(path));
    putFile(path, changed);
    const CloseAttempt attempt = program.close();
    EXPECT_TRUE(attempt.closed);
    EXPECT_EQ(attempt.errors, QStringList());

    const QByteArray after = readFile(path);
    // TruncatedInTheMiddleOfALine leaves a cut line on disk, which the save must not carry over.
    EXPECT_TRUE(after.endsWith("\r\n")) << "no line is left cut";
    Settings reloaded;
    ElementTable table;
    LoadSettings(path, reloaded, table, [](const QString &) { return true; });
    // Equal only when every setting written is the program's, not the other program's.
    EXPECT_EQ(reloaded, held);
    const IniDocument document = IniDocument::fromBytes(after);
    // Keys run from 1 to ElementCount inclusive, each under "Selected Elements".
    for (int index = 1; index <= ElementCount; ++index)
        EXPECT_TRUE(document.value("Selected Elements", QByteArray::number(index)).has_value()) << index;
    // Only ReplacedWithOtherValuesAndASection and GrownByASection hold the other section;
    // truncated and deleted files have none to keep.
    if (changed && changed->contains(otherProgramsLines)) {
        EXPECT_TRUE(after.contains(otherProgramsLines)) << "the other program's lines stay as they were";
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, SettingsChangedWhileRunning, testing::ValuesIn(settingsChanges), caseName);

// On POSIX an open descriptor keeps reading the old bytes only when the save puts a new file in
// the old one's place; writing into the same file would show new bytes to readAll.
TEST(SettingsReadDuringASave, AReaderKeepsTheWholeOldFile)
{
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.path(SettingsFileName);
    const QByteArray old = readFile(path);
    QFile reader(path);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    // Reading part of the file before the save proves the reader is partway through when the
    // program writes.
    ASSERT_EQ(reader.read(10), old.left(10));

    DrivenProgram program(folder.appDir(), longPractice);
    program.clickTricky();
    ASSERT_TRUE(program.close().closed);
    EXPECT_NE(readFile(path), old);
    EXPECT_EQ(reader.readAll(), old.mid(10)) << "the file is replaced, not written over";
}

// Two copies of the program, each ending practices as fast as it can and
// appending to the same history at the same moments.
TEST(HistoryOfTwoCopies, AppendsAtTheSameTimeKeepEveryRecordWhole)
{
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.path(ResultsFileName);
    // Enough appends that the two children's writes surely meet in time.
    constexpr int perCopy = 3000;
    // Each call yields one child body; the ranges 10000 to 12999 and 20000 to 22999 never overlap,
    // so any index found twice is a duplicate.
    const auto copy = [&](int first) {
        return [&path, first] {
            for (int index = first; index < first + perCopy; ++index)
                appendResultToFile(path, learnerRecord(index));
            // Nothing to report; runInChildren still shows whether the child finished.
            return QVariantMap();
        };
    };
    for (const ChildOutcome &outcome : runInChildren({copy(10000), copy(20000)}))
        ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();

    const QByteArray history = readFile(path);
    // A size that is not a multiple of the record size means a torn record somewhere.
    ASSERT_EQ(history.size() % ResultRecordSize, 0);
    std::set<int> found;
    for (qsizetype at = 0; at < history.size(); at += ResultRecordSize) {
        const ResultRecord record = decodeResultRecord(history.constData() + at);
        // Recovers the index from the score; the equality check after it confirms the whole record
        // matches learnerRecord(index).
        const int index = (record.score + 7) / 10;
        ASSERT_EQ(record, learnerRecord(index)) << "record at byte " << at << " is torn or foreign";
        EXPECT_TRUE(found.insert(index).second) << "record " << index << " twice";
    }
    // 2 + 2 × 3000 = 6002: the two records the folder starts with and every append of both copies.
    EXPECT_EQ(found.size(), std::size_t(2 + 2 * perCopy)) << "every practice of both copies is kept";
}

} // namespace
