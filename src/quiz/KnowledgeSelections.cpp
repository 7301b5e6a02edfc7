#include "KnowledgeSelections.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr std::array BothDirections {TestType::Names, TestType::Symbols};

// The elements for which `chosen` holds of the stats in either direction.
ElementSet elementsWhere(const Mastery &mastery, const std::function<bool(const AnswerStats &)> &chosen)
{
    ElementSet set;
    for (int element = 1; element <= ElementCount; ++element) {
        for (const TestType testType : BothDirections) {
            if (chosen(mastery.stats(element, testType)))
                set.set(std::size_t(element));
        }
    }
    return set;
}

} // namespace

ElementSet missedSince(const Mastery &mastery, std::int64_t since)
{
    return elementsWhere(
        mastery, [since](const AnswerStats &stats) { return stats.lastWrong && *stats.lastWrong >= since; });
}

ElementSet weakest(const Mastery &mastery, TestType testType, std::int64_t now, int count)
{
    std::vector<std::pair<double, int>> asked; // mastery, atomic number
    for (int element = 1; element <= ElementCount; ++element) {
        if (const std::optional<double> known = mastery.mastery(element, testType, now))
            asked.emplace_back(*known, element);
    }
    const auto end = asked.begin() + std::clamp<std::ptrdiff_t>(count, 0, std::ssize(asked));
    std::partial_sort(asked.begin(), end, asked.end());
    ElementSet set;
    for (auto it = asked.begin(); it != end; ++it)
        set.set(std::size_t(it->second));
    return set;
}

ElementSet notPractisedFor(const Mastery &mastery, std::int64_t now, std::int64_t period)
{
    ElementSet answered = elementsWhere(mastery, [](const AnswerStats &stats) { return stats.total > 0; });
    // Subtracted in doubles, so that no moment of a damaged history overflows.
    const ElementSet recent = elementsWhere(mastery, [now, period](const AnswerStats &stats) {
        return stats.lastAnswer &&
            static_cast<double>(now) - static_cast<double>(*stats.lastAnswer) <= period;
    });
    return answered & ~recent;
}

ElementSet mixedUp(const Mastery &mastery, int limit)
{
    ElementSet set;
    for (const ConfusedPair &pair : mastery.confusedPairs()) {
        ElementSet grown = set;
        grown.set(std::size_t(pair.first)).set(std::size_t(pair.second));
        if (static_cast<int>(grown.count()) <= limit)
            set = grown;
    }
    return set;
}
