/*
 * Picks the element to ask next and builds the question around it, including the five boxes of a
 * multichoice question. askNext first calls checkSelection, because the draw loops end only for a
 * selection that passes it. It then draws an element uniformly or by mastery weights and remembers
 * it as the last element, so the next draw skips it. Finally it builds the question texts and, for
 * multichoice, fills the boxes. FillChoices places the answer first, then the learner's mix-ups
 * when wanted, then random distractors that tricky mode biases toward the key letter. The engine's
 * shared state is the last element, the current question and the KnowledgeUse set before each
 * question.
 */
#include "QuestionEngine.h"

#include "Mastery.h"
#include "RandomSource.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The tricky rule holds for the draws while the try counter is below this.
constexpr int TrickyDrawLimit = 20;

// Multichoice breaks out of the switch to the click wording, which also serves any value outside
// the three cases.
std::string_view instructionFormat(QuestionType questionType)
{
    switch (questionType) {
    case QuestionType::TextBox:
        return "Type in the %s of the element and Press Enter";
    case QuestionType::DropDown:
        return "Select the %s of the element";
    case QuestionType::Multichoice:
        break;
    }
    return "Click the %s of the element";
}

std::string_view askedWord(TestType testType)
{
    return testType == TestType::Names ? "name" : "symbol";
}

std::string instruction(QuestionType questionType, TestType testType)
{
    std::string text(instructionFormat(questionType));
    // Every format holds exactly one "%s", so find always succeeds here: "Select the symbol of the
    // element".
    text.replace(text.find("%s"), 2, askedWord(testType));
    return text;
}

// An empty text has no first letter, so an element whose shown text is empty gives no key and no
// candidate shares it.
std::optional<char> firstLetter(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    return text.front();
}

// The letter tricky distractors share with the asked element: the first
// letter of what is shown to the learner.
std::optional<char> keyLetter(const ElementRecord &asked, TestType testType)
{
    return firstLetter(shownText(asked, testType));
}

bool sharesKeyLetter(const ElementRecord &candidate, std::optional<char> key)
{
    // Compared against both the symbol and the name of the candidate, case-sensitively. For
    // example, in a symbols test on Iron the key is 'I', and Iodine qualifies through its symbol.
    return key && (firstLetter(candidate.Symbol) == key || firstLetter(candidate.Name) == key);
}

// How many different answer texts the selected elements have, leaving out
// one text when given. A selected element can be offered every such text but
// its own as a distractor.
int distinctSelectedTexts(
    const ElementTable &table, TestType testType, std::optional<std::string_view> leftOut = std::nullopt)
{
    // Equal texts are counted once after the sort and unique; five selected elements with two
    // sharing a symbol count 4. With no leftOut, every selected text counts.
    std::vector<std::string_view> texts;
    for (int index = 1; index <= ElementCount; ++index) {
        const std::string_view text = answerText(table[index], testType);
        if (table[index].Selected && text != leftOut)
            texts.push_back(text);
    }
    std::sort(texts.begin(), texts.end());
    return static_cast<int>(std::unique(texts.begin(), texts.end()) - texts.begin());
}

// The box that is the nth (from 0) of the boxes not filled yet.
int nthFreeBox(const std::array<bool, ChoiceCount> &filled, int nth)
{
    // The last box is returned without a test, which is right as long as nth is below the number
    // of free boxes. With boxes 0 and 2 filled and nth 1, box 1 uses up the count and box 3 is
    // returned.
    int box = 0;
    for (; box < ChoiceCount - 1; ++box) {
        if (!filled[box] && nth-- == 0)
            break;
    }
    return box;
}

} // namespace

std::string_view answerText(const ElementRecord &record, TestType testType)
{
    return testType == TestType::Names ? record.Name.view() : record.Symbol.view();
}

std::string_view shownText(const ElementRecord &record, TestType testType)
{
    return testType == TestType::Names ? record.Symbol.view() : record.Name.view();
}

Question setUpQuestion(const ElementRecord &element, TestType testType, QuestionType questionType)
{
    Question question;
    question.CurrentElement = element;
    question.instruction = instruction(questionType, testType);
    question.shownElement = std::string(shownText(element, testType));
    // For example, "Name of Fe" in a names test.
    question.prompt = (testType == TestType::Names ? "Name of " : "Symbol of ") + question.shownElement;
    question.CurrentAnswer = std::string(answerText(element, testType));
    return question;
}

int drawWeight(std::optional<double> mastery)
{
    // A missing mastery counts as 0 and gets the full 1000. Mastery 0.8 gives 50 + round(950 ×
    // 0.2) = 240. The clamp keeps the weight inside 50..1000 for any input.
    const double forgotten = 1 - std::clamp(mastery.value_or(0.0), 0.0, 1.0);
    return MinimumDrawWeight +
        static_cast<int>(std::lround((MaximumDrawWeight - MinimumDrawWeight) * forgotten));
}

QuestionEngine::QuestionEngine(RandomSource &random)
    : m_random(random)
{ }

SelectionProblem QuestionEngine::checkSelection(
    const ElementTable &table, TestType testType, QuestionType questionType)
{
    // The last element asked is never drawn again, so a single selected element would leave
    // nothing to ask after the first question.
    if (table.selectedCount() < 2)
        return SelectionProblem::TooFewElements;
    if (questionType != QuestionType::Multichoice)
        return SelectionProblem::None;
    // Only multichoice needs five different answer texts across the selection.
    return distinctSelectedTexts(table, testType) < ChoiceCount ? SelectionProblem::TooFewChoices
                                                                : SelectionProblem::None;
}

SelectionProblem QuestionEngine::askNext(
    const ElementTable &table, TestType testType, QuestionType questionType, bool tricky)
{
    const SelectionProblem problem = checkSelection(table, testType, questionType);
    if (problem != SelectionProblem::None)
        return problem;

    // The weighted draw needs both a mastery and the option; otherwise every eligible element is
    // equally likely.
    const int element = m_knowledge.mastery && m_knowledge.weightedDraw ? PickWeakElement(table, testType)
                                                                        : PickRandomElement(table);
    // Since the selection passed the check, at least one element other than the last is eligible,
    // so element is never 0 here and hasQuestion turns true.
    m_lastElement = static_cast<std::uint8_t>(element);
    m_question = setUpQuestion(table[element], testType, questionType);
    if (questionType == QuestionType::Multichoice)
        FillChoices(table, testType, tricky);
    return SelectionProblem::None;
}

bool QuestionEngine::isEligible(const ElementTable &table, int index) const
{
    // Indexes start at 1, so the initial m_lastElement of 0 excludes nothing before the first
    // question.
    return index != m_lastElement && table[index].Selected;
}

int QuestionEngine::PickRandomElement(const ElementTable &table)
{
    // Checks first that some element qualifies, because the rejection loop below would never end
    // otherwise.
    bool any = false;
    for (int index = 1; index <= ElementCount && !any; ++index)
        any = isEligible(table, index);
    if (!any)
        return 0;

    int drawn;
    do {
        // Redraws until an eligible index comes up, which leaves each eligible element equally
        // likely.
        drawn = m_random.uniform(1, ElementCount);
    } while (!isEligible(table, drawn));
    return drawn;
}

int QuestionEngine::PickWeakElement(const ElementTable &table, TestType testType)
{
    // Index 0 and every ineligible element keep weight 0, so the walk below passes over them.
    std::array<int, ElementCount + 1> weights {};
    int total = 0;
    for (int index = 1; index <= ElementCount; ++index) {
        if (isEligible(table, index)) {
            weights[index] = drawWeight(m_knowledge.mastery
                    ? m_knowledge.mastery->mastery(index, testType, m_knowledge.now)
                    : std::nullopt);
            total += weights[index];
        }
    }
    if (total == 0)
        return 0;

    // One draw over the summed weights, walked element by element.
    int drawn = m_random.uniform(1, total);
    int index = 0;
    while (drawn > 0)
        drawn -= weights[++index];
    return index;
}

bool QuestionEngine::isShown(std::string_view text, const std::array<bool, ChoiceCount> &filled) const
{
    for (int box = 0; box < ChoiceCount; ++box) {
        // Only filled boxes count, so the empty text of an unfilled box never matches.
        if (filled[box] && m_question.choices[box] == text)
            return true;
    }
    return false;
}

void QuestionEngine::placeMixUps(
    const ElementTable &table, TestType testType, std::array<bool, ChoiceCount> &filled)
{
    // Called only when a mastery is set. The mix-ups come from the history of the element just
    // asked.
    for (const MixUp &mixUp : m_knowledge.mastery->mixUps(m_lastElement)) {
        const int free = static_cast<int>(std::ranges::count(filled, false));
        if (free == 0)
            return;
        const std::string_view text = answerText(table[mixUp.element], testType);
        // Skips unselected elements and texts already in a box, which includes the answer itself.
        if (!table[mixUp.element].Selected || isShown(text, filled))
            continue;
        // Each in a box drawn at random among the free ones: a mix-up always
        // in the first free box would give itself away.
        const int box = nthFreeBox(filled, m_random.uniform(0, free - 1));
        m_question.choices[box] = std::string(text);
        filled[box] = true;
    }
}

bool QuestionEngine::FillChoices(const ElementTable &table, TestType testType, bool tricky)
{
    auto &choices = m_question.choices;
    // Cleared first, so a false return leaves every box empty.
    choices.fill({});
    // Four other distinct texts are needed besides the answer; without them the distractor loop
    // below could never fill every box.
    if (!ElementTable::isValidIndex(m_lastElement) ||
        distinctSelectedTexts(table, testType, m_question.CurrentAnswer) < ChoiceCount - 1)
        return false;

    // Filled boxes are tracked apart from their texts, so that an empty
    // answer text still counts as placed.
    std::array<bool, ChoiceCount> filled {};
    // The answer goes into a box drawn at random before any distractor is placed.
    const int answerBox = m_random.uniform(0, ChoiceCount - 1);
    choices[answerBox] = m_question.CurrentAnswer;
    filled[answerBox] = true;

    if (tricky && m_knowledge.mastery && m_knowledge.trickyFromMixUps)
        placeMixUps(table, testType, filled);

    const std::optional<char> key = keyLetter(m_question.CurrentElement, testType);
    // A slot advances only once it is filled, so a rejected duplicate makes the same slot draw
    // again.
    for (int slot = 0; slot < ChoiceCount;) {
        if (filled[slot]) {
            ++slot;
            continue;
        }
        int tries = 0;
        std::string_view candidate;
        for (;;) {
            // The asked element itself is never drawn, but another selected element may share its
            // answer text, which the check below rejects.
            const ElementRecord &drawn = table[PickRandomElement(table)];
            candidate = answerText(drawn, testType);
            // A draw not sharing the key letter is rejected only while tries is below 20, so the
            // 20th draw is taken whatever its letter. tries is declared inside the slot loop and
            // so starts at 0 again each time.
            const bool trickyReject = tricky && ++tries < TrickyDrawLimit && !sharesKeyLetter(drawn, key);
            if (!trickyReject && candidate != m_question.CurrentAnswer)
                break;
        }
        // A repeat of a filled box is thrown away and the slot starts over,
        // with a fresh count of tricky draws.
        if (!isShown(candidate, filled)) {
            choices[slot] = std::string(candidate);
            filled[slot] = true;
        }
    }
    return true;
}
