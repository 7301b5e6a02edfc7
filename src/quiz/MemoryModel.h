#pragma once

#include "AnswerRecord.h"

#include <cstdint>

// How well the learner remembers one element in one direction: an
// exponential forgetting curve (Ebbinghaus 1885), recall = r · 2^(-Δ/h), Δ
// the time since the last answer, in the half-life form of Settles and
// Meeder (2016). The half-life h grows with each right answer and shrinks
// with each wrong one, as the memory stability of spaced-repetition
// schedulers does (Wozniak and Gorzelanczyk 1994; Ye, Su and Cao 2022). The
// answers are taken oldest first, so the latest ones weigh most.
namespace MemoryModel {

inline constexpr double DayMs = 86'400'000.0;

// Every value the model uses follows; README.md, "How the program judges
// what you know", lists them.

// The half-life before any answer, which a first right answer multiplies.
inline constexpr double FirstHalfLifeMs = 0.5 * DayMs;
// The half-life stays between these.
inline constexpr double ShortestHalfLifeMs = DayMs / 24;
inline constexpr double LongestHalfLifeMs = 36'500 * DayMs;
// A right answer multiplies the half-life by 1 + Growth · weight · (1 - r),
// r being the recall just before it: an answer given while the element was
// still fresh teaches little, one given when it was half forgotten a lot.
inline constexpr double Growth = 3.0;
// A wrong answer multiplies the half-life and the recall left by these.
inline constexpr double WrongHalfLifeFactor = 0.5;
inline constexpr double WrongRecallFactor = 0.5;
// How much a right answer proves, by question: typing it proves most,
// picking it among five (where guessing is right one time in five) least.
inline constexpr double TextBoxWeight = 1.0;
inline constexpr double DropDownWeight = 0.6;
inline constexpr double TrickyMultichoiceWeight = 0.4;
inline constexpr double MultichoiceWeight = 0.25;

double answerWeight(QuestionType questionType, bool tricky);

// What the model keeps of one element in one direction.
struct Trace
{
    double halfLifeMs = FirstHalfLifeMs;
    double recallAtAnchor = 0; // 0 until the first right answer
    std::int64_t anchor = 0; // the moment of the last answer, ms since 1970 UTC
};

// The chance, 0..1, of a right answer at `now`. A `now` before the last
// answer counts as the moment of it.
double recall(const Trace &trace, std::int64_t now);

// Takes one answer into the trace. Answers must come oldest first; one that
// is older than the last taken counts as given at the same moment.
void learn(Trace &trace, const AnswerRecord &answer);

} // namespace MemoryModel
