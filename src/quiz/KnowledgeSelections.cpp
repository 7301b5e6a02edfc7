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

namespace {

// Every element, the weakest first: those asked in this direction by their
// mastery at `now`, equal mastery to the lower atomic number, then the
// others by atomic number. Returns how many were asked.
std::size_t weakestFirst(const Mastery &mastery, TestType testType, std::int64_t now, std::vector<int> &order)
{
    std::vector<std::pair<double, int>> asked; // mastery, atomic number
    std::vector<int> neverAsked;
    for (int element = 1; element <= ElementCount; ++element) {
        if (const std::optional<double> known = mastery.mastery(element, testType, now))
            asked.emplace_back(*known, element);
        else
            neverAsked.push_back(element);
    }
    std::sort(asked.begin(), asked.end());
    order.clear();
    for (const auto &[known, element] : asked)
        order.push_back(element);
    order.insert(order.end(), neverAsked.begin(), neverAsked.end());
    return asked.size();
}

} // namespace

ElementSet weakest(const Mastery &mastery, TestType testType, std::int64_t now, int count)
{
    std::vector<int> order;
    const std::size_t asked = weakestFirst(mastery, testType, now, order);
    ElementSet set;
    for (std::size_t i = 0; i < std::min(asked, std::size_t(std::max(count, 0))); ++i)
        set.set(std::size_t(order[i]));
    return set;
}

ElementSet filledWithWeakest(
    const Mastery &mastery, ElementSet set, TestType testType, std::int64_t now, int count)
{
    std::vector<int> order;
    weakestFirst(mastery, testType, now, order);
    for (auto it = order.begin(); it != order.end() && static_cast<int>(set.count()) < count; ++it)
        set.set(std::size_t(*it));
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
