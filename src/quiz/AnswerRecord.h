#pragma once

#include "QuizTypes.h"

#include <cstdint>

// One judged answer, as the answer history keeps it.
struct AnswerRecord
{
    std::int64_t moment = 0; // milliseconds since 1970-01-01 00:00 UTC
    std::uint32_t milliseconds = 0; // from the question showing to the answer
    std::uint8_t element = 0; // atomic number asked, 1..118
    // The element whose name or symbol the learner gave instead of the right
    // one; 0 for a right answer or a text that is no element's.
    std::uint8_t given = 0;
    TestType testType = TestType::Names;
    QuestionType questionType = QuestionType::TextBox;
    bool tricky = false;
    bool right = false;
    // A wrong typed answer that was right but for blanks around it: counted
    // wrong, as typed, but no sign that the learner does not know the element.
    bool slip = false;

    friend bool operator==(const AnswerRecord &, const AnswerRecord &) = default;
};
