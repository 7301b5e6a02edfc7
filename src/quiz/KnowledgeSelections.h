#pragma once

#include "ElementGroups.h"
#include "Mastery.h"

#include <cstdint>

// Selections made from what the learner knows, for the groups list. Moments
// are ms since 1970 UTC.

inline constexpr std::int64_t WeekMs = 7 * 86'400'000LL;
inline constexpr int WeakestCount = 10;
inline constexpr int MixedUpLimit = 10;

// "Missed this practice": the elements answered wrong, in either direction,
// at or after `since`.
ElementSet missedSince(const Mastery &mastery, std::int64_t since);

// "Weakest 10": the `count` elements asked before in this direction whose
// mastery at `now` is lowest; equal mastery goes to the lower atomic number.
ElementSet weakest(const Mastery &mastery, TestType testType, std::int64_t now, int count = WeakestCount);

// "Not practised for a week": the elements answered before, in either
// direction, but not in the `period` before `now`. Elements never asked are
// left out: they wait for the learner to select them, not to practise again.
ElementSet notPractisedFor(const Mastery &mastery, std::int64_t now, std::int64_t period = WeekMs);

// "Mix-ups": the elements of the most often confused pairs, each together
// with its partner, at most `limit` of them. A pair that would not fit whole
// is passed over for a later one that does.
ElementSet mixedUp(const Mastery &mastery, int limit = MixedUpLimit);

// The set grown to at least `count` elements with the next weakest others:
// first those asked before in this direction, as `weakest` orders them, then
// those never asked in it, lowest atomic number first. A set of `count` or
// more is returned as it is.
ElementSet filledWithWeakest(
    const Mastery &mastery, ElementSet set, TestType testType, std::int64_t now, int count);
