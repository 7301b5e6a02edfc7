/*
 * Checks chooseValueTicks and percentTickCount, which pick a value axis's lowest and highest tick
 * and how many ticks it has. Listed ranges are compared with exact results. A sweep over many
 * ranges checks that the ticks span the values with a whole step of at least one, so that
 * whole-number labels never repeat.
 */
#include "ValueAxisTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct ValueCase
{
    const char *name;
    double lowest;
    double highest;
    int count;
    // The expected low and high ticks and their count, compared whole with EXPECT_EQ.
    ValueTicks ticks;
    friend void PrintTo(const ValueCase &c, std::ostream *os) { *os << c.name; }
};

class ValueAxis : public testing::TestWithParam<ValueCase>
{
};

TEST_P(ValueAxis, TakesWholeRoundStepsAroundTheValues)
{
    const ValueCase &c = GetParam();
    EXPECT_EQ(chooseValueTicks(c.lowest, c.highest, c.count), c.ticks);
}

// Traced: 0 to 130 on 5 ticks widens to 0 to 200, a step of 50. 500 to 759 gives 500 to 900 by
// 100. -37 to 12 gives -40 to 40 by 20. A single value of 900 on 3 ticks spreads to 899, 900 and
// 901.
INSTANTIATE_TEST_SUITE_P(Ranges, ValueAxis,
    testing::Values(ValueCase {"OneScore", 2508, 2508, 5, {2506, 2510, 5}},
        ValueCase {"EqualScoresOnThreeTicks", 900, 900, 3, {899, 901, 3}},
        ValueCase {"ScoresTwoApart", 2507, 2509, 5, {2506, 2510, 5}},
        ValueCase {"MeanScores", 2507.4, 2508.6, 5, {2506, 2510, 5}},
        ValueCase {"Percentages", 0, 100, 5, {0, 100, 5}},
        ValueCase {"PercentagesInTens", 0, 100, 11, {0, 100, 11}},
        ValueCase {"ADamagedPercentage", 0, 130, 5, {0, 200, 5}},
        ValueCase {"ScoresOfAMonth", 500, 759, 5, {500, 900, 5}},
        ValueCase {"NegativeScores", -37, 12, 5, {-40, 40, 5}},
        ValueCase {"LargeScores", 1'234'567, 7'654'321, 6, {0, 10'000'000, 6}}),
    [](const auto &info) { return std::string(info.param.name); });

// However the values lie, each tick's label (a whole number) is its own.
TEST(ValueAxisTicks, LabelsAreWholeAndDiffer)
{
    // The lowest values step by 377.3, so they are rarely whole; the widths include zero and ones
    // under a single unit.
    for (const int count : PercentTickCounts) {
        for (double lowest = -3000; lowest < 3000; lowest += 377.3) {
            for (const double width : {0.0, 0.4, 1.0, 2.0, 3.0, 17.0, 999.0, 123456.0}) {
                const ValueTicks ticks = chooseValueTicks(lowest, lowest + width, count);
                SCOPED_TRACE(
                    std::to_string(lowest) + " + " + std::to_string(width) + ", " + std::to_string(count));
                EXPECT_EQ(ticks.count, count);
                EXPECT_LE(ticks.low, lowest);
                EXPECT_GE(ticks.high, lowest + width);
                // A whole step of at least one from a whole lowest tick makes every tick whole and
                // distinct.
                const double step = (ticks.high - ticks.low) / (count - 1);
                EXPECT_GE(step, 1);
                EXPECT_EQ(step, std::floor(step));
                EXPECT_EQ(ticks.low, std::floor(ticks.low));
            }
        }
    }
}

struct HeightCase
{
    double length;
    int count;
};

TEST(ValueAxisTicks, PercentAxisTakesAsManyTicksAsStandApart)
{
    // Traced at 30 a gap: 60 is two gaps of 30, so 3 ticks, and 59 falls short and gets 2. 299
    // would give ten gaps just under 30; the expectation passes over the counts between 6 and 11
    // and stays at 6 until 300.
    for (const HeightCase c : {HeightCase {10, 2}, HeightCase {59, 2}, HeightCase {60, 3},
             HeightCase {122, 5}, HeightCase {150, 6}, HeightCase {299, 6}, HeightCase {300, 11}})
        EXPECT_EQ(percentTickCount(c.length, 30), c.count) << c.length;
}

} // namespace
