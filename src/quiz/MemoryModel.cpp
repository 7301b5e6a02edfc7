#include "MemoryModel.h"

#include <algorithm>
#include <cmath>

namespace MemoryModel {

double answerWeight(QuestionType questionType, bool tricky)
{
    switch (questionType) {
    case QuestionType::TextBox:
        return TextBoxWeight;
    case QuestionType::DropDown:
        return DropDownWeight;
    case QuestionType::Multichoice:
        break;
    }
    return tricky ? TrickyMultichoiceWeight : MultichoiceWeight;
}

double recall(const Trace &trace, std::int64_t now)
{
    // In doubles: moments read from a damaged file may be far apart enough
    // to overflow a difference of integers.
    const double elapsed = std::max(static_cast<double>(now) - static_cast<double>(trace.anchor), 0.0);
    return trace.recallAtAnchor * std::exp2(-elapsed / trace.halfLifeMs);
}

void learn(Trace &trace, const AnswerRecord &answer)
{
    const std::int64_t moment = std::max(answer.moment, trace.anchor);
    const double before = recall(trace, moment);
    if (answer.right) {
        const double growth = 1 + Growth * answerWeight(answer.questionType, answer.tricky) * (1 - before);
        trace.halfLifeMs = std::min(trace.halfLifeMs * growth, LongestHalfLifeMs);
        trace.recallAtAnchor = 1;
    } else {
        // Decay since the last right answer has already lowered `before`;
        // the wrong answer takes away a share of what was left.
        trace.halfLifeMs = std::max(trace.halfLifeMs * WrongHalfLifeFactor, ShortestHalfLifeMs);
        trace.recallAtAnchor = before * WrongRecallFactor;
    }
    trace.anchor = moment;
}

} // namespace MemoryModel
