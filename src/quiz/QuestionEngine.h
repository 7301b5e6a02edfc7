#pragma once

#include "ElementTable.h"
#include "QuizTypes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class Mastery;
class RandomSource;

// Why a question cannot be asked from the current selection.
enum class SelectionProblem {
    None,
    // Fewer than two selected elements: a question may never repeat the last one.
    TooFewElements,
    // Some selected element has fewer than four other answer texts to offer
    // beside its own (fewer than five selected, or names or symbols made equal).
    TooFewChoices,
};

// Everything one question shows and expects.
struct Question
{
    ElementRecord CurrentElement;
    std::string instruction; // the instruction line
    std::string shownElement; // the element shown to the learner
    std::string prompt; // what is asked, in a few words: "Symbol of Iron"
    std::string CurrentAnswer;
    std::array<std::string, ChoiceCount> choices; // multichoice questions only
};

// The answer a test type asks for, and the text it shows instead.
std::string_view answerText(const ElementRecord &record, TestType testType);
std::string_view shownText(const ElementRecord &record, TestType testType);

// Instruction line, shown element and answer of one question, without choices.
Question setUpQuestion(const ElementRecord &element, TestType testType, QuestionType questionType);

// What the draws may take from the learner's history. With both options off,
// or no mastery, the draws are exactly those of a drill without history.
struct KnowledgeUse
{
    const Mastery *mastery = nullptr; // not owned
    std::int64_t now = 0; // when the question is asked, ms since 1970 UTC
    // The element asked is drawn with weights from its mastery.
    bool weightedDraw = false;
    // With tricky, the wrong choices come first from what this learner gave
    // in place of the element asked.
    bool trickyFromMixUps = false;
};

// An element's weight in the weighted draw: from MinimumDrawWeight for one
// surely known to MaximumDrawWeight for one never asked or surely forgotten,
// so that every selected element keeps a chance.
inline constexpr int MinimumDrawWeight = 50;
inline constexpr int MaximumDrawWeight = 1000;
int drawWeight(std::optional<double> mastery);

// Picks the elements to ask and builds the multiple choices. Holds the state
// one run of the drill keeps between questions.
class QuestionEngine
{
public:
    explicit QuestionEngine(RandomSource &random);

    // Whether a question of this kind can be asked from the selection at all.
    // Every draw loop below ends only for a selection that passes this check.
    static SelectionProblem checkSelection(
        const ElementTable &table, TestType testType, QuestionType questionType);

    // Asks the next question. When the selection cannot serve, nothing is
    // drawn, the previous question stays and the problem is returned.
    SelectionProblem askNext(
        const ElementTable &table, TestType testType, QuestionType questionType, bool tricky);

    // Set before each question, with the moment it is asked.
    void useKnowledge(const KnowledgeUse &use) { m_knowledge = use; }

    // A selected element other than the last one asked, each equally likely;
    // 0 when there is none.
    int PickRandomElement(const ElementTable &table);
    // A selected element other than the last one asked, each as likely as
    // its drawWeight in this direction says (without a mastery in
    // useKnowledge, all as never asked); 0 when there is none.
    int PickWeakElement(const ElementTable &table, TestType testType);

    // The five boxes: the current answer in a random box, four distinct
    // distractors in the others. With tricky, each distractor is first looked
    // for among elements sharing the key letter, 19 draws at the most; with
    // trickyFromMixUps, the elements this learner gave in place of the
    // current one (selected, with a text not shown yet) come first, most
    // often given first, each in a free box drawn at random.
    // Returns false, and leaves the boxes empty, when the selection has too
    // few distinct texts for the current element.
    bool FillChoices(const ElementTable &table, TestType testType, bool tricky);

    int LastElement() const { return m_lastElement; }
    bool hasQuestion() const { return m_lastElement != 0; }
    const Question &current() const { return m_question; }

private:
    bool isEligible(const ElementTable &table, int index) const;
    void placeMixUps(const ElementTable &table, TestType testType, std::array<bool, ChoiceCount> &filled);
    bool isShown(std::string_view text, const std::array<bool, ChoiceCount> &filled) const;

    RandomSource &m_random;
    KnowledgeUse m_knowledge;
    std::uint8_t m_lastElement = 0;
    Question m_question;
};
