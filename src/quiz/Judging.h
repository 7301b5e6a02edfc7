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

// Blanks (spaces, tabs, no-break spaces) before or after a typed answer that
// would be right without them.
enum class StrayBlanks { None, AtStart, AtEnd, AtBothEnds };

// Shown, before the answer is counted wrong, when it has stray blanks: the
// answer line then shows the same word the learner typed.
std::string_view strayBlanksMessage(StrayBlanks where);

struct TypedVerdict
{
    bool right = false;
    bool explainSymbolCase = false;
    // A wrong name one slip of a letter away from the right one.
    bool almost = false;
    // A wrong answer that is right but for blanks around it: a slip of the
    // thumb, not a gap in what the learner knows.
    StrayBlanks strayBlanks = StrayBlanks::None;
    // A right name that the element no longer has; empty otherwise.
    std::string_view olderName {};
};

// Which letters of a typed name fold: A to Z, or in names of a language
// whose capitals carry accents (Étain, Ósmio) every letter with two cases.
enum class NameCase { AToZ, AllLetters };

// What a typed name may be beyond the table's own name.
struct NameRules
{
    NameCase nameCase = NameCase::AToZ;
    // With an atomic number, a name in another spelling of that element for
    // learners of the name set `nameSet` (see OtherSpellings.h) is right too.
    int spellingsOf = 0;
    std::string_view nameSet {};
};

// A typed answer. Names are right ignoring case as the rules say, symbols
// only when exact. Nothing is trimmed: blanks around an answer make it
// wrong, and say so when it is right without them. An empty text is no
// answer at all. A wrong name one slip away from the answer (see
// oneSlipApart) is almost right.
std::optional<TypedVerdict> judgeTypedAnswer(
    std::string_view typed, std::string_view answer, TestType testType, const NameRules &rules = {});

// An entry picked from a list, or a box pressed: right only when exact.
bool judgeChosenAnswer(std::string_view chosen, std::string_view answer);

// The element other than `asked` whose answer text (its name or symbol, as
// the test asks) the learner gave, matched ignoring the case of A to Z, so
// that a mix-up is told from a slip; 0 when the text is no other element's.
int givenElement(const ElementTable &table, TestType testType, std::string_view given, int asked);

// The points factor of a right answer, read when the question is answered.
int QuestionWeight(QuestionType questionType, TestType testType, bool tricky);
