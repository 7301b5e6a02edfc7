#pragma once

#include "ElementTable.h"

#include <array>
#include <cstdint>
#include <vector>

// An element the learner gave in place of another, and how often.
struct MixUp
{
    int element = 0;
    int count = 0;

    friend bool operator==(const MixUp &, const MixUp &) = default;
};

// Two elements confused with each other, either way round; first < second.
struct ConfusedPair
{
    int first = 0;
    int second = 0;
    int count = 0; // first given for second plus second given for first

    friend bool operator==(const ConfusedPair &, const ConfusedPair &) = default;
};

// Counts which element the learner gave in place of which.
class MixUpTable
{
public:
    // Counts `given` offered in place of `asked`; a pair with an atomic
    // number out of 1..118, or an element given for itself, is not counted.
    void add(int asked, int given);

    // What was given in place of `asked`, most often first, ties by atomic
    // number; empty for an invalid atomic number.
    std::vector<MixUp> given(int asked) const;
    // Every pair confused at least once, most often first, ties by first
    // then second atomic number.
    std::vector<ConfusedPair> pairs() const;

private:
    // [asked][given]; row and column 0 stay unused.
    std::array<std::array<std::int32_t, ElementCount + 1>, ElementCount + 1> m_counts {};
};
