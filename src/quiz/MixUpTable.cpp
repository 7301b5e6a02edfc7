/*
 * Counts are kept in a square table indexed by asked element, then given element. given reads one
 * row, and pairs adds up both cells of each unordered pair.
 */
#include "MixUpTable.h"

#include <algorithm>

void MixUpTable::add(int asked, int given)
{
    if (ElementTable::isValidIndex(asked) && ElementTable::isValidIndex(given) && asked != given)
        ++m_counts[asked][given];
}

std::vector<MixUp> MixUpTable::given(int asked) const
{
    std::vector<MixUp> mixUps;
    if (!ElementTable::isValidIndex(asked))
        return mixUps;
    for (int given = 1; given <= ElementCount; ++given) {
        if (m_counts[asked][given] > 0)
            mixUps.push_back({given, m_counts[asked][given]});
    }
    // Stable: equal counts keep the ascending atomic numbers they were found in.
    std::stable_sort(
        mixUps.begin(), mixUps.end(), [](const MixUp &a, const MixUp &b) { return a.count > b.count; });
    return mixUps;
}

std::vector<ConfusedPair> MixUpTable::pairs() const
{
    std::vector<ConfusedPair> pairs;
    for (int first = 1; first <= ElementCount; ++first) {
        for (int second = first + 1; second <= ElementCount; ++second) {
            // With counts[11][19] at 3 and counts[19][11] at 1, the pair {11, 19} gets a count of
            // 4.
            const int count = m_counts[first][second] + m_counts[second][first];
            if (count > 0)
                pairs.push_back({first, second, count});
        }
    }
    // Stable sorting keeps the loop's first-then-second order among equal counts.
    std::stable_sort(pairs.begin(), pairs.end(),
        [](const ConfusedPair &a, const ConfusedPair &b) { return a.count > b.count; });
    return pairs;
}
