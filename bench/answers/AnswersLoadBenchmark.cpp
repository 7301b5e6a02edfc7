// How long reading an answer history of a million answers, the most the
// program keeps, takes from the file: into a vector, and through a sink that
// keeps nothing, which is the reading alone.
#include "AnswerHistoryFile.h"
#include "BenchFolder.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// A history as a learner might have it.
QByteArray answerHistory()
{
    std::mt19937 random(1899);
    std::uniform_int_distribution<int> element(1, 118);
    std::uniform_int_distribution<std::uint32_t> milliseconds(300, 30000);
    QByteArray bytes;
    bytes.reserve(AnswerHistoryMostRecords * AnswerRecordSize);
    std::int64_t moment = 1'600'000'000'000;
    for (qint64 index = 0; index < AnswerHistoryMostRecords; ++index) {
        AnswerRecord record;
        record.milliseconds = milliseconds(random);
        moment += record.milliseconds;
        record.moment = moment;
        record.element = static_cast<std::uint8_t>(element(random));
        record.right = index % 5 != 0;
        record.given = record.right ? 0 : static_cast<std::uint8_t>(element(random));
        record.testType = TestType(index / 1000 % 2);
        record.questionType = QuestionType(index / 3000 % 3);
        record.tricky = index % 7 == 0;
        const EncodedAnswerRecord encoded = encodeAnswerRecord(record);
        bytes.append(encoded.data(), AnswerRecordSize);
    }
    return bytes;
}

// Written once for all benchmarks.
const BenchFolder &history()
{
    static const BenchFolder folder(AnswerHistoryFileName, answerHistory());
    return folder;
}

void loadIntoVector(benchmark::State &run)
{
    const QString path = history().path();
    std::size_t records = 0;
    for (auto _ : run) {
        const AnswerHistory loaded = readAnswerHistoryFile(path);
        records = loaded.records.size();
        benchmark::DoNotOptimize(loaded.records.data());
    }
    run.counters["records"] = double(records);
}
BENCHMARK(loadIntoVector)->Unit(benchmark::kMillisecond);

void readThroughSink(benchmark::State &run)
{
    const QString path = history().path();
    std::int64_t right = 0;
    for (auto _ : run) {
        right = 0;
        readAnswerHistoryFile(path, [&right](const AnswerRecord &record) { right += record.right; });
        benchmark::DoNotOptimize(right);
    }
    run.counters["right"] = double(right);
}
BENCHMARK(readThroughSink)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
