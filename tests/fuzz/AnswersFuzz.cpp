// The answer history as the program uses it: every good whole record read,
// the damaged ones counted, then a new answer appended after the last whole
// record.

#include "AnswerHistoryFile.h"
#include "FuzzCheck.h"

#include <QBuffer>

// Runs the answer history reader, the encoder and the appender on arbitrary bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer device(&file);
    device.open(QIODevice::ReadWrite);
    const AnswerHistory history = readAnswerRecords(device);
    // Bytes past the last full record are not counted; a file 2.5 records long gives whole = 2.
    const std::size_t whole = size / AnswerRecordSize;
    fuzzCheck(history.records.size() + std::size_t(history.damaged) == whole,
        "every whole record is either read or counted as damaged");
    // next advances only on good records, because damaged ones are counted in history.damaged
    // rather than stored in history.records.
    std::size_t next = 0;
    for (std::size_t i = 0; i < whole; ++i) {
        const std::optional<AnswerRecord> record =
            decodeAnswerRecord(file.constData() + i * AnswerRecordSize);
        if (!record)
            continue;
        fuzzCheck(history.records[next++] == *record, "good records are read in their order");
        fuzzCheck(decodeAnswerRecord(encodeAnswerRecord(*record).data()) == record,
            "a record read is written and read back the same");
    }

    AnswerRecord added;
    // Every field is set to a fixed value, so the record read back can be compared whole.
    added.moment = 1'767'225'600'000;
    added.milliseconds = 2500;
    added.element = 79;
    added.given = 47;
    added.testType = TestType::Symbols;
    added.questionType = QuestionType::Multichoice;
    added.tricky = true;
    fuzzCheck(appendAnswerRecord(device, added), "a record is appended to a buffer");
    // The append leaves the position at the end, so the buffer is read again from its start.
    device.seek(0);
    const AnswerHistory after = readAnswerRecords(device);
    fuzzCheck(after.records.size() == history.records.size() + 1 && after.records.back() == added &&
            after.damaged == history.damaged,
        "the record appended comes right after the last whole record");
    return 0;
}
