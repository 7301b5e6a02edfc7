// The results history as the program uses it: every whole record read and
// shown, then a new record appended after the last whole one.

#include "DayCount.h"
#include "FuzzCheck.h"
#include "ResultsFile.h"

#include <QBuffer>

namespace {

// Compared as the bytes the record is written as: a damaged file may hold a
// moment that is not a number, which never equals itself.
bool sameRecord(const ResultRecord &a, const ResultRecord &b)
{
    return encodeResultRecord(a) == encodeResultRecord(b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer device(&file);
    device.open(QIODevice::ReadWrite);
    const std::vector<ResultRecord> records = readResultRecords(device);
    const std::size_t whole = size / ResultRecordSize;
    fuzzCheck(records.size() == whole, "every whole record is read");
    for (std::size_t i = 0; i < whole; ++i) {
        const ResultRecord &record = records[i];
        fuzzCheck(sameRecord(record, decodeResultRecord(file.constData() + i * ResultRecordSize)),
            "records are read in their order");
        fuzzCheck(sameRecord(decodeResultRecord(encodeResultRecord(record).data()), record),
            "a record read is written and read back the same");
        // What the results window shows of each record.
        fromDayCount(record.moment);
        resultPercentage(record.correct, record.attempted);
    }

    ResultRecord added;
    added.name = "Fuzz";
    added.correct = 3;
    added.attempted = 4;
    added.moment = 45000.5;
    added.score = 30;
    fuzzCheck(appendResultRecord(device, added), "a record is appended to a buffer");
    device.seek(0);
    const std::vector<ResultRecord> after = readResultRecords(device);
    fuzzCheck(after.size() == whole + 1 && sameRecord(after.back(), added),
        "the record appended comes right after the last whole record");
    return 0;
}
