/*
 * Checks the path from stored results to a progress chart. Records made by storedPractice go one
 * by one into PracticeSeries::take, which keeps only the chosen learner's drawable practices and
 * puts them in time order. points() then hands them on as the PracticePoint list that
 * bucketPractices, trendLine and describePractices work from. The tests also pin timeLineDay and
 * dayCountOf, which turn a stored day count into a place on the chart's time line and back. Each
 * helper builds its points or records directly, so every case states its input numbers in full.
 */
#include "PracticeSeries.h"

#include "StoredPractice.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// Non-finite moments, used below as record times that the series must drop.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// Short form of storedPractice with the score defaulting to 0, since most cases look only at
// percentages and days.
ResultRecord record(const char *name, int correct, int attempted, double moment, int score = 0)
{
    return storedPractice(name, correct, attempted, moment, score);
}

// One practice a day from day 0, with these percentages.
std::vector<PracticePoint> daily(const std::vector<double> &percentages)
{
    // The index doubles as the day, so daily({10, 20}) gives points at days 0 and 1, each with
    // score 0.
    std::vector<PracticePoint> points;
    for (std::size_t day = 0; day < percentages.size(); ++day)
        points.push_back(PracticePoint {static_cast<double>(day), percentages[day], 0});
    return points;
}

std::vector<double> percentagesOf(const std::vector<PracticePoint> &points)
{
    // Keeps only the percentages, in the order points() gives them, so a filter case compares one
    // plain list.
    std::vector<double> percentages;
    for (const PracticePoint &point : points)
        percentages.push_back(point.percentage);
    return percentages;
}

// A history with every kind of record a chart must leave out.
std::vector<ResultRecord> mixedHistory()
{
    // Only the first four records are drawable: 7/10 and 5/10 for the two spellings of Ada, 1/2
    // for Adam and 3/4 for bob, giving 70, 50, 50 and 75. The rest have nothing attempted, a NaN
    // or infinite moment, or one of two far-off day counts, and the filter cases expect none of
    // them in any series.
    return {record("Ada", 7, 10, 45001.5), record("ADA", 5, 10, 45002.0), record("Adam", 1, 2, 45003.0),
        record("bob", 3, 4, 45004.0), record("Ada", 3, 0, 45005.0), record("Ada", 1, 1, nan),
        record("ada", 1, 1, infinity), record("ada", 1, 1, -infinity), record("Ada", 1, 1, 2958466.0),
        record("Ada", 1, 1, -693595.0)};
}

struct FilterCase
{
    const char *name;
    // An empty learner name means every learner, as the EveryLearner case shows.
    std::string learner;
    std::vector<double> percentages;
    friend void PrintTo(const FilterCase &c, std::ostream *os) { *os << c.name; }
};

class PracticeFilter : public testing::TestWithParam<FilterCase>
{
};

TEST_P(PracticeFilter, KeepsTheLearnersDrawablePractices)
{
    const FilterCase &c = GetParam();
    // Records go in the history's order, and the expected lists follow it because the drawable
    // moments already rise.
    PracticeSeries series(c.learner);
    for (const ResultRecord &r : mixedHistory())
        series.take(r);
    EXPECT_EQ(percentagesOf(series.points()), c.percentages);
}

// "ada" matches Ada and ADA but not Adam, so matching ignores case yet needs the whole name.
// "eve", who has no records, gets an empty series rather than an error.
INSTANTIATE_TEST_SUITE_P(Names, PracticeFilter,
    testing::Values(FilterCase {"NameInAnyCase", "ada", {70, 50}},
        FilterCase {"LongerNameIsAnother", "Adam", {50}}, FilterCase {"EveryLearner", "", {70, 50, 50, 75}},
        FilterCase {"UnknownLearner", "eve", {}}),
    [](const auto &info) { return std::string(info.param.name); });

// Names are kept to 20 bytes, so a longer one finds its cut record.
TEST(PracticeSeries, MatchesANameLongerThanTheFileKeepsByItsFirstBytes)
{
    PracticeSeries series("Bartholomew Fitzgerald-Smith");
    series.take(record("Bartholomew Fitzgerald-Smith", 1, 2, 45000.0));
    EXPECT_EQ(percentagesOf(series.points()), std::vector<double> {50});
}

TEST(PracticeSeries, PutsPracticesInTimeOrderKeepingTiesAsTaken)
{
    // A default series takes every learner, so all five records count. Ordered by day with ties
    // kept as taken: 45001 gives b then e (2, 5), 45002 gives d (4), and 45003 gives a then c (1,
    // 3), hence {2, 5, 4, 1, 3}.
    PracticeSeries series;
    for (const ResultRecord &r : {record("a", 1, 10, 45003.0, 1), record("b", 2, 10, 45001.0, 2),
             record("c", 3, 10, 45003.0, 3), record("d", 4, 10, 45002.0, 4), record("e", 5, 10, 45001.0, 5)})
        series.take(r);
    std::vector<double> scores;
    for (const PracticePoint &point : series.points())
        scores.push_back(point.score);
    EXPECT_EQ(scores, (std::vector<double> {2, 5, 4, 1, 3}));
    EXPECT_EQ(series.points().front().day, 45001.0);
}

struct TimeLineCase
{
    const char *name;
    double dayCount;
    double timeLine;
    friend void PrintTo(const TimeLineCase &c, std::ostream *os) { *os << c.name; }
};

class TimeLine : public testing::TestWithParam<TimeLineCase>
{
};

TEST_P(TimeLine, RunsForwardAcrossTheEpochAndBack)
{
    const TimeLineCase &c = GetParam();
    // timeLineDay leaves a count at or after the epoch as it is. For a negative count the whole
    // part names the day and the fraction is added forward as the time of day, so -1.25 (day -1,
    // 06:00) becomes -1 + 0.25 = -0.75.
    EXPECT_DOUBLE_EQ(timeLineDay(c.dayCount), c.timeLine);
    // dayCountOf must undo timeLineDay, so a count taken back from the time line lands on the same
    // place.
    EXPECT_DOUBLE_EQ(timeLineDay(dayCountOf(c.timeLine)), c.timeLine);
}

INSTANTIATE_TEST_SUITE_P(Moments, TimeLine,
    testing::Values(TimeLineCase {"AfterTheEpoch", 45001.25, 45001.25}, TimeLineCase {"Epoch", 0, 0},
        TimeLineCase {"NoonOfTheEpochWrittenNegative", -0.5, 0.5},
        TimeLineCase {"MorningOfTheDayBefore", -1.25, -0.75},
        TimeLineCase {"EveningOfTheDayBefore", -1.75, -0.25}, TimeLineCase {"MidnightTwoDaysBefore", -2, -2}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TimeLine, PutsALaterMomentBeforeTheEpochFurtherRight)
{
    // As raw counts -1.25 is greater than -1.75; on the time line they come out as -0.75 and
    // -0.25, in the order the hours run.
    EXPECT_LT(timeLineDay(-1.25), timeLineDay(-1.75)) << "06:00 before 18:00 on the same day";
    EXPECT_LT(timeLineDay(-1.75), timeLineDay(-0.25)) << "one day before the next";
}

struct BucketExpectation
{
    double day;
    double percentage;
    double lowest;
    double highest;
    std::size_t count;
};

struct BucketCase
{
    const char *name;
    std::vector<PracticePoint> points;
    std::size_t buckets;
    std::vector<BucketExpectation> expected;
    friend void PrintTo(const BucketCase &c, std::ostream *os) { *os << c.name; }
};

class Bucketing : public testing::TestWithParam<BucketCase>
{
};

TEST_P(Bucketing, MeansEachStretchOfTime)
{
    const BucketCase &c = GetParam();
    // Each bucket is checked field by field: day and percentage are means over its points, lowest
    // and highest are its extremes, and count is its size.
    const std::vector<PracticeBucket> buckets = bucketPractices(c.points, c.buckets);
    ASSERT_EQ(buckets.size(), c.expected.size());
    for (std::size_t index = 0; index < buckets.size(); ++index) {
        const BucketExpectation &want = c.expected[index];
        EXPECT_DOUBLE_EQ(buckets[index].day, want.day) << "bucket " << index;
        EXPECT_DOUBLE_EQ(buckets[index].percentage, want.percentage) << "bucket " << index;
        EXPECT_DOUBLE_EQ(buckets[index].lowestPercentage, want.lowest) << "bucket " << index;
        EXPECT_DOUBLE_EQ(buckets[index].highestPercentage, want.highest) << "bucket " << index;
        EXPECT_EQ(buckets[index].count, want.count) << "bucket " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Points, Bucketing,
    testing::Values(BucketCase {"None", {}, 10, {}},
        BucketCase {"OnePoint", {{45000.5, 40, 7}}, 10, {{45000.5, 40, 40, 40, 1}}},
        BucketCase {"OnePointNoBuckets", {{45000.5, 40, 7}}, 0, {{45000.5, 40, 40, 40, 1}}},
        BucketCase {"FewerPointsThanBucketsStayApart", daily({10, 20, 30}), 5,
            {{0, 10, 10, 10, 1}, {1, 20, 20, 20, 1}, {2, 30, 30, 30, 1}}},
        BucketCase {
            "AsManyPointsAsBucketsStayApart", daily({10, 20}), 2, {{0, 10, 10, 10, 1}, {1, 20, 20, 20, 1}}},
        BucketCase {"FewPointsCloseInTimeStayApart", {{0, 10, 0}, {0.01, 20, 0}, {10, 30, 0}}, 5,
            {{0, 10, 10, 10, 1}, {0.01, 20, 20, 20, 1}, {10, 30, 30, 30, 1}}},
        BucketCase {"FewPointsAtOneMomentStayApart", {{7, 10, 1}, {7, 50, 2}}, 10,
            {{7, 10, 10, 10, 1}, {7, 50, 50, 50, 1}}},
        BucketCase {"AllAtOneMoment", {{7, 10, 1}, {7, 50, 2}, {7, 30, 3}}, 2, {{7, 30, 10, 50, 3}}},
        BucketCase {"TwoPerBucket", daily({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}), 5,
            {{0.5, 15, 10, 20, 2}, {2.5, 35, 30, 40, 2}, {4.5, 55, 50, 60, 2}, {6.5, 75, 70, 80, 2},
                {8.5, 95, 90, 100, 2}}},
        BucketCase {"EmptyStretchesGiveNoBucket",
            {{0, 10, 0}, {0.5, 30, 0}, {1, 20, 0}, {10, 80, 0}, {10, 60, 0}}, 3,
            {{0.5, 20, 10, 30, 3}, {10, 70, 60, 80, 2}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Bucketing, MeansTheScoresToo)
{
    // The scores 100, -40 and 0 average to 20, so negative scores are averaged like any other.
    const std::vector<PracticePoint> points {{1, 10, 100}, {1, 20, -40}, {1, 30, 0}};
    const std::vector<PracticeBucket> buckets = bucketPractices(points, 1);
    ASSERT_EQ(buckets.size(), 1u);
    EXPECT_DOUBLE_EQ(buckets[0].score, 20);
}

struct TrendCase
{
    const char *name;
    std::vector<PracticePoint> points;
    TrendLine expected;
    friend void PrintTo(const TrendCase &c, std::ostream *os) { *os << c.name; }
};

class Trend : public testing::TestWithParam<TrendCase>
{
};

TEST_P(Trend, FitsTheLeastSquaresLineFromFirstToLast)
{
    const TrendCase &c = GetParam();
    // The expected ends are the fitted line's values at the first and last days.
    const std::optional<TrendLine> line = trendLine(c.points);
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->firstDay, c.expected.firstDay);
    EXPECT_NEAR(line->firstPercentage, c.expected.firstPercentage, 1e-6);
    EXPECT_DOUBLE_EQ(line->lastDay, c.expected.lastDay);
    EXPECT_NEAR(line->lastPercentage, c.expected.lastPercentage, 1e-6);
}

std::vector<PracticePoint> shifted(std::vector<PracticePoint> points, double days)
{
    for (PracticePoint &point : points)
        point.day += days;
    return points;
}

// For Scattered, days 0, 1, 2 with 0, 10, 5 have means 1 and 5. The slope is ((-1)(-5) + 0 +
// (1)(0)) / 2 = 2.5, so the line runs from 5 - 2.5 = 2.5 to 7.5. When every point shares one
// moment the line is flat at the mean, 30 for 20 and 40.
INSTANTIATE_TEST_SUITE_P(Histories, Trend,
    testing::Values(TrendCase {"Rising", daily({10, 20, 30, 40, 50}), {0, 10, 4, 50}},
        TrendCase {"Falling", daily({90, 70, 50}), {0, 90, 2, 50}},
        TrendCase {"Flat", daily({60, 60, 60, 60}), {0, 60, 3, 60}},
        TrendCase {"Scattered", daily({0, 10, 5}), {0, 2.5, 2, 7.5}},
        // Moments minutes apart at today's day counts: the fit must not lose
        // them in the size of the numbers.
        TrendCase {"MinutesApartToday", shifted({{0, 40, 0}, {0.001, 60, 0}, {0.002, 80, 0}}, 46000),
            {46000, 40, 46000.002, 80}},
        TrendCase {"OneMoment", {{5, 20, 0}, {5, 40, 0}}, {5, 30, 5, 30}},
        TrendCase {"OnePoint", {{5, 20, 0}}, {5, 20, 5, 20}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Trend, HasNoLineWithoutPractices)
{
    // An empty series yields no line at all rather than a line at zero.
    EXPECT_FALSE(trendLine({}));
}

struct WordsCase
{
    const char *name;
    std::vector<double> percentages;
    const char *words;
    friend void PrintTo(const WordsCase &c, std::ostream *os) { *os << c.name; }
};

class TrendWords : public testing::TestWithParam<WordsCase>
{
};

TEST_P(TrendWords, SayTheLastTenAgainstTheTenBefore)
{
    const WordsCase &c = GetParam();
    EXPECT_EQ(describePractices(daily(c.percentages)).toStdString(), c.words);
}

std::vector<double> repeated(std::size_t count, double percentage)
{
    // With joined, these build histories oldest first, since daily gives later entries later days
    // and the words speak of the last ones.
    return std::vector<double>(count, percentage);
}

std::vector<double> joined(std::vector<double> a, const std::vector<double> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A lone 62.5 shows as 63, so percentages are rounded for display. With more than ten practices,
// the last ten are compared with up to ten just before them, so ElevenUp compares 72 with the
// single 58. In OnlyTheTenBeforeCount, counting the five leading zeros would give (5 × 0 + 10 ×
// 58) / 15 ≈ 38.7 instead of 58. The 71.6 and 72.4 case reads as the same, so the comparison is
// made on the rounded values shown.
INSTANTIATE_TEST_SUITE_P(Histories, TrendWords,
    testing::Values(WordsCase {"None", {}, "no practices stored"},
        WordsCase {"One", {62.5}, "last practice: 63 %"},
        WordsCase {"Four", {50, 60, 70, 60}, "last 4 practices: 60 % on average"},
        WordsCase {"Ten", joined(repeated(5, 70), repeated(5, 74)), "last 10 practices: 72 % on average"},
        WordsCase {
            "ElevenUp", joined({58}, repeated(10, 72)), "last 10 practices: 72 % on average, up from 58 %"},
        WordsCase {"ElevenDown", joined({90}, repeated(10, 72)),
            "last 10 practices: 72 % on average, down from 90 %"},
        WordsCase {"TwentyUp", joined(repeated(10, 58), repeated(10, 72)),
            "last 10 practices: 72 % on average, up from 58 %"},
        WordsCase {"TwentyDown", joined(repeated(10, 80), repeated(10, 40)),
            "last 10 practices: 40 % on average, down from 80 %"},
        WordsCase {"TwentySame", joined(repeated(10, 72), repeated(10, 72)),
            "last 10 practices: 72 % on average, the same as before"},
        WordsCase {"SameAsShownAfterRounding", joined(repeated(10, 71.6), repeated(10, 72.4)),
            "last 10 practices: 72 % on average, the same as before"},
        WordsCase {"OnlyTheTenBeforeCount",
            joined(repeated(5, 0), joined(repeated(10, 58), repeated(10, 72))),
            "last 10 practices: 72 % on average, up from 58 %"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
