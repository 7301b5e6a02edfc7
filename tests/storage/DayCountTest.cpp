/*
 * Tests toDayCount and fromDayCount, which turn a moment into a count of days since midnight of 30
 * December 1899 on the wall clock of a given zone, and back again. The whole part is the day and
 * the fraction is the time of day. So daylight-saving shifts, gaps and skipped days are read on
 * the wall clock. Each case is checked in both directions.
 */
#include "DayCount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Readable failure messages.
void PrintTo(const QDateTime &moment, std::ostream *os)
{
    *os << moment.toString(Qt::ISODateWithMs).toStdString();
}

namespace {

const QTimeZone berlin("Europe/Berlin");
const QTimeZone utc = QTimeZone::utc();

QDateTime inBerlin(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), berlin);
}

struct DayCountCase
{
    const char *name;
    QDateTime moment; // in Berlin
    double days;
    friend void PrintTo(const DayCountCase &c, std::ostream *os) { *os << c.name; }
};

class DayCountBothWays : public testing::TestWithParam<DayCountCase>
{
};

TEST_P(DayCountBothWays, MomentAndCountMatch)
{
    ASSERT_TRUE(berlin.isValid());
    const DayCountCase &c = GetParam();
    EXPECT_NEAR(toDayCount(c.moment, berlin), c.days, 1e-9);
    EXPECT_EQ(fromDayCount(c.days, berlin), c.moment);
}

// Before the epoch the sign covers the fraction too: 29 December 1899 at 06:00 is day -1 and a
// quarter, written -1.25. The counts run from -693593 for 1 January of year 1 to 2958465 plus
// 86399/86400 for the last second of 9999. 28 February and 1 March 1900 are 60 and 61, so no 29
// February 1900 is counted.
INSTANTIATE_TEST_SUITE_P(Cases, DayCountBothWays,
    testing::Values(DayCountCase {"Epoch", inBerlin(1899, 12, 30), 0},
        DayCountCase {"EpochNoon", inBerlin(1899, 12, 30, 12), 0.5},
        DayCountCase {"DayBeforeEpoch", inBerlin(1899, 12, 29), -1},
        // Before the epoch the fraction is still the time of day.
        DayCountCase {"DayBeforeEpochMorning", inBerlin(1899, 12, 29, 6), -1.25},
        DayCountCase {"DayBeforeEpochEvening", inBerlin(1899, 12, 29, 18), -1.75},
        DayCountCase {"Year1800", inBerlin(1800, 1, 1, 6), -36522.25},
        DayCountCase {"FirstDayOfYearOne", inBerlin(1, 1, 1), -693593},
        DayCountCase {"LastSecondOfYear9999", inBerlin(9999, 12, 31, 23, 59, 59), 2958465 + 86399.0 / 86400},
        DayCountCase {"EndOfFebruary1900", inBerlin(1900, 2, 28), 60},
        DayCountCase {"NoLeapDayIn1900", inBerlin(1900, 3, 1), 61},
        DayCountCase {"Year2000", inBerlin(2000, 1, 1), 36526},
        DayCountCase {"LeapDay2000", inBerlin(2000, 2, 29), 36585},
        DayCountCase {"LeapDay2024Noon", inBerlin(2024, 2, 29, 12), 45351.5},
        DayCountCase {"BeforeSpringForward", inBerlin(2024, 3, 31, 1, 30), 45382.0625},
        DayCountCase {"AfterSpringForward", inBerlin(2024, 3, 31, 3, 30), 45382 + 3.5 / 24},
        DayCountCase {"SummerNoon", inBerlin(2024, 7, 1, 12), 45474.5},
        DayCountCase {"AfterFallBack", inBerlin(2024, 10, 27, 3, 30), 45592 + 3.5 / 24}),
    [](const auto &info) { return std::string(info.param.name); });

// The day before each change has 23 or 25 hours, yet noon to noon still counts exactly one day.
TEST(DayCount, FollowsTheWallClockAcrossDaylightSavingChanges)
{
    const QDateTime before = inBerlin(2024, 3, 30, 12);
    const QDateTime after = inBerlin(2024, 3, 31, 12);
    ASSERT_EQ(before.secsTo(after), 23 * 3600);
    EXPECT_DOUBLE_EQ(toDayCount(after, berlin) - toDayCount(before, berlin), 1.0);

    const QDateTime autumnBefore = inBerlin(2024, 10, 26, 12);
    const QDateTime autumnAfter = inBerlin(2024, 10, 27, 12);
    ASSERT_EQ(autumnBefore.secsTo(autumnAfter), 25 * 3600);
    EXPECT_DOUBLE_EQ(toDayCount(autumnAfter, berlin) - toDayCount(autumnBefore, berlin), 1.0);
}

// 10:00 UTC on 1 July 2024 is 12:00 in Berlin's summer time, so it counts 45474.5 there and 45474
// plus 10/24 in UTC.
TEST(DayCount, CountsOnTheClockOfTheZoneGiven)
{
    const QDateTime moment(QDate(2024, 7, 1), QTime(10, 0), utc);
    EXPECT_DOUBLE_EQ(toDayCount(moment, berlin), 45474.5);
    EXPECT_NEAR(toDayCount(moment, utc), 45474 + 10.0 / 24, 1e-9);
}

// 2:00 to 3:00 on 31 March 2024 does not exist in Berlin; a count inside the gap comes out an hour
// later.
TEST(DayCount, TimeInTheSpringForwardGapMovesPastIt)
{
    EXPECT_EQ(fromDayCount(45382 + 2.5 / 24, berlin), inBerlin(2024, 3, 31, 3, 30));
    EXPECT_EQ(fromDayCount(45382 + 2.0 / 24, berlin), inBerlin(2024, 3, 31, 3, 0));
}

TEST(DayCount, SkippedDayMovesPastIt)
{
    // Samoa left out 30 December 2011 when it moved across the date line.
    const QTimeZone apia("Pacific/Apia");
    ASSERT_TRUE(apia.isValid());
    const double days = toDayCount(QDateTime(QDate(2011, 12, 29), QTime(12, 0), apia), apia) + 1;
    EXPECT_EQ(fromDayCount(days, apia), QDateTime(QDate(2011, 12, 31), QTime(12, 0), apia));
}

// 2:30 on 27 October 2024 happens twice in Berlin; whichever one is chosen, its count reads back
// as the same number.
TEST(DayCount, TimeOfTheRepeatedHourReadsBackTheSame)
{
    const double days = 45592 + 2.5 / 24;
    const QDateTime moment = fromDayCount(days, berlin);
    ASSERT_TRUE(moment.isValid());
    EXPECT_EQ(moment.time(), QTime(2, 30));
    EXPECT_NEAR(toDayCount(moment, berlin), days, 1e-9);
}

// -0.5 is day 0 with half a day, the same as 0.5: noon of 30 December 1899.
TEST(DayCount, SameClockReadingForBothSignsBetweenMinusOneAndZero)
{
    EXPECT_EQ(fromDayCount(-0.5, berlin), fromDayCount(0.5, berlin));
}

TEST(DayCount, RoundsToTheMillisecondAcrossMidnight)
{
    EXPECT_EQ(fromDayCount(0.9999999999, berlin), inBerlin(1899, 12, 31));
    EXPECT_EQ(fromDayCount(-1.9999999999, berlin), inBerlin(1899, 12, 30));
    EXPECT_EQ(fromDayCount(45474.5 + 0.4 / 86400000, berlin), inBerlin(2024, 7, 1, 12));
}

// NaN, the infinities, huge values and the days just past either end of the range, 2958466 and
// -693594, all give an invalid QDateTime.
TEST(DayCount, ImpossibleCountsGiveNoMoment)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    for (const double days : {std::nan(""), infinity, -infinity, 1e300, -1e300, 2958466.0, -693594.0})
        EXPECT_FALSE(fromDayCount(days, berlin).isValid()) << days;
}

TEST(DayCount, InvalidMomentGivesNaN)
{
    EXPECT_TRUE(std::isnan(toDayCount(QDateTime(), berlin)));
}

TEST(DayCount, MillisecondsSurviveTheRoundTrip)
{
    const QDateTime moment = inBerlin(2031, 5, 17, 8, 9, 10).addMSecs(123);
    EXPECT_EQ(fromDayCount(toDayCount(moment, berlin), berlin), moment);
}

} // namespace
