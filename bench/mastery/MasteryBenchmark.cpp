// How long gathering what the learner knows takes from a history of a
// million answers already in memory: the one pass over the answers, and
// that pass followed by every question the progress page asks of it.
#include "KnowledgeSelections.h"
#include "Mastery.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int AnswerCount = 1'000'000;

// Three years of practice, a third of a second to half a minute an answer
// and now and then a pause of up to two days; three answers in four right,
// most wrong ones naming another element.
const std::vector<AnswerRecord> &history()
{
    static const std::vector<AnswerRecord> answers = [] {
        std::mt19937 random(1899);
        std::uniform_int_distribution<int> element(1, ElementCount);
        std::uniform_int_distribution<int> percent(0, 99);
        std::uniform_int_distribution<std::uint32_t> milliseconds(300, 30'000);
        std::uniform_int_distribution<std::int64_t> pause(0, 2 * 86'400'000LL);
        std::vector<AnswerRecord> result(AnswerCount);
        std::int64_t moment = 1'700'000'000'000;
        for (AnswerRecord &answer : result) {
            answer.milliseconds = milliseconds(random);
            moment += answer.milliseconds + (percent(random) == 0 ? pause(random) : 0);
            answer.moment = moment;
            answer.element = static_cast<std::uint8_t>(element(random));
            answer.testType = static_cast<TestType>(percent(random) % 2);
            answer.questionType = static_cast<QuestionType>(percent(random) % 3);
            answer.tricky = percent(random) < 50;
            answer.right = percent(random) < 75;
            if (!answer.right && percent(random) < 80)
                answer.given = static_cast<std::uint8_t>(element(random));
        }
        return result;
    }();
    return answers;
}

std::int64_t now()
{
    return history().back().moment + 86'400'000;
}

void onePass(benchmark::State &run)
{
    const std::vector<AnswerRecord> &answers = history();
    for (auto _ : run) {
        Mastery mastery(answers);
        benchmark::DoNotOptimize(mastery);
    }
    run.counters["answers"] = static_cast<double>(answers.size());
}
BENCHMARK(onePass)->Unit(benchmark::kMillisecond);

// Mastery, counts and mix-ups of every element in both directions, the
// confused pairs and the four selections.
void onePassAndEveryQuestion(benchmark::State &run)
{
    const std::vector<AnswerRecord> &answers = history();
    for (auto _ : run) {
        Mastery mastery;
        for (const AnswerRecord &answer : answers)
            mastery.add(answer); // as the history reader's callback would
        double sum = 0;
        for (int element = 1; element <= ElementCount; ++element) {
            for (const TestType testType : {TestType::Names, TestType::Symbols}) {
                sum += mastery.mastery(element, testType, now()).value_or(0);
                sum += mastery.stats(element, testType).right;
            }
            sum += static_cast<double>(mastery.mixUps(element).size());
        }
        sum += static_cast<double>(mastery.confusedPairs().size());
        const ElementSet chosen = missedSince(mastery, now() - 3'600'000) |
            weakest(mastery, TestType::Names, now()) | notPractisedFor(mastery, now()) | mixedUp(mastery);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chosen);
    }
}
BENCHMARK(onePassAndEveryQuestion)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
