/*
 * Checks makeResultRecord, which turns a practice's counters, the learner's name and a moment into
 * a ResultRecord, with the moment counted in days on the clock of the zone given.
 */
#include "CloseFlow.h"

#include "Practice.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ResultRecordFromPractice, TakesCountersNameAndMoment)
{
    const QTimeZone berlin("Europe/Berlin");
    const QDateTime moment(QDate(2024, 7, 1), QTime(12, 0), berlin);
    const ResultRecord record =
        makeResultRecord(PracticeCounters {11, 3, -40}, u"Ren\u00E9e"_s, moment, berlin);
    EXPECT_EQ(record.name.view(),
        "Ren\xE9"
        "e");
    EXPECT_EQ(record.attempted, 11);
    EXPECT_EQ(record.correct, 3);
    EXPECT_EQ(record.score, -40);
    EXPECT_DOUBLE_EQ(record.moment, 45474.5);
}

// Attempted and correct keep only their low 16 bits, so 65536 + 12 reads as 12, while the score
// keeps its full value; an empty name stays empty.
TEST(ResultRecordFromPractice, KeepsTheLow16BitsOfTheCounts)
{
    const ResultRecord record =
        makeResultRecord(PracticeCounters {65536 + 12, 65535, 2000000000}, {}, QDateTime::currentDateTime());
    EXPECT_EQ(record.attempted, 12);
    EXPECT_EQ(record.correct, 65535);
    EXPECT_EQ(record.score, 2000000000);
    EXPECT_TRUE(record.name.empty());
}

TEST(ResultRecordFromPractice, NameIsCutAndMarked)
{
    const PracticeCounters counters {10, 10, 10};
    const QDateTime now = QDateTime::currentDateTime();
    EXPECT_EQ(
        makeResultRecord(counters, u"abcdefghijklmnopqrstuvwxyz"_s, now).name.view(), "abcdefghijklmnopqrst");
    // Names are cut to 20 bytes, and each character outside Latin-1, the emoji included, becomes a
    // single '?'.
    EXPECT_EQ(makeResultRecord(counters, u"\u03A9mega \U0001F600"_s, now).name.view(), "?mega ?");
}

} // namespace
