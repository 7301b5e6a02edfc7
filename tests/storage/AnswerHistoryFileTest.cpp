/*
 * Checks the answer history, a file of fixed 20-byte little-endian records. Decoding rejects a
 * record with an out-of-range field, and readAnswerRecords leaves such records out and counts
 * them. readAnswerRecords reads whole records from any QIODevice, drops a torn tail and reads only
 * the newest mostRecords. appendAnswerRecord writes one record after the last whole one.
 * readAnswerHistoryFile and appendAnswerToFile add FileError reporting, cutting the file down to
 * its newest records once it reaches a limit, and locking so that several processes can append at
 * once. Child processes run the permission cases as an ordinary user and the concurrent appends in
 * parallel.
 */
#include "AnswerHistoryFile.h"

#include "ChildProcess.h"
#include "FileError.h"
#include "TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

// Beside the type, where GoogleTest looks for it.
void PrintTo(const AnswerRecord &record, std::ostream *out)
{
    *out << "{moment " << record.moment << ", " << record.milliseconds << " ms, element "
         << int(record.element) << ", given " << int(record.given) << ", test " << int(record.testType)
         << ", question " << int(record.questionType) << (record.right ? ", right" : ", wrong")
         << (record.tricky ? ", tricky" : "") << (record.slip ? ", slip}" : "}");
}

namespace {

// Every field other than moment, milliseconds and element keeps its default, so records built
// alike compare equal.
AnswerRecord answer(std::uint32_t milliseconds, std::uint8_t element = 26)
{
    AnswerRecord record;
    record.moment = 1'767'225'600'000; // 2026-01-01 00:00 UTC
    record.milliseconds = milliseconds;
    record.element = element;
    return record;
}

// Copies the fixed-size encoding into a QByteArray for concatenation and hex comparison.
QByteArray encoded(const AnswerRecord &record)
{
    const EncodedAnswerRecord bytes = encodeAnswerRecord(record);
    return QByteArray(bytes.data(), bytes.size());
}

QByteArray encoded(const std::vector<AnswerRecord> &records)
{
    QByteArray bytes;
    for (const AnswerRecord &record : records)
        bytes += encoded(record);
    return bytes;
}

// Wraps the bytes in a read-only QBuffer; by default it reads as many records as the program
// would.
AnswerHistory readAll(const QByteArray &bytes, qint64 mostRecords = AnswerHistoryMostRecords)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readAnswerRecords(buffer, mostRecords);
}

// Answers numbered by their milliseconds, first..first + count - 1.
std::vector<AnswerRecord> numbered(std::uint32_t first, std::uint32_t count)
{
    std::vector<AnswerRecord> records;
    for (std::uint32_t i = first; i < first + count; ++i)
        records.push_back(answer(i));
    return records;
}

struct LayoutCase
{
    const char *name;
    AnswerRecord record;
    QByteArray bytes;
    friend void PrintTo(const LayoutCase &row, std::ostream *out) { *out << row.name; }
};

// Takes the record by value, so each case starts from a fresh copy.
AnswerRecord with(AnswerRecord record, const std::function<void(AnswerRecord &)> &change)
{
    change(record);
    return record;
}

// The _ba literals keep their embedded zero bytes, so each expected array has its full length
// rather than ending at the first zero.
const LayoutCase layoutCases[] = {
    {"WrongNameInTheTextBox", with(answer(1500), [](AnswerRecord &r) { r.given = 27; }),
        "\x00\xA8\xDA\x76\x9B\x01\x00\x00" // moment
        "\xDC\x05\x00\x00" // 1500 ms
        "\x1A\x1B" // iron asked, cobalt given
        "\x00\x00\x00" // names, text box, wrong
        "\x00\x00\x00"_ba},
    {"RightTrickySymbolByMultichoice",
        with(answer(0xFFFFFFFF, 118),
            [](AnswerRecord &r) {
                r.testType = TestType::Symbols;
                r.questionType = QuestionType::Multichoice;
                r.right = true;
                r.tricky = true;
            }),
        "\x00\xA8\xDA\x76\x9B\x01\x00\x00"
        "\xFF\xFF\xFF\xFF"
        "\x76\x00"
        "\x01\x02\x03"
        "\x00\x00\x00"_ba},
    {"TrickyWrongFromTheDropDownBefore1970",
        with(answer(0x01020304, 1),
            [](AnswerRecord &r) {
                // A negative moment checks that the eight moment bytes are signed.
                r.moment = -2;
                r.given = 118;
                r.questionType = QuestionType::DropDown;
                r.tricky = true;
            }),
        "\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF"
        "\x04\x03\x02\x01"
        "\x01\x76"
        "\x00\x01\x02"
        "\x00\x00\x00"_ba},
    {"SymbolRightButForABlank",
        with(answer(2000, 47),
            [](AnswerRecord &r) {
                r.testType = TestType::Symbols;
                r.slip = true;
            }),
        "\x00\xA8\xDA\x76\x9B\x01\x00\x00"
        "\xD0\x07\x00\x00"
        "\x2F\x00"
        "\x01\x00\x00" // symbols, text box, wrong
        "\x01\x00\x00"_ba}, // a slip
};

class AnswerRecordLayout : public testing::TestWithParam<LayoutCase>
{
};

TEST_P(AnswerRecordLayout, IsTheTwentyLittleEndianBytes)
{
    const LayoutCase &row = GetParam();
    // The size check comes first, so a wrong table row fails here instead of in the byte
    // comparison.
    ASSERT_EQ(row.bytes.size(), AnswerRecordSize);
    // The comparison is done as hex text, so a failure shows the bytes that differ.
    EXPECT_EQ(encoded(row.record).toHex(' '), row.bytes.toHex(' '));
    EXPECT_EQ(decodeAnswerRecord(row.bytes.constData()), row.record);
}

INSTANTIATE_TEST_SUITE_P(Records, AnswerRecordLayout, testing::ValuesIn(layoutCases),
    [](const testing::TestParamInfo<LayoutCase> &info) { return std::string(info.param.name); });

// Covers every asked element from 1 to 118 and every given value from 0 to 118, since (element ×
// 7) % 119 stays in 0..118. The shift by 40 fills the high moment bytes. element % 4 steps through
// all four right and tricky combinations, and slip is set only on wrong answers.
TEST(AnswerRecordRoundTrip, EveryElementTypeAndFlag)
{
    for (int element = 1; element <= 118; ++element) {
        AnswerRecord record = answer(std::uint32_t(element) * 977, std::uint8_t(element));
        record.moment = std::int64_t(element) << 40;
        record.given = std::uint8_t((element * 7) % 119);
        record.testType = TestType(element % 2);
        record.questionType = QuestionType(element % 3);
        record.right = element % 4 < 2;
        record.tricky = element % 4 % 2 == 1;
        record.slip = !record.right && element % 5 == 0;
        EXPECT_EQ(decodeAnswerRecord(encoded(record).constData()), record) << element;
    }
}

// A later program may note more in the notes byte; the fillers are free.
TEST(AnswerRecordRoundTrip, UnknownNotesAndFillersAreIgnored)
{
    // Bytes 17 to 19 are the notes byte and the two fillers; changing them leaves the decoded
    // record equal.
    QByteArray bytes = encoded(answer(5));
    bytes[17] = char(0xFE);
    bytes[18] = 'x';
    bytes[19] = char(0xFF);
    EXPECT_EQ(decodeAnswerRecord(bytes.constData()), answer(5));
}

struct DamageCase
{
    const char *name;
    int at;
    char value;
    friend void PrintTo(const DamageCase &row, std::ostream *out) { *out << row.name; }
};

// Each row overwrites one byte. Byte 12 is the asked element, which may not be 0 or above 118;
// byte 13 is the given element; bytes 14 and 15 are the test and question types; byte 16 holds the
// flags, where bits two and seven are refused.
const DamageCase damageCases[] = {
    {"NoElementAsked", 12, 0},
    {"ElementAskedPast118", 12, 119},
    {"ElementAskedAt255", 12, char(255)},
    {"ElementGivenPast118", 13, 119},
    {"TestTypeTwo", 14, 2},
    {"QuestionTypeThree", 15, 3},
    {"QuestionTypeAt255", 15, char(255)},
    {"FlagBitTwo", 16, 4},
    {"FlagBitSeven", 16, char(0x80)},
};

class DamagedAnswerRecord : public testing::TestWithParam<DamageCase>
{
};

TEST_P(DamagedAnswerRecord, IsLeftOutAndCountedWhileTheOthersAreRead)
{
    QByteArray damaged = encoded(answer(2));
    damaged[GetParam().at] = GetParam().value;
    EXPECT_EQ(decodeAnswerRecord(damaged.constData()), std::nullopt);

    // The damaged record appears twice and both copies are counted, while the good records around
    // them keep their order.
    const AnswerHistory history = readAll(encoded(answer(1)) + damaged + encoded(answer(3)) + damaged);
    EXPECT_EQ(history.records, (std::vector {answer(1), answer(3)}));
    EXPECT_EQ(history.damaged, 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedAnswerRecord, testing::ValuesIn(damageCases),
    [](const testing::TestParamInfo<DamageCase> &info) { return std::string(info.param.name); });

TEST(AnswersReading, EveryWholeRecordInOrderWithoutTheTornTail)
{
    const QByteArray file = encoded(numbered(0, 3));
    // 1 to 19 leftover bytes are less than one record, so they are dropped silently and not
    // counted as damage.
    for (const qsizetype extra : {0, 1, 19}) {
        const AnswerHistory history = readAll(file + encoded(answer(9)).left(extra));
        EXPECT_EQ(history.records, numbered(0, 3)) << extra;
        EXPECT_EQ(history.damaged, 0) << extra;
    }
    // Empty input and 5 bytes both give no records.
    EXPECT_TRUE(readAll({}).records.empty());
    EXPECT_TRUE(readAll("short").records.empty());
}

// Counts the bytes read through it.
class CountingBuffer : public QBuffer
{
public:
    // readData may return -1, so only byte counts of zero or more are added.
    qint64 bytesRead = 0;
    // Counts writeData calls, to show that an append reaches the device in one write.
    int writes = 0;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 got = QBuffer::readData(data, maxSize);
        bytesRead += std::max<qint64>(got, 0);
        return got;
    }
    qint64 writeData(const char *data, qint64 size) override
    {
        ++writes;
        return QBuffer::writeData(data, size);
    }
};

TEST(AnswersReading, OfALongerFileOnlyTheNewestAreRead)
{
    for (const qsizetype extra : {0, 7}) {
        CountingBuffer buffer;
        buffer.setData(encoded(numbered(0, 1000)) + QByteArray(extra, 'x'));
        // Unbuffered, so readData sees only what the reader asks for, not the read-ahead buffering
        // QIODevice would do.
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        const AnswerHistory history = readAnswerRecords(buffer, 4);
        EXPECT_EQ(history.records, numbered(996, 4)) << extra;
        // The reader seeks to the last four whole records: 4 × 20 = 80 bytes, plus the 7 torn ones
        // when they are present.
        EXPECT_LE(buffer.bytesRead, 4 * AnswerRecordSize + extra) << "the older records are not read";
    }
    // A history of exactly mostRecords records is read in full.
    EXPECT_EQ(readAll(encoded(numbered(0, 4)), 4).records, numbered(0, 4));
}

TEST(AnswersReading, AMillionRecordsQuickly)
{
    constexpr std::uint32_t count = 1'000'000;
    QByteArray file;
    file.reserve(count * AnswerRecordSize);
    // element cycles through 1..118, so every record decodes.
    for (std::uint32_t i = 0; i < count; ++i)
        file += encoded(answer(i, std::uint8_t(1 + i % 118)));
    QElapsedTimer timer;
    timer.start();
    const AnswerHistory history = readAll(file);
    const qint64 elapsed = timer.elapsed();
    ASSERT_EQ(history.records.size(), std::size_t(count));
    EXPECT_EQ(history.records[123456], answer(123456, 1 + 123456 % 118));
    // Generous, for a sanitizer build on a busy machine; a release build
    // takes a few milliseconds.
    EXPECT_LT(elapsed, 5000);
    // Adds the time taken to the test's XML report.
    RecordProperty("milliseconds", int(elapsed));
}

TEST(AnswersAppending, WritesOneWholeRecordAfterTheLastWholeOne)
{
    // A torn tail of 1 or 19 bytes is overwritten instead of being kept in front of the new
    // record.
    for (const qsizetype extra : {0, 1, 19}) {
        CountingBuffer buffer;
        buffer.setData(encoded(answer(1)) + QByteArray(extra, 'x'));
        ASSERT_TRUE(buffer.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        ASSERT_TRUE(appendAnswerRecord(buffer, answer(2)));
        EXPECT_EQ(buffer.writes, 1);
        EXPECT_EQ(buffer.data(), encoded(answer(1)) + encoded(answer(2))) << extra;
    }
}

TEST(AnswersMessage, NamesTheFileAndTheCount)
{
    const QString path = QDir::tempPath() + u"/answers.dat"_s;
    // The path in the message uses the platform's native separators.
    EXPECT_EQ(damagedAnswerHistoryMessage(path, 3),
        u"The answer history "_s + QDir::toNativeSeparators(path) +
            u" is damaged: 3 of its answers could not be read and are left out. The others are kept."_s);
}

class AnswersOnDisk : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path() const { return m_dir.filePath(AnswerHistoryFileName); }
    // Hidden files are listed as well, so a leftover temporary file cannot escape the check.
    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_dir;
};

TEST_F(AnswersOnDisk, MissingFileIsAnEmptyHistory)
{
    // A missing file is an empty history, not an error.
    const AnswerHistory history = readAnswerHistoryFile(path());
    EXPECT_TRUE(history.records.empty());
    EXPECT_EQ(history.damaged, 0);
}

TEST_F(AnswersOnDisk, AppendCreatesThenGrowsAndOverwritesATornTail)
{
    appendAnswerToFile(path(), answer(1));
    EXPECT_EQ(readTestFile(path()), encoded(answer(1)));

    // The 4-byte tail is ignored when reading and overwritten by the next append.
    writeTestFile(path(), encoded(answer(1)) + "torn");
    EXPECT_EQ(readAnswerHistoryFile(path()).records, std::vector {answer(1)});
    appendAnswerToFile(path(), answer(2));
    EXPECT_EQ(readTestFile(path()), encoded(numbered(1, 2)));
}

TEST_F(AnswersOnDisk, DamagedRecordsAreCountedFromTheFile)
{
    QByteArray damaged = encoded(answer(2));
    damaged[12] = 0;
    writeTestFile(path(), encoded(answer(1)) + damaged + encoded(answer(3)));
    const AnswerHistory history = readAnswerHistoryFile(path());
    EXPECT_EQ(history.records, (std::vector {answer(1), answer(3)}));
    EXPECT_EQ(history.damaged, 1);
}

TEST_F(AnswersOnDisk, FailedAppendKeepsTheRecordsWhole)
{
    const QByteArray before = encoded(numbered(1, 2));
    writeTestFile(path(), before);
    {
        // The limit leaves only 10 bytes for a 20-byte record. The append must throw and leave no
        // partial bytes, and the limit ends with the scope.
        FileSizeLimit limit(before.size() + 10);
        EXPECT_THROW(appendAnswerToFile(path(), answer(3)), FileError);
    }
    EXPECT_EQ(readTestFile(path()), before);
}

// Root reads any file, so the reading runs as an ordinary user in a child.
TEST_F(AnswersOnDisk, UnreadableFileIsAnErrorNamingIt)
{
    writeTestFile(path(), encoded(answer(1)));
    // The file becomes write-only for its owner, while the folder stays reachable by others, so
    // the child fails to read the file rather than to find it.
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ExeOther));
    ChildSetting unprivileged;
    unprivileged.unprivileged = true;
    const ChildOutcome outcome = runInChild(
        [&] {
            try {
                readAnswerHistoryFile(path());
                // An empty error string means the read succeeded.
                return QVariantMap {{u"error"_s, QString()}};
            } catch (const FileError &error) {
                return QVariantMap {{u"error"_s, error.message()}};
            }
        },
        unprivileged);
    // Runs only if the child finished; otherwise its failure text is shown.
    ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
    EXPECT_EQ(outcome.report.value(u"error"_s).toString().toStdString(),
        (u"Unable to read "_s + QDir::toNativeSeparators(path()) + u": no permission to read it"_s)
            .toStdString());
}

TEST_F(AnswersOnDisk, FolderInTheFilesPlaceIsAnError)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(AnswerHistoryFileName));
    EXPECT_THROW(readAnswerHistoryFile(path()), FileError);
    EXPECT_THROW(appendAnswerToFile(path(), answer(1)), FileError);
}

TEST_F(AnswersOnDisk, AtTheMostTheNewestAreKeptInOrder)
{
    constexpr qint64 most = 6;
    constexpr qint64 kept = 3;
    writeTestFile(path(), encoded(numbered(0, 5)));
    // With most 6, five records plus the new one reach six without a cut.
    appendAnswerToFile(path(), answer(5), {most, kept});
    EXPECT_EQ(readTestFile(path()), encoded(numbered(0, 6))) << "not cut before reaching the most";

    // A torn tail at the cut goes with the older records.
    writeTestFile(path(), encoded(numbered(0, 6)) + "torn");
    // Six records is the most, so only the newest three (3, 4 and 5) are kept before 6 is
    // appended, and the torn tail is dropped.
    appendAnswerToFile(path(), answer(6), {most, kept});
    EXPECT_EQ(readTestFile(path()), encoded(numbered(3, 4)));
    EXPECT_EQ(files(), QStringList {QString::fromLatin1(AnswerHistoryFileName)})
        << "no temporary file is left";

    // An outside file far past the most is cut the same way.
    writeTestFile(path(), encoded(numbered(0, 50)));
    appendAnswerToFile(path(), answer(50), {most, kept});
    EXPECT_EQ(readTestFile(path()), encoded(numbered(47, 4)));
}

// The damaged records, which every reading leaves out, stay behind at the
// cut; kept, they would have the learner told of them at every start for half
// a million answers more.
TEST_F(AnswersOnDisk, TheCutKeepsOnlyTheGoodRecords)
{
    // Zeroing byte 12, the asked element, makes the record fail to decode.
    const auto damaged = [](std::uint32_t milliseconds) {
        QByteArray bytes = encoded(answer(milliseconds));
        bytes[12] = 0;
        return bytes;
    };
    writeTestFile(path(),
        damaged(0) + encoded(answer(1)) + encoded(answer(2)) + damaged(3) + encoded(answer(4)) + damaged(5) +
            "torn");
    ASSERT_EQ(readAnswerHistoryFile(path()).damaged, 3);
    // Six record slots reach most 6, so the newest four slots are kept: 2, damaged 3, 4, damaged
    // 5. Their good records 2 and 4 are written before 6.
    EXPECT_EQ(appendAnswerToFile(path(), answer(6), {6, 4}), HistoryCut::Done);
    EXPECT_EQ(readTestFile(path()), encoded(std::vector {answer(2), answer(4), answer(6)}));
    EXPECT_EQ(readAnswerHistoryFile(path()).damaged, 0);
}

TEST_F(AnswersOnDisk, TellsWhatBecameOfTheCut)
{
    writeTestFile(path(), encoded(numbered(0, 5)));
    // Five records before the append: no cut is due.
    EXPECT_EQ(appendAnswerToFile(path(), answer(5), {6, 3}), HistoryCut::NotDue);
    AnswerAppending notNow {6, 3};
    notNow.mayCut = false;
    // Six records would be due for a cut, but mayCut is false, so the answer is only appended.
    EXPECT_EQ(appendAnswerToFile(path(), answer(6), notNow), HistoryCut::NotDue);
    EXPECT_EQ(readTestFile(path()), encoded(numbered(0, 7)))
        << "a full file appended to when it may not be cut";
    // Seven records and a cut allowed: the newest three (4, 5 and 6) are kept, then 7 is appended.
    EXPECT_EQ(appendAnswerToFile(path(), answer(7), {6, 3}), HistoryCut::Done);
    EXPECT_EQ(readTestFile(path()), encoded(numbered(4, 4)));
}

TEST_F(AnswersOnDisk, CutThatCannotBeWrittenLeavesTheOldFile)
{
    const QByteArray before = encoded(numbered(0, 6));
    writeTestFile(path(), before);
    {
        // The cut file would need 4 × 20 = 80 bytes but may grow to only 40, so the cut throws.
        // The original file stays and no temporary file is left.
        FileSizeLimit limit(2 * AnswerRecordSize);
        EXPECT_THROW((appendAnswerToFile(path(), answer(6), {6, 3})), FileError);
    }
    EXPECT_EQ(readTestFile(path()), before);
    EXPECT_EQ(files(), QStringList {QString::fromLatin1(AnswerHistoryFileName)});
}

// A program folder the learner may not write to, holding an answer history
// they may write: no temporary file can be made there, so the history is
// appended to rather than cut. Root writes anywhere, so the append runs as an
// ordinary user in a child.
TEST_F(AnswersOnDisk, ReadOnlyFolderKeepsTheWholeHistory)
{
    writeTestFile(path(), encoded(numbered(0, 6)));
    const auto everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
        QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    ASSERT_TRUE(QFile::setPermissions(path(), everyone));
    // Others may read and search the folder but not write to it, so the child cannot create the
    // temporary file for the cut.
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
            QFileDevice::ExeOther));
    ChildSetting unprivileged;
    unprivileged.unprivileged = true;
    const ChildOutcome outcome = runInChild(
        [&] {
            return QVariantMap {{u"cut"_s, int(appendAnswerToFile(path(), answer(6), {6, 3}))}};
        },
        unprivileged);
    ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
    EXPECT_EQ(readTestFile(path()), encoded(numbered(0, 7)));
    // A cut that cannot be made is reported as Failed, yet the seventh answer is still appended.
    EXPECT_EQ(outcome.report.value(u"cut"_s).toInt(), int(HistoryCut::Failed))
        << "the answer is kept all the same";
}

// Several copies of the program answering at the same moment, each appending
// its own numbered answers; `most` small enough that the file is cut many
// times while the others wait for the lock.
TEST_F(AnswersOnDisk, ProcessesAppendingAtOnceKeepEveryRecordWhole)
{
    // 4 processes × 300 appends = 1200 records before any cutting.
    constexpr int processes = 4;
    constexpr int appends = 300;
    const struct
    {
        const char *name;
        qint64 most;
        qint64 kept;
    } cases[] = {
        {"NeverCut", AnswerHistoryMostRecords, AnswerHistoryKeptRecords},
        {"CutOften", 40, 15},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        QFile::remove(path());
        std::vector<std::function<QVariantMap()>> bodies;
        for (int process = 1; process <= processes; ++process) {
            bodies.push_back([&, process] {
                for (int i = 0; i < appends; ++i)
                    appendAnswerToFile(
                        path(), answer(std::uint32_t(i), std::uint8_t(process)), {row.most, row.kept});
                return QVariantMap {};
            });
        }
        for (const ChildOutcome &outcome : runInChildren(bodies))
            ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();

        // However the appends took turns, the count after each one is known.
        qint64 expected = 0;
        // Whatever the order of the appends, the count follows the same rule. With most 40 and
        // kept 15, for example, it climbs to 40, and the next append gives 15 + 1 = 16.
        for (int i = 0; i < processes * appends; ++i)
            expected = (expected >= row.most ? row.kept : expected) + 1;
        EXPECT_EQ(QFileInfo(path()).size(), expected * AnswerRecordSize);
        const AnswerHistory history = readAnswerHistoryFile(path());
        EXPECT_EQ(qint64(history.records.size()), expected);
        EXPECT_EQ(history.damaged, 0);
        // The element field carries the process number and milliseconds the append index. Starting
        // each process at -1 lets its first record pass.
        std::map<int, std::int64_t> last; // each process's answers stay in their order
        for (const AnswerRecord &record : history.records) {
            std::int64_t &previous = last.try_emplace(record.element, -1).first->second;
            EXPECT_GT(std::int64_t(record.milliseconds), previous);
            previous = record.milliseconds;
        }
        // No temporary file from any of the cuts is left behind.
        EXPECT_EQ(files(), QStringList {QString::fromLatin1(AnswerHistoryFileName)});
    }
}

} // namespace
