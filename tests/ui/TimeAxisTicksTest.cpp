#include "TimeAxisTicks.h"
#include "TimeZoneSetting.h"

#include <QDateTime>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const QLocale British(QLocale::English, QLocale::UnitedKingdom);

// Labels as wide as a narrow font draws them: 7 pixels a character.
double narrowWidth(const QString &label)
{
    return 7.0 * static_cast<double>(label.size());
}

constexpr double Gap = 12;

qint64 at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute)).toMSecsSinceEpoch();
}

TimeTicks ticksFor(qint64 earliest, qint64 latest, double length)
{
    return chooseTimeTicks(earliest, latest, length, Gap, narrowWidth, British);
}

// What every choice must keep: the moments on the axis, labels that all
// differ, and room between them.
void expectReadable(
    const TimeTicks &ticks, qint64 earliest, qint64 latest, double length, const std::string &what)
{
    SCOPED_TRACE(what);
    ASSERT_GE(ticks.count, 2);
    EXPECT_LE(ticks.first, earliest);
    EXPECT_GE(ticks.last, latest);
    const QStringList labels = timeTickLabels(ticks, British);
    EXPECT_EQ(QSet<QString>(labels.cbegin(), labels.cend()).size(), labels.size())
        << labels.join(u'|').toStdString();
    double widest = 0;
    for (const QString &label : labels)
        widest = std::max(widest, narrowWidth(label));
    EXPECT_LE(widest + Gap, length / (ticks.count - 1)) << labels.join(u'|').toStdString();
}

struct SpanCase
{
    const char *name;
    qint64 earliest;
    qint64 latest;
    double length;
    QStringList labels;
    friend void PrintTo(const SpanCase &c, std::ostream *os) { *os << c.name; }
};

class TimeAxisSpans : public testing::TestWithParam<SpanCase>
{
protected:
    const TimeZoneSetting london {"Europe/London"};
};

// Times of day within a day or two, dates over days and weeks, months and
// years over long spans; never one label twice.
TEST_P(TimeAxisSpans, LabelsTheSpanInItsOwnUnits)
{
    const SpanCase &c = GetParam();
    const TimeTicks ticks = ticksFor(c.earliest, c.latest, c.length);
    EXPECT_EQ(timeTickLabels(ticks, British).join(u'|').toStdString(), c.labels.join(u'|').toStdString());
    expectReadable(ticks, c.earliest, c.latest, c.length, c.name);
}

INSTANTIATE_TEST_SUITE_P(Spans, TimeAxisSpans,
    testing::Values(SpanCase {"OnePractice", at(2025, 3, 14, 9, 7), at(2025, 3, 14, 9, 7), 390,
                        {"08:30", "08:40", "08:50", "09:00", "09:10", "09:20", "09:30", "09:40"}},
        SpanCase {"PracticesOfAMorning", at(2025, 3, 14, 9), at(2025, 3, 14, 13, 40), 390,
            {"09:00", "10:00", "11:00", "12:00", "13:00", "14:00"}},
        SpanCase {"OnANarrowAxis", at(2025, 3, 14, 9), at(2025, 3, 14, 13, 40), 150,
            {"08:00", "10:00", "12:00", "14:00"}},
        SpanCase {"AcrossMidnight", at(2025, 3, 14, 20), at(2025, 3, 15, 7), 390,
            {"Fri 18:00", "Fri 21:00", "Sat 00:00", "Sat 03:00", "Sat 06:00", "Sat 09:00"}},
        SpanCase {"AWeekAndAHalf", at(2025, 3, 14, 9), at(2025, 3, 24, 18), 390,
            {"13/03/2025", "20/03/2025", "27/03/2025"}},
        SpanCase {"HalfAYear", at(2025, 1, 20), at(2025, 7, 3), 390,
            {"Jan 2025", "Mar 2025", "May 2025", "Jul 2025"}},
        SpanCase {"Years", at(2019, 5, 1), at(2025, 3, 14), 390,
            {"2018", "2019", "2020", "2021", "2022", "2023", "2024", "2025"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Spans from a minute to millennia on short and long axes, in zones whose
// clocks change by an hour or half an hour, or are half an hour off the hour.
TEST(TimeAxisTicks, EverySpanGetsLabelsThatDifferAndStandApart)
{
    for (const char *zone :
        {"UTC", "America/New_York", "Europe/Berlin", "Australia/Lord_Howe", "Asia/Kolkata"}) {
        const TimeZoneSetting setting(zone);
        // Starts on the days the clocks change, and a plain one.
        for (const qint64 earliest :
            {at(2024, 11, 3, 0, 30), at(2024, 3, 31, 0, 45), at(2024, 4, 7, 1, 10), at(2024, 6, 1, 13, 2)}) {
            for (double span = 60'000; span < 3e14; span *= 1.7) {
                const qint64 latest = earliest + static_cast<qint64>(span);
                for (const double length : {120.0, 390.0, 1000.0}) {
                    expectReadable(ticksFor(earliest, latest, length), earliest, latest, length,
                        std::string(zone) + " from " +
                            QDateTime::fromMSecsSinceEpoch(earliest).toString(Qt::ISODate).toStdString() +
                            ", " + std::to_string(span / 3.6e6) + " hours on " + std::to_string(length));
                }
            }
        }
    }
}

// Ticks of days and months stand in the middle of what they name, so a
// change of the clocks in between never names the day or month before.
TEST(TimeAxisTicks, DaysAndMonthsAreLabelledAtTheirMiddle)
{
    const TimeZoneSetting newYork("America/New_York");
    const TimeTicks days = ticksFor(at(2024, 10, 30, 8), at(2024, 11, 6, 20), 1000);
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(days.first).time(), QTime(12, 0));
    EXPECT_EQ(timeTickLabels(days, British).last(), QStringLiteral("07/11/2024"));
    const TimeTicks months = ticksFor(at(2023, 1, 1), at(2024, 12, 31), 1000);
    EXPECT_EQ(months.format, QStringLiteral("MMM yyyy"));
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(months.first).date(), QDate(2022, 12, 16));
}

// An axis too short for any two labels still gets two that differ.
TEST(TimeAxisTicks, ATinyAxisGetsTwoTicks)
{
    const TimeZoneSetting utc("UTC");
    const TimeTicks ticks = ticksFor(at(2025, 3, 14, 9), at(2025, 3, 14, 13), 20);
    EXPECT_EQ(ticks.count, 2);
    const QStringList labels = timeTickLabels(ticks, British);
    EXPECT_NE(labels.first(), labels.last());
}

} // namespace
