/*
 * Checks the answer-judging rules. judgeTypedAnswer returns an optional verdict carrying right,
 * almost, explainSymbolCase, olderName and strayBlanks; judgeChosenAnswer gives a plain exact
 * match; QuestionWeight scores a question by how it is answered; givenElement finds the other
 * element whose answer was typed. By default names fold only A to Z and symbols compare exactly,
 * while NameRules can fold every letter, accept the other spellings of one element named by its
 * atomic number, and pick a language.
 */
#include "Judging.h"

#include "ElementTable.h"

#include <gtest/gtest.h>

namespace {

// One row of the parameterised test; PrintTo makes gtest show the row's name instead of dumping
// its bytes.
struct TypedCase
{
    const char *name;
    TestType testType;
    const char *typed;
    const char *answer;
    bool right;
    bool explainSymbolCase;
    friend void PrintTo(const TypedCase &c, std::ostream *os) { *os << c.name; }
};

class TypedAnswer : public testing::TestWithParam<TypedCase>
{
};

TEST_P(TypedAnswer, FollowsTheCaseRuleOfItsTestType)
{
    const TypedCase &c = GetParam();
    // No rules are passed, so the default ASCII-only folding for names applies.
    const auto verdict = judgeTypedAnswer(c.typed, c.answer, c.testType);
    ASSERT_TRUE(verdict.has_value());
    EXPECT_EQ(verdict->right, c.right);
    EXPECT_EQ(verdict->explainSymbolCase, c.explainSymbolCase);
}

// The lambda turns each row's name into the test's suffix, so names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TypedAnswer,
    testing::Values(TypedCase {"NameExact", TestType::Names, "Iron", "Iron", true, false},
        TypedCase {"NameLowerCase", TestType::Names, "iron", "Iron", true, false},
        TypedCase {"NameUpperCase", TestType::Names, "IRON", "Iron", true, false},
        TypedCase {"NameTrailingBlank", TestType::Names, "Iron ", "Iron", false, false},
        TypedCase {"NameLeadingBlank", TestType::Names, " Iron", "Iron", false, false},
        TypedCase {"NameWrong", TestType::Names, "Iridium", "Iron", false, false},
        // Only A to Z fold: an accented capital is not the same letter.
        TypedCase {"NameNonAsciiStaysExact", TestType::Names, "\xC9tain", "\xE9tain", false, false},
        TypedCase {"SymbolExact", TestType::Symbols, "Fe", "Fe", true, false},
        TypedCase {"SymbolLowerCase", TestType::Symbols, "fe", "Fe", false, true},
        TypedCase {"SymbolUpperCase", TestType::Symbols, "FE", "Fe", false, true},
        TypedCase {"SymbolTrailingBlank", TestType::Symbols, "Fe ", "Fe", false, false},
        TypedCase {"SymbolWrong", TestType::Symbols, "F", "Fe", false, false}),
    [](const auto &info) { return std::string(info.param.name); });

// In a language whose capitals carry accents every letter folds; the accent
// itself still counts.
TEST(TypedAnswer, NamesInAnotherLanguageFoldEveryLetter)
{
    struct Case
    {
        std::string_view typed, answer;
        bool right;
    };
    // Hex escapes swallow every hex digit that follows, so a byte followed by "e" is written as
    // two adjacent literals. The first pairs each match an accented capital with its small form,
    // while an accented and an unaccented letter stay different. Folding maps one byte to one
    // byte, so the seven-letter "STRASSE" cannot match a six-byte answer.
    for (const Case &c : {Case {"\xE9tain", "\xC9tain", true}, Case {"\xC9TAIN", "\xC9tain", true},
             Case {"Etain", "\xC9tain", false}, Case {"\xF3smio", "\xD3smio", true},
             Case {"\x9A"
                   "elezo",
                 "\x8A"
                 "elezo",
                 true},
             Case {"\xFF", "\x9F", true}, Case {"\xF7", "\xD7", false},
             Case {"STRASSE",
                 "Stra\xDF"
                 "e",
                 false},
             Case {"eisen", "Eisen", true}, Case {"eisen ", "Eisen", false}}) {
        EXPECT_EQ(
            judgeTypedAnswer(c.typed, c.answer, TestType::Names, {.nameCase = NameCase::AllLetters})->right,
            c.right)
            << c.typed << " for " << c.answer;
    }
    EXPECT_FALSE(judgeTypedAnswer("fe", "Fe", TestType::Symbols, {.nameCase = NameCase::AllLetters})->right)
        << "symbols stay exact";
}

// A wrong typed name one slip of a letter from the answer is still wrong,
// and said to be almost right.
TEST(TypedAnswer, NameOneSlipAwayIsAlmostRight)
{
    // Almost means one letter left out, added, changed, or two neighbours swapped, ignoring case;
    // an added blank or hyphen, though only one character, does not count, and neither do right
    // answers or symbols.
    const struct
    {
        const char *typed;
        TestType testType;
        bool almost;
    } cases[] = {
        {"Potasium", TestType::Names, true}, // a letter left out
        {"Potasssium", TestType::Names, true}, // one added
        {"Potassiun", TestType::Names, true}, // one changed
        {"Potsasium", TestType::Names, true}, // two neighbours swapped
        {"pOTASIUM", TestType::Names, true}, // case does not count
        {"Potassium ", TestType::Names, false}, // a blank is no letter
        {"Potas-sium", TestType::Names, false}, {"Potasum", TestType::Names, false}, // two left out
        {"Ptoassuim", TestType::Names, false}, // two swaps
        {"Pottasiun", TestType::Names, false}, {"Sodium", TestType::Names, false},
        {"Potassium", TestType::Names, false}, // right is not almost
        {"POTASSIUM", TestType::Names, false}, {"Kk", TestType::Symbols, false}, // only names
    };
    for (const auto &c : cases) {
        // Symbol rows are judged against "K", so "Kk" is one letter away yet still not almost.
        const std::string_view answer = c.testType == TestType::Names ? "Potassium" : "K";
        const auto verdict = judgeTypedAnswer(c.typed, answer, c.testType);
        ASSERT_TRUE(verdict.has_value());
        EXPECT_EQ(verdict->almost, c.almost) << c.typed;
        // Almost and right are never both set.
        EXPECT_TRUE(!verdict->almost || !verdict->right) << c.typed;
    }
}

TEST(TypedAnswer, OtherSpellingsAreRightOnlyWhenAsked)
{
    // Without rules the other spelling is one letter short of the answer, so it is only almost.
    EXPECT_FALSE(judgeTypedAnswer("Aluminum", "Aluminium", TestType::Names)->right);
    EXPECT_TRUE(judgeTypedAnswer("Aluminum", "Aluminium", TestType::Names)->almost);
    // With spellingsOf set to 13 the spelling is accepted whatever its case and is then no longer
    // almost.
    const auto accepted = judgeTypedAnswer("aluminum", "Aluminium", TestType::Names, {.spellingsOf = 13});
    EXPECT_TRUE(accepted->right);
    EXPECT_FALSE(accepted->almost);
    // The accepted spellings belong to the element named, here 26, so another element's spelling
    // is still wrong.
    EXPECT_FALSE(judgeTypedAnswer("Aluminum", "Iron", TestType::Names, {.spellingsOf = 26})->right)
        << "another element's";
    EXPECT_TRUE(judgeTypedAnswer("Al", "Al", TestType::Symbols, {.spellingsOf = 13})->right)
        << "symbols as before";
}

// Accepted older names are told apart, so the learner can hear the name in
// use; so are the names of a language's other sources, which are no older.
TEST(TypedAnswer, OlderNamesAreRightAndSaidToBeOlder)
{
    // olderName is "" for an answer that is right in an accepted spelling that is not older, and
    // nullptr for one that is wrong; the loop compares nullptr as "". The name reported keeps its
    // own capitals even when it was typed in another case. The three-field rules are nameCase,
    // spellingsOf and language in that order: "fr" and "de" accept the international name for 117
    // without calling it older, "sv" does not, and an older name is not accepted under "fr".
    const struct
    {
        const char *typed;
        const char *answer;
        NameRules rules;
        const char *olderName; // nullptr: not right
    } cases[] = {
        {"Ununpentium", "Moscovium", {.spellingsOf = 115}, "Ununpentium"},
        {"ununpentium", "Moscovium", {.spellingsOf = 115}, "Ununpentium"},
        {"TANTALIUM", "Tantalum", {.spellingsOf = 73}, "Tantalium"},
        {"Aluminum", "Aluminium", {.spellingsOf = 13}, ""},
        {"Ununpentium", "Moscovium", {}, nullptr},
        {"Tennessine", "Tennesse", {NameCase::AllLetters, 117, "fr"}, ""},
        {"tennessine", "Tenness", {NameCase::AllLetters, 117, "de"}, ""},
        {"Tennessine", "Tennessin", {NameCase::AllLetters, 117, "sv"}, nullptr},
        {"Ununseptium", "Tennesse", {NameCase::AllLetters, 117, "fr"}, nullptr},
    };
    for (const auto &c : cases) {
        const auto verdict = judgeTypedAnswer(c.typed, c.answer, TestType::Names, c.rules);
        EXPECT_EQ(verdict->right, c.olderName != nullptr) << c.typed;
        EXPECT_EQ(verdict->olderName, c.olderName ? c.olderName : "") << c.typed;
    }
}

// Blanks around an answer that is right without them keep it wrong, as the
// answer was typed, and mark it as a slip; blanks around a wrong answer are
// not worth a word.
TEST(TypedAnswer, BlanksAroundARightAnswerAreASlip)
{
    // Tabs and a no-break space count as blanks at the ends. A symbol in the wrong case with a
    // blank is wrong without the blank too, so it reports None, and no row here asks for the
    // symbol-case note. A text of blanks only also reports None.
    const struct
    {
        const char *typed;
        const char *answer;
        TestType testType;
        StrayBlanks blanks;
    } cases[] = {
        {"Silver ", "Silver", TestType::Names, StrayBlanks::AtEnd},
        {" Hydrogen", "Hydrogen", TestType::Names, StrayBlanks::AtStart},
        {"  hydrogen  ", "Hydrogen", TestType::Names, StrayBlanks::AtBothEnds},
        {"Hydrogen\t", "Hydrogen", TestType::Names, StrayBlanks::AtEnd},
        {"\xA0Hydrogen", "Hydrogen", TestType::Names, StrayBlanks::AtStart}, // a no-break space
        {"H ", "H", TestType::Symbols, StrayBlanks::AtEnd},
        {"h ", "H", TestType::Symbols, StrayBlanks::None}, // wrong without the blank too
        {"Hydrogem ", "Hydrogen", TestType::Names, StrayBlanks::None},
        {"Hydro gen", "Hydrogen", TestType::Names, StrayBlanks::None}, // inside is no stray blank
        {" ", "Hydrogen", TestType::Names, StrayBlanks::None},
    };
    for (const auto &c : cases) {
        const auto verdict = judgeTypedAnswer(c.typed, c.answer, c.testType);
        ASSERT_TRUE(verdict.has_value()) << c.typed;
        EXPECT_FALSE(verdict->right) << c.typed;
        EXPECT_EQ(verdict->strayBlanks, c.blanks) << c.typed;
        EXPECT_FALSE(verdict->explainSymbolCase) << c.typed;
    }
    // The blank is still reported when the trimmed text is right only as an accepted spelling.
    const auto spelling = judgeTypedAnswer("Aluminum ", "Aluminium", TestType::Names, {.spellingsOf = 13});
    EXPECT_EQ(spelling->strayBlanks, StrayBlanks::AtEnd) << "right in another spelling but for the blank";
    EXPECT_EQ(strayBlanksMessage(StrayBlanks::AtEnd), "Your answer has a space at its end.");
    EXPECT_EQ(strayBlanksMessage(StrayBlanks::AtStart), "Your answer has a space at its start.");
    EXPECT_EQ(strayBlanksMessage(StrayBlanks::AtBothEnds), "Your answer has a space at each end.");
}

TEST(TypedAnswer, EmptyTextIsNoAnswer)
{
    // Empty text yields no verdict at all, so callers must check has_value() before reading it, as
    // the other tests do with ->.
    EXPECT_FALSE(judgeTypedAnswer("", "Iron", TestType::Names).has_value());
    EXPECT_FALSE(judgeTypedAnswer("", "Fe", TestType::Symbols).has_value());
}

TEST(ChosenAnswer, MustMatchExactly)
{
    // Chosen answers are neither trimmed nor case-folded.
    EXPECT_TRUE(judgeChosenAnswer("Iron", "Iron"));
    EXPECT_FALSE(judgeChosenAnswer("iron", "Iron"));
    EXPECT_FALSE(judgeChosenAnswer("Fe ", "Fe"));
}

struct WeightCase
{
    const char *name;
    QuestionType questionType;
    TestType testType;
    bool tricky;
    int weight;
    friend void PrintTo(const WeightCase &c, std::ostream *os) { *os << c.name; }
};

class Weight : public testing::TestWithParam<WeightCase>
{
};

TEST_P(Weight, DependsOnHowTheQuestionIsAnswered)
{
    const WeightCase &c = GetParam();
    EXPECT_EQ(QuestionWeight(c.questionType, c.testType, c.tricky), c.weight);
}

// Typed names score 5 and typed symbols 4, drop-downs 3, multiple choice 2 if tricky and 1 if not;
// tricky changes the weight only for multiple choice.
INSTANTIATE_TEST_SUITE_P(Table, Weight,
    testing::Values(WeightCase {"TextBoxNames", QuestionType::TextBox, TestType::Names, false, 5},
        WeightCase {"TextBoxNamesTrickyIgnored", QuestionType::TextBox, TestType::Names, true, 5},
        WeightCase {"TextBoxSymbols", QuestionType::TextBox, TestType::Symbols, false, 4},
        WeightCase {"DropDownNames", QuestionType::DropDown, TestType::Names, true, 3},
        WeightCase {"DropDownSymbols", QuestionType::DropDown, TestType::Symbols, false, 3},
        WeightCase {"MultichoiceTricky", QuestionType::Multichoice, TestType::Symbols, true, 2},
        WeightCase {"MultichoicePlain", QuestionType::Multichoice, TestType::Names, false, 1}),
    [](const auto &info) { return std::string(info.param.name); });

// Asked iron's symbol (26), or its name.
TEST(GivenElement, IsTheOtherElementWhoseAnswerWasGiven)
{
    // The element asked is 26, the last argument in every call below.
    ElementTable table;
    table.InitElementTable();
    // The result is the other element's atomic number, or 0 when the text is the asked element's
    // answer, matches nothing, is empty or is the wrong kind of answer for the test. Matching
    // ignores case for symbols and names alike but trims nothing.
    const struct
    {
        TestType testType;
        const char *given;
        int element;
    } cases[] = {
        {TestType::Symbols, "F", 9},
        {TestType::Symbols, "co", 27}, // a symbol's case is a slip, not another element
        {TestType::Symbols, "Fe", 0}, // the element asked
        {TestType::Symbols, "Iron", 0}, // a name in a symbols test
        {TestType::Symbols, "Xx", 0},
        {TestType::Symbols, "", 0},
        {TestType::Names, "COBALT", 27},
        {TestType::Names, "Cobalt ", 0}, // nothing is trimmed, as in judging
        {TestType::Names, "Co", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(givenElement(table, c.testType, c.given, 26), c.element) << c.given;
}

} // namespace
