/*
 * judgeTypedAnswer runs judgeExactly on the text as typed. Only when that fails does it run it
 * again on the text stripped of blanks, which can add a stray-blanks note but never makes the
 * answer right. givenElement finds which other element a wrong answer names, and QuestionWeight
 * sets the points a right answer earns.
 */
#include "Judging.h"

#include "ElementTable.h"
#include "OtherSpellings.h"
#include "QuestionEngine.h"
#include "TextCompare.h"

namespace {

bool isBlank(char c)
{
    // A no-break space is 0xA0 in the table's Windows-1252.
    return c == ' ' || c == '\t' || c == '\xA0';
}

// The verdict on the text as it stands, blanks and all.
TypedVerdict judgeExactly(
    std::string_view typed, std::string_view answer, TestType testType, const NameRules &rules)
{
    // Symbols must match exactly, so "fe" for "Fe" is wrong but sets the symbol-case message.
    if (testType == TestType::Symbols) {
        const bool exact = typed == answer;
        return TypedVerdict {exact, equalsIgnoringAsciiCase(typed, answer) && !exact};
    }
    const bool caseFree = rules.nameCase == NameCase::AllLetters ? equalsIgnoringLetterCase(typed, answer)
                                                                 : equalsIgnoringAsciiCase(typed, answer);
    // Other spellings are tried only when the table's own name failed; an older spelling is still
    // right but reports the name it matched.
    if (!caseFree && rules.spellingsOf != 0) {
        if (const OtherSpelling *spelling =
                findOtherSpelling(rules.spellingsOf, typed, rules.nameSet, rules.nameCase)) {
            TypedVerdict verdict {.right = true};
            if (spelling->age == SpellingAge::Older)
                verdict.olderName = spelling->name;
            return verdict;
        }
    }
    // Almost is only ever set on a wrong answer.
    return TypedVerdict {caseFree, false, !caseFree && oneSlipApart(typed, answer)};
}

} // namespace

std::string_view strayBlanksMessage(StrayBlanks where)
{
    switch (where) {
    case StrayBlanks::None:
        break;
    case StrayBlanks::AtStart:
        return "Your answer has a space at its start.";
    case StrayBlanks::AtEnd:
        return "Your answer has a space at its end.";
    case StrayBlanks::AtBothEnds:
        return "Your answer has a space at each end.";
    }
    return {};
}

std::optional<TypedVerdict> judgeTypedAnswer(
    std::string_view typed, std::string_view answer, TestType testType, const NameRules &rules)
{
    if (typed.empty())
        return std::nullopt;
    TypedVerdict verdict = judgeExactly(typed, answer, testType, rules);
    if (verdict.right)
        return verdict;
    std::string_view trimmed = typed;
    while (!trimmed.empty() && isBlank(trimmed.front()))
        trimmed.remove_prefix(1);
    // Start blanks are measured before the end is trimmed, so " Fe " sets both atStart and atEnd.
    const bool atStart = trimmed.size() < typed.size();
    const std::size_t beforeEnd = trimmed.size();
    while (!trimmed.empty() && isBlank(trimmed.back()))
        trimmed.remove_suffix(1);
    const bool atEnd = trimmed.size() < beforeEnd;
    // A text of blanks alone trims to empty and stays wrong with no note; the flags from the
    // untrimmed text are kept.
    if ((atStart || atEnd) && !trimmed.empty() && judgeExactly(trimmed, answer, testType, rules).right)
        verdict.strayBlanks = atStart && atEnd ? StrayBlanks::AtBothEnds
            : atStart                          ? StrayBlanks::AtStart
                                               : StrayBlanks::AtEnd;
    return verdict;
}

bool judgeChosenAnswer(std::string_view chosen, std::string_view answer)
{
    return chosen == answer;
}

int givenElement(const ElementTable &table, TestType testType, std::string_view given, int asked)
{
    if (given.empty())
        return 0;
    // Skipping `asked` keeps the right answer typed in the wrong case from counting as a mix-up;
    // the lowest matching atomic number wins.
    for (int index = 1; index <= ElementCount; ++index) {
        if (index != asked && equalsIgnoringAsciiCase(given, answerText(table[index], testType)))
            return index;
    }
    return 0;
}

int QuestionWeight(QuestionType questionType, TestType testType, bool tricky)
{
    switch (questionType) {
    case QuestionType::TextBox:
        // Typed names earn 5, typed symbols 4, drop-downs 3, tricky multichoice 2 and plain
        // multichoice 1.
        return testType == TestType::Names ? 5 : 4;
    case QuestionType::DropDown:
        return 3;
    case QuestionType::Multichoice:
        break;
    }
    return tricky ? 2 : 1;
}
