#pragma once

#include "QuizTypes.h"

#include <optional>
#include <string_view>

// Shown, before the answer is counted wrong, when a typed symbol is right but
// for the case of its letters.
inline constexpr std::string_view SymbolCaseMessage =
    "The first letter of a symbol is always UPPERCASE,\r\nif there is a second letter it is always "
    "lowercase.";

struct TypedVerdict
{
    bool right = false;
    bool explainSymbolCase = false;
};

// A typed answer. Names are right ignoring the case of A to Z, symbols only
// when exact. Nothing is trimmed. An empty text is no answer at all.
std::optional<TypedVerdict> judgeTypedAnswer(
    std::string_view typed, std::string_view answer, TestType testType);

// An entry picked from a list, or a box pressed: right only when exact.
bool judgeChosenAnswer(std::string_view chosen, std::string_view answer);

// The points factor of a right answer, read when the question is answered.
int QuestionWeight(QuestionType questionType, TestType testType, bool tricky);
