#pragma once

#include "AnswerRecord.h"

#include <cstdint>
#include <vector>

// Builds answer histories for the tests, moments counted back from a fixed
// "now".
namespace history {

inline constexpr std::int64_t Hour = 3'600'000;
inline constexpr std::int64_t Day = 24 * Hour;
inline constexpr std::int64_t Year = 365 * Day;
inline constexpr std::int64_t Now = 1'796'083'200'000; // 2026-12-01 00:00 UTC

// One answer to `element`; right unless `given` names what was given instead.
struct Answer
{
    int element;
    std::int64_t ago; // before Now
    bool right = true;
    QuestionType questionType = QuestionType::TextBox;
    bool tricky = false;
    TestType testType = TestType::Names;
    int given = 0;

    AnswerRecord record() const
    {
        AnswerRecord answer;
        answer.moment = Now - ago;
        answer.element = static_cast<std::uint8_t>(element);
        answer.given = static_cast<std::uint8_t>(given);
        answer.testType = testType;
        answer.questionType = questionType;
        answer.tricky = tricky;
        answer.right = right;
        return answer;
    }
};

inline Answer right(int element, std::int64_t ago, QuestionType questionType = QuestionType::TextBox)
{
    return {element, ago, true, questionType};
}

inline Answer wrong(int element, std::int64_t ago, int given = 0)
{
    return {element, ago, false, QuestionType::TextBox, false, TestType::Names, given};
}

inline std::vector<AnswerRecord> records(const std::vector<Answer> &answers)
{
    std::vector<AnswerRecord> result;
    for (const Answer &answer : answers)
        result.push_back(answer.record());
    return result;
}

} // namespace history
