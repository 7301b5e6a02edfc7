#pragma once

#include <span>

// Where the chart's value axes (percentage and score) put their ticks. An
// axis (QValueAxis) spaces its ticks evenly from its low end to its high end
// and labels them as whole numbers, so its step must be whole for the labels
// to be exact and all different.
struct ValueTicks
{
    double low = 0;
    double high = 0;
    int count = 2;

    friend bool operator==(const ValueTicks &, const ValueTicks &) = default;
};

// How many ticks a percentage axis from 0 to 100 may have: its steps are
// 100, 50, 25, 20 or 10.
inline constexpr int PercentTickCounts[] = {2, 3, 5, 6, 11};

// The most ticks from PercentTickCounts that stand at least `spacing` apart
// on an axis `length` long; 2 when none do.
int percentTickCount(double length, double spacing);

// `count` ticks a whole, round step apart (1, 2, 2.5 from 25 on, or 5 times a
// power of ten), the smallest that spans `lowest` to `highest`, starting at a
// multiple of the step and placed so that the values lie in the middle of the
// axis as nearly as whole steps allow: a single value on the middle tick of
// an odd count. Two ticks are the values' whole ends.
ValueTicks chooseValueTicks(double lowest, double highest, int count);
