#pragma once

#include "QuizTypes.h"

class ElementTable;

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
    // A wrong name one slip of a letter away from the right one.
    bool almost = false;
};

// Which letters of a typed name fold: A to Z, or in names of a language
// whose capitals carry accents (Étain, Ósmio) every letter with two cases.
enum class NameCase { AToZ, AllLetters };

// A typed answer. Names are right ignoring case as nameCase says, symbols
// only when exact. Nothing is trimmed. An empty text is no answer at all. A
// wrong name one slip away from the answer (see oneSlipApart) is almost
// right. With `spellingsOf` an atomic number, a name in another spelling of
// that element (see OtherSpellings.h) is right too.
std::optional<TypedVerdict> judgeTypedAnswer(std::string_view typed, std::string_view answer,
    TestType testType, int spellingsOf = 0, NameCase nameCase = NameCase::AToZ);

// An entry picked from a list, or a box pressed: right only when exact.
bool judgeChosenAnswer(std::string_view chosen, std::string_view answer);

// The element other than `asked` whose answer text (its name or symbol, as
// the test asks) the learner gave, matched ignoring the case of A to Z, so
// that a mix-up is told from a slip; 0 when the text is no other element's.
int givenElement(const ElementTable &table, TestType testType, std::string_view given, int asked);

// The points factor of a right answer, read when the question is answered.
int QuestionWeight(QuestionType questionType, TestType testType, bool tricky);
