#include "ProgressWords.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Days as the learner's calendar counts them, not spans of 24 hours, in a
// zone that changes its clocks.
TEST(DaysAgo, CountsCalendarDaysOfTheZone)
{
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid());
    const auto at = [&](int year, int month, int day, int hour, int minute = 0) {
        return QDateTime(QDate(year, month, day), QTime(hour, minute), berlin).toMSecsSinceEpoch();
    };
    const struct
    {
        std::int64_t moment, now;
        const char *words;
    } cases[] = {
        {at(2026, 12, 13, 0, 10), at(2026, 12, 13, 23, 50), "today"},
        {at(2026, 12, 12, 23, 50), at(2026, 12, 13, 0, 10), "yesterday"}, // twenty minutes ago
        {at(2026, 12, 12, 0, 10), at(2026, 12, 13, 23, 50), "yesterday"}, // nearly 48 hours ago
        {at(2026, 12, 11, 23, 0), at(2026, 12, 13, 1, 0), "2 days ago"}, // 26 hours ago
        {at(2026, 3, 28, 12), at(2026, 3, 29, 12), "yesterday"}, // 23 hours: the clocks went forward
        {at(2026, 10, 24, 23, 30), at(2026, 10, 25, 23, 45), "yesterday"}, // 25 hours: back
        {at(2026, 12, 13, 12), at(2026, 12, 13, 11), "today"}, // a clock set back
    };
    for (const auto &c : cases)
        EXPECT_EQ(daysAgo(c.moment, c.now, berlin).toStdString(), c.words)
            << QDateTime::fromMSecsSinceEpoch(c.moment, berlin).toString(Qt::ISODate).toStdString();
}

// Only a damaged history holds such moments: they are counted without
// overflowing, the earliest one long ago and the latest one today.
TEST(DaysAgo, TheFarthestMomentsAreCountedWithoutOverflow)
{
    const QTimeZone utc = QTimeZone::utc();
    const std::int64_t now = QDateTime(QDate(2026, 12, 13), QTime(12, 0), utc).toMSecsSinceEpoch();
    EXPECT_TRUE(
        daysAgo(std::numeric_limits<std::int64_t>::min(), now, utc).endsWith(QStringLiteral(" days ago")));
    EXPECT_EQ(daysAgo(std::numeric_limits<std::int64_t>::max(), now, utc).toStdString(), "today");
}

} // namespace
