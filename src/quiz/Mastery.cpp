/*
 * The answer history is replayed oldest first through add. Each valid answer that is not a slip
 * feeds the memory-model trace and the counts for its element and direction, and each wrong answer
 * is also recorded in the mix-up table. Queries go through find, which treats an element never
 * asked in that direction as absent.
 */
#include "Mastery.h"

namespace {

bool isKnownTestType(TestType testType)
{
    return testType == TestType::Names || testType == TestType::Symbols;
}

bool isKnownQuestionType(QuestionType questionType)
{
    return questionType == QuestionType::TextBox || questionType == QuestionType::DropDown ||
        questionType == QuestionType::Multichoice;
}

} // namespace

Mastery::Mastery(const std::vector<AnswerRecord> &history)
{
    for (const AnswerRecord &answer : history)
        add(answer);
}

void Mastery::add(const AnswerRecord &answer)
{
    // These checks keep the element index into m_knowledge in range before it is used.
    if (!ElementTable::isValidIndex(answer.element) || !isKnownTestType(answer.testType) ||
        !isKnownQuestionType(answer.questionType))
        return;
    // Blanks around a right answer are a slip of the thumb, not a sign of
    // what the learner knows.
    if (answer.slip)
        return;
    Knowledge &knowledge = m_knowledge[static_cast<int>(answer.testType)][answer.element];
    MemoryModel::learn(knowledge.trace, answer);

    AnswerStats &stats = knowledge.stats;
    ++stats.total;
    stats.lastAnswer = answer.moment;
    if (answer.right) {
        ++stats.right;
        stats.lastRight = answer.moment;
    } else {
        stats.lastWrong = answer.moment;
        // A given element that is invalid or the same as the asked one is ignored there, so such a
        // wrong answer changes only the counts.
        m_mixUps.add(answer.element, answer.given);
    }
}

const Mastery::Knowledge *Mastery::find(int element, TestType testType) const
{
    if (!ElementTable::isValidIndex(element) || !isKnownTestType(testType))
        return nullptr;
    const Knowledge &knowledge = m_knowledge[static_cast<int>(testType)][element];
    // A zero total marks a direction never asked, since skipped answers never raise it.
    return knowledge.stats.total > 0 ? &knowledge : nullptr;
}

std::optional<double> Mastery::mastery(int element, TestType testType, std::int64_t now) const
{
    const Knowledge *knowledge = find(element, testType);
    if (!knowledge)
        return std::nullopt;
    return MemoryModel::recall(knowledge->trace, now);
}

const AnswerStats &Mastery::stats(int element, TestType testType) const
{
    // One shared all-zero record answers every unasked query, so the returned reference stays
    // valid.
    static const AnswerStats never;
    const Knowledge *knowledge = find(element, testType);
    return knowledge ? knowledge->stats : never;
}
