#pragma once

#include "AnswerRecord.h"
#include "ElementTable.h"
#include "MemoryModel.h"
#include "MixUpTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The counts behind "12 of 15 right, last 2 days ago". Moments are ms since
// 1970 UTC.
struct AnswerStats
{
    int right = 0;
    int total = 0;
    std::optional<std::int64_t> lastAnswer;
    std::optional<std::int64_t> lastRight;
    std::optional<std::int64_t> lastWrong;

    friend bool operator==(const AnswerStats &, const AnswerStats &) = default;
};

// What the learner knows, gathered in one pass over the answer history:
// for each element and direction (TestType::Names asks the name from the
// symbol, TestType::Symbols the symbol from the name) the memory model's
// trace and the counts, and which elements were given in place of which.
class Mastery
{
public:
    Mastery() = default;
    // `history` oldest first.
    explicit Mastery(const std::vector<AnswerRecord> &history);

    // Takes one more answer, newer than those taken before; usable as the
    // history reader's callback. An answer naming no element, test type or
    // question type is skipped, and so is a slip (AnswerRecord::slip).
    void add(const AnswerRecord &answer);

    // The chance, 0..1, that the learner answers `element` right at `now`
    // (ms since 1970 UTC); none when it was never asked in this direction or
    // is no atomic number. See MemoryModel.h.
    std::optional<double> mastery(int element, TestType testType, std::int64_t now) const;
    // All zero for an element never asked in this direction or no atomic number.
    const AnswerStats &stats(int element, TestType testType) const;

    // The elements given in place of `element` in either direction, most
    // often first.
    std::vector<MixUp> mixUps(int element) const { return m_mixUps.given(element); }
    // The pairs of elements confused either way round, most often first.
    std::vector<ConfusedPair> confusedPairs() const { return m_mixUps.pairs(); }

private:
    struct Knowledge
    {
        MemoryModel::Trace trace;
        AnswerStats stats;
    };

    const Knowledge *find(int element, TestType testType) const;

    // [direction][atomic number]; index 0 stays unused.
    std::array<std::array<Knowledge, ElementCount + 1>, 2> m_knowledge {};
    MixUpTable m_mixUps;
};
