/*
 * Checks the results file through several functions. encodeResultRecord and decodeResultRecord
 * handle the fixed 40-byte record; readResultRecords and appendResultRecord work on a QIODevice;
 * readResultsFile, appendResultToFile and resultsFileRecordCount work on real files;
 * resultPercentage handles the percentage. Reading keeps whole records in file order, drops a torn
 * tail and, given a count or reading a file, reads only the newest records. Appending writes one
 * record right after the last whole one, over any torn bytes. The disk cases add missing, empty,
 * huge sparse and size-limited files and the wording of errors.
 */
#include "ResultsFile.h"

#include "FileError.h"
#include "TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string_view>

using namespace std::literals;
using namespace Qt::StringLiterals;

namespace {

ResultRecord sample(std::string_view name = "Ada", std::int32_t score = -1234)
{
    ResultRecord record;
    record.name = name;
    record.correct = 7;
    record.attempted = 0xABCD;
    record.moment = 45351.5;
    record.score = score;
    return record;
}

QByteArray encoded(const ResultRecord &record)
{
    const EncodedResultRecord bytes = encodeResultRecord(record);
    return QByteArray(bytes.data(), bytes.size());
}

std::vector<ResultRecord> readAll(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readResultRecords(buffer);
}

TEST(ResultRecordLayout, IsTheFortyLittleEndianBytes)
{
    // Offsets: length byte 0, name 1 to 20, filler 21, correct 22-23, attempted 24-25, filler
    // 26-27, moment 28-35, score 36-39, making 40 bytes in all.
    const QByteArray expected = "\x03"
                                "Ada\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0" // name, 20 bytes
                                "\0" // filler
                                "\x07\0" // correct
                                "\xCD\xAB" // attempted
                                "\0\0" // filler
                                "\0\0\0\0\xF0\x24\xE6\x40" // 45351.5
                                "\x2E\xFB\xFF\xFF"_ba; // -1234
    ASSERT_EQ(expected.size(), ResultRecordSize);
    EXPECT_EQ(encoded(sample()), expected);
    EXPECT_EQ(decodeResultRecord(expected.constData()), sample());
}

TEST(ResultRecordLayout, FullNameAndExtremeNumbersRoundTrip)
{
    ResultRecord record = sample("Twenty characters!!!", std::numeric_limits<std::int32_t>::min());
    record.correct = 65535;
    record.moment = -36522.25;
    EXPECT_EQ(decodeResultRecord(encoded(record).constData()), record);
}

TEST(ResultRecordLayout, DamagedNameLengthReadsTwentyBytes)
{
    // A length byte of 200 is past the 20-byte field, so the decoder takes all 20 bytes of the
    // name field.
    QByteArray bytes = encoded(sample("abcdefghijklmnopqrst"));
    bytes[0] = char(200);
    EXPECT_EQ(decodeResultRecord(bytes.constData()).name.view(), "abcdefghijklmnopqrst");
}

TEST(ResultRecordLayout, FillersAreIgnored)
{
    QByteArray bytes = encoded(sample());
    // Offsets 21, 26 and 27 are the fillers. Offset 10 lies inside the name field past the three
    // bytes of Ada, so the name's end comes from the length byte alone.
    bytes[21] = 'x';
    bytes[26] = 'y';
    bytes[27] = 'z';
    bytes[10] = 'q'; // past the name's length
    EXPECT_EQ(decodeResultRecord(bytes.constData()), sample());
}

TEST(ResultsReading, EveryWholeRecordInOrder)
{
    const QByteArray file = encoded(sample("one")) + encoded(sample("two")) + encoded(sample("three"));
    const std::vector<ResultRecord> records = readAll(file);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].name.view(), "one");
    EXPECT_EQ(records[2].name.view(), "three");
}

TEST(ResultsReading, PartialLastRecordIsLeftOut)
{
    // Cuts of 1, 20 and 39 bytes cover the shortest, a middle and the longest torn record, and
    // each is dropped. An empty or 5-byte input gives no records.
    for (const qsizetype extra : {1, 20, 39}) {
        const QByteArray file = encoded(sample("one")) + encoded(sample("two")).left(extra);
        const std::vector<ResultRecord> records = readAll(file);
        ASSERT_EQ(records.size(), 1u) << extra;
        EXPECT_EQ(records[0], sample("one"));
    }
    EXPECT_TRUE(readAll({}).empty());
    EXPECT_TRUE(readAll("short").empty());
}

TEST(ResultsReading, NothingAttemptedIsReadAsItIs)
{
    ResultRecord record = sample();
    record.attempted = 0;
    EXPECT_EQ(readAll(encoded(record)), std::vector {record});
}

// A device that hands out its data a few bytes at a time, so records arrive
// cut at every possible place.
class TricklingDevice : public QIODevice
{
public:
    explicit TricklingDevice(QByteArray data)
        : m_data(std::move(data))
    {
        open(QIODevice::ReadOnly);
    }
    // Sequential, so the reader cannot rely on seeking and must join what each short read returns.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // At most 7 bytes per call. Since 7 and 40 share no factor, 40 successive cuts fall at
        // every offset within a record, and the 404 bytes here take more reads than that.
        const qint64 size = std::min({maxSize, qint64(m_data.size() - m_at), qint64(7)});
        std::memcpy(data, m_data.constData() + m_at, size_t(size));
        m_at += size;
        return size;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qsizetype m_at = 0;
};

TEST(ResultsReading, RecordsCutByShortReadsAreJoined)
{
    QByteArray file;
    for (int i = 0; i < 10; ++i)
        file += encoded(sample(std::to_string(i)));
    // The 4-byte tail is torn and must not become an eleventh record.
    TricklingDevice device(file + "tail");
    const std::vector<ResultRecord> records = readResultRecords(device);
    ASSERT_EQ(records.size(), 10u);
    EXPECT_EQ(records[9].name.view(), "9");
}

TEST(ResultsReading, AMillionRecordsQuickly)
{
    // A million 40-byte records make a 40 MB buffer. Each score is its index, so records[123456]
    // checks that order holds deep inside.
    constexpr int count = 1'000'000;
    QByteArray file;
    file.reserve(count * ResultRecordSize);
    for (int i = 0; i < count; ++i) {
        ResultRecord record = sample("Player", i);
        file += encoded(record);
    }
    QElapsedTimer timer;
    timer.start();
    const std::vector<ResultRecord> records = readAll(file);
    const qint64 elapsed = timer.elapsed();
    ASSERT_EQ(records.size(), std::size_t(count));
    EXPECT_EQ(records.back().score, count - 1);
    EXPECT_EQ(records[123456].score, 123456);
    // Generous, for a sanitizer build on a busy machine; a plain build takes a
    // few tens of milliseconds.
    EXPECT_LT(elapsed, 5000);
    // Stores the elapsed time in the test's report output beside the result.
    RecordProperty("milliseconds", int(elapsed));
}

// Counts the bytes read and the write calls that reach it.
class CountingBuffer : public QBuffer
{
public:
    // Counts the bytes actually returned, with an error's -1 counted as none.
    qint64 bytesRead = 0;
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

TEST(ResultsReading, OfALongerHistoryOnlyTheNewestAreRead)
{
    QByteArray file;
    for (int i = 0; i < 1000; ++i)
        file += encoded(sample(std::to_string(i)));
    for (const qsizetype extra : {0, 7}) {
        CountingBuffer buffer;
        buffer.setData(file + QByteArray(extra, 'x'));
        // Unbuffered, so QIODevice keeps no buffer of its own and every byte the reader takes
        // passes through readData and is counted.
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        // With a limit of 4 the result is records 996 to 999. At most 160 bytes plus the torn tail
        // may be read, so with 7 extra bytes the bound is 167.
        const std::vector<ResultRecord> records = readResultRecords(buffer, 4);
        ASSERT_EQ(records.size(), 4u) << extra;
        EXPECT_EQ(records.front().name.view(), "996");
        EXPECT_EQ(records.back().name.view(), "999");
        EXPECT_LE(buffer.bytesRead, 4 * ResultRecordSize + extra) << "the older records are not read";
    }
}

TEST(ResultsAppending, WritesOneWholeRecordAfterTheLastWholeOne)
{
    // Torn tails of 0, 1 and 39 bytes are each overwritten, so the buffer ends as exactly two
    // records, and the new record goes out in a single write call.
    for (const qsizetype extra : {0, 1, 39}) {
        CountingBuffer buffer;
        const QByteArray before = encoded(sample("one")) + QByteArray(extra, 'x');
        buffer.setData(before);
        ASSERT_TRUE(buffer.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        ASSERT_TRUE(appendResultRecord(buffer, sample("two")));
        EXPECT_EQ(buffer.writes, 1);
        EXPECT_EQ(buffer.data(), encoded(sample("one")) + encoded(sample("two"))) << extra;
    }
}

TEST(ResultsAppending, FirstRecordOfAnEmptyFile)
{
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::ReadWrite));
    ASSERT_TRUE(appendResultRecord(buffer, sample()));
    EXPECT_EQ(buffer.data(), encoded(sample()));
}

TEST(ResultPercentage, HandlesNothingAttempted)
{
    // Correct over attempted times 100: 7 of 10 is 70 and 3 of 11 about 27.27. 2147483647 on both
    // sides still gives exactly 100, and nothing attempted gives no value instead of a number.
    EXPECT_DOUBLE_EQ(*resultPercentage(7, 10), 70.0);
    EXPECT_NEAR(*resultPercentage(3, 11), 27.2727, 1e-4);
    EXPECT_DOUBLE_EQ(*resultPercentage(0, 5), 0.0);
    EXPECT_EQ(resultPercentage(5, 0), std::nullopt);
    EXPECT_EQ(resultPercentage(0, 0), std::nullopt);
    EXPECT_DOUBLE_EQ(*resultPercentage(2147483647, 2147483647), 100.0);
}

class ResultsOnDisk : public testing::Test
{
protected:
    QTemporaryDir m_dir;
    // Each test gets a fresh temporary folder, removed with the fixture, and path() names the
    // results file inside it.
    QString path() const { return m_dir.filePath(ResultsFileName); }
};

TEST_F(ResultsOnDisk, MissingFileHasNoRecords)
{
    // A missing file reads as no records, not as an error.
    EXPECT_TRUE(readResultsFile(path()).empty());
}

TEST_F(ResultsOnDisk, AppendCreatesThenGrowsAndOverwritesAPartialRecord)
{
    ASSERT_TRUE(m_dir.isValid());
    appendResultToFile(path(), sample("one"));
    EXPECT_EQ(readTestFile(path()), encoded(sample("one")));

    // Four torn bytes follow one record. Reading ignores them and the next append writes over
    // them, so no stray bytes stay between records.
    writeTestFile(path(), encoded(sample("one")) + "torn");
    EXPECT_EQ(readResultsFile(path()), std::vector {sample("one")});
    appendResultToFile(path(), sample("two"));
    EXPECT_EQ(readTestFile(path()), encoded(sample("one")) + encoded(sample("two")));
    EXPECT_EQ(readResultsFile(path()), (std::vector {sample("one"), sample("two")}));
}

// The history of a tester: ten million practices, most of them never read.
// The file is sparse, all zeros but the records that tell where the reading
// began and ended.
TEST_F(ResultsOnDisk, OfTenMillionPracticesOnlyTheNewestMillionAreRead)
{
    ASSERT_TRUE(m_dir.isValid());
    constexpr qint64 practices = 10'000'000;
    // Reading keeps ResultsMostRecords from the end, so the first one read sits at index
    // firstRead. The record just before it is named "older", so reading one too many would show.
    constexpr qint64 firstRead = practices - ResultsMostRecords;
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The resize makes the file 400 MB long; the records between the named ones are all zero
        // bytes.
        ASSERT_TRUE(file.resize(practices * ResultRecordSize));
        for (const auto &[index, name] : {std::pair {firstRead - 1, "older"}, std::pair {firstRead, "first"},
                 std::pair {practices - 1, "last"}}) {
            ASSERT_TRUE(file.seek(index * ResultRecordSize));
            ASSERT_EQ(file.write(encoded(sample(name))), ResultRecordSize);
        }
    }
    // The count is capped at ResultsMostRecords, not the ten million the file holds.
    EXPECT_EQ(resultsFileRecordCount(path()), ResultsMostRecords);

    qint64 count = 0;
    ResultRecord first;
    ResultRecord last;
    readResultsFile(path(), [&](const ResultRecord &record) {
        if (count++ == 0)
            first = record;
        last = record;
    });
    // Zeroed records still decode and count, so the callback sees exactly the capped number, first
    // to last in file order.
    EXPECT_EQ(count, ResultsMostRecords);
    EXPECT_EQ(first.name.view(), "first");
    EXPECT_EQ(last.name.view(), "last");
}

TEST_F(ResultsOnDisk, EmptyFileGetsItsFirstRecord)
{
    ASSERT_TRUE(m_dir.isValid());
    writeTestFile(path(), {});
    appendResultToFile(path(), sample());
    EXPECT_EQ(readTestFile(path()), encoded(sample()));
}

TEST_F(ResultsOnDisk, FailedAppendKeepsTheRecordsWhole)
{
    ASSERT_TRUE(m_dir.isValid());
    const QByteArray before = encoded(sample("one")) + encoded(sample("two"));
    writeTestFile(path(), before);
    {
        // The 90-byte limit is 30 bytes short of where the third record would end. The append must
        // raise FileError and leave the file at its 80 bytes.
        FileSizeLimit limit(before.size() + 10);
        EXPECT_THROW(appendResultToFile(path(), sample("three")), FileError);
    }
    EXPECT_EQ(readTestFile(path()), before);
}

TEST_F(ResultsOnDisk, ErrorsNameTheFile)
{
    ASSERT_TRUE(m_dir.isValid());
    // A plain file in the middle of the path gives the "not a folder" message, and a folder at the
    // results file's own name gives "it is a folder". Both messages show the path with native
    // separators.
    writeTestFile(m_dir.filePath("plain"), "not a folder");
    const QString inside = m_dir.filePath("plain/results.dat");
    try {
        appendResultToFile(inside, sample());
        ADD_FAILURE() << "no error raised";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(),
            u"Unable to write to "_s + QDir::toNativeSeparators(inside) +
                u": a part of the path is not a folder"_s);
    }
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(ResultsFileName));
    try {
        readResultsFile(path());
        ADD_FAILURE() << "no error raised";
    } catch (const FileError &error) {
        EXPECT_EQ(
            error.message(), u"Unable to read "_s + QDir::toNativeSeparators(path()) + u": it is a folder"_s);
    }
}

} // namespace
