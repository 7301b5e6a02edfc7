// How long the configuration dialog's progress page takes to open the first
// time, reading a history of a million answers, through the real windows.
#include "AnswerHistoryFile.h"
#include "BenchFolder.h"
#include "ConfigDialogs.h"
#include "ConfigU.h"
#include "NoDesktop.h"
#include "ProgramState.h"
#include "QuizU.h"
#include "dxfColorButton.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int AnswerCount = 1'000'000;
constexpr std::int64_t Now = 1'800'000'000'000; // ms since 1970 UTC

// A history as a learner might have it.
QByteArray answerHistory()
{
    std::mt19937 random(1899);
    std::uniform_int_distribution<int> element(1, ElementCount);
    std::uniform_int_distribution<int> type(0, 2);
    QByteArray bytes;
    bytes.reserve(AnswerCount * AnswerRecordSize);
    for (int index = 0; index < AnswerCount; ++index) {
        AnswerRecord answer;
        answer.moment = Now - std::int64_t(AnswerCount - index) * 60'000;
        answer.element = std::uint8_t(element(random));
        answer.right = index % 3 != 0;
        answer.given = answer.right ? 0 : std::uint8_t(element(random));
        answer.testType = TestType(index % 2);
        answer.questionType = QuestionType(type(random));
        const EncodedAnswerRecord encoded = encodeAnswerRecord(answer);
        bytes.append(encoded.data(), AnswerRecordSize);
    }
    return bytes;
}

// Written once for all runs.
const BenchFolder &history()
{
    static const BenchFolder folder(AnswerHistoryFileName, answerHistory());
    return folder;
}

void openProgressPage(benchmark::State &run)
{
    for (auto _ : run) {
        run.PauseTiming();
        NoDesktop desktop;
        ProgramState state(history().appDir(), std::make_unique<SeededRandom>(1), [] { return Now; });
        TfrmMain window(state, desktop);
        ConfigDialogs dialogs(window, state);
        TfrmConfig &config = dialogs.frmConfig();
        config.show();
        auto *progress = config.findChild<TdxfColorButton *>(QStringLiteral("btnProgress"));
        run.ResumeTiming();
        progress->click(); // reads the history, then colours the map
    }
}
BENCHMARK(openProgressPage)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
