#include "Judging.h"

#include "ElementTable.h"
#include "OtherSpellings.h"
#include "QuestionEngine.h"
#include "TextCompare.h"

std::optional<TypedVerdict> judgeTypedAnswer(
    std::string_view typed, std::string_view answer, TestType testType, int spellingsOf, NameCase nameCase)
{
    if (typed.empty())
        return std::nullopt;
    if (testType == TestType::Names) {
        const bool caseFree = nameCase == NameCase::AllLetters ? equalsIgnoringLetterCase(typed, answer)
                                                               : equalsIgnoringAsciiCase(typed, answer);
        if (!caseFree && spellingsOf != 0 && isOtherSpelling(spellingsOf, typed))
            return TypedVerdict {.right = true};
        return TypedVerdict {caseFree, false, !caseFree && oneSlipApart(typed, answer)};
    }
    const bool exact = typed == answer;
    return TypedVerdict {exact, equalsIgnoringAsciiCase(typed, answer) && !exact};
}

bool judgeChosenAnswer(std::string_view chosen, std::string_view answer)
{
    return chosen == answer;
}

int givenElement(const ElementTable &table, TestType testType, std::string_view given, int asked)
{
    if (given.empty())
        return 0;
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
        return testType == TestType::Names ? 5 : 4;
    case QuestionType::DropDown:
        return 3;
    case QuestionType::Multichoice:
        break;
    }
    return tricky ? 2 : 1;
}
