#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The counters of one run of the drill. They only grow. Each stops at the
// largest 32-bit value rather than wrap; once Attempted has stopped, no
// answer is counted any more, so the percentage stays true.
struct PracticeCounters
{
    std::int32_t Attempted = 0;
    std::int32_t Correct = 0;
    std::int32_t Score = 0;
};

inline constexpr std::string_view NoneAttemptedText = "None attempted";
inline constexpr std::string_view ScorePanelInitialText = "Score";

// What the window shows after an answer.
struct AnswerFeedback
{
    bool right = false;
    std::string answerLine; // the right answer, shown after every answer
    std::string crossHint; // for a wrong answer
    std::string percentText;
    std::int32_t score = 0;
    // What a screen reader says of it: "Right. 7 of 9, 78 %" or
    // "Wrong: the answer is Fe. 7 of 10, 70 %".
    std::string spokenVerdict;
};

// What the answer line says beside the answer, for a typed name.
struct AnswerNote
{
    // A wrong name one slip of a letter from the answer.
    bool almost = false;
    // A right name the element no longer has, as typed in the table's form.
    std::string_view olderName {};
};

// Counts one answer and works out what to show. A right answer earns
// selectedCount × weight points. The answer line shows the answer; a wrong
// answer that was almost right says so there ("Almost: the answer is
// Potassium"), and a right one in an older name tells the name in use
// ("Moscovium (Ununpentium is an older name)").
AnswerFeedback RecordAnswer(PracticeCounters &counters, bool right, std::string_view currentAnswer,
    int weight, int selectedCount, const AnswerNote &note = {});

// Whether closing the main window first asks the learner "Warning": fewer
// than 20 questions attempted.
bool asksBeforeQuitting(std::int32_t attempted);

// Whether a close that goes ahead asks for a name and stores a result: ten or
// more questions attempted.
bool savesResult(std::int32_t attempted);

// 100 × correct / attempted, rounded to the nearest whole number with halves
// going to the even neighbour. attempted must be positive.
int roundedPercentage(std::int32_t correct, std::int32_t attempted);

// "3 / 4 = 75%", or "None attempted" before the first answer.
std::string percentText(std::int32_t correct, std::int32_t attempted);

// "Score: 165" when that text fits the score panel, else the bare number.
std::string scorePanelText(std::int32_t score, const std::function<bool(std::string_view)> &fitsPanel);

// "Flash Interval: 0.30 s" for 300 ms, with the given decimal separator.
std::string flashIntervalHint(int milliseconds, std::string_view decimalSeparator);
