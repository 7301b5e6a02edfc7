#pragma once

#include "ResultRecord.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// One stored practice on the chart's time line.
struct PracticePoint
{
    double day = 0; // on a plain time line, see timeLineDay
    double percentage = 0;
    double score = 0;

    friend bool operator==(const PracticePoint &, const PracticePoint &) = default;
};

// The practices of one stretch of time, drawn as one point when there are
// more practices than the plot has pixels.
struct PracticeBucket
{
    double day = 0; // the mean moment of its practices
    double percentage = 0; // the mean
    double lowestPercentage = 0;
    double highestPercentage = 0;
    double score = 0; // the mean
    std::size_t count = 0;
};

// The least-squares line of the percentage over time, from the first
// practice's moment to the last one's.
struct TrendLine
{
    double firstDay = 0;
    double firstPercentage = 0;
    double lastDay = 0;
    double lastPercentage = 0;
};

// A day count (DayCount.h) as a point on a plain time line, where a later
// moment is always a larger number: before 30 December 1899 the count's
// fraction runs the other way (-1.25 is 06:00 on the day -1, which lies at
// -0.75). The same number from 30 December 1899 on.
double timeLineDay(double dayCount);
// The day count of a point on the time line: timeLineDay backwards.
double dayCountOf(double timeLineDay);

// The practices of one learner, or of everyone, taken record by record from
// the results history. Only records that can be drawn count: a moment with a
// date (see isValidDayCount) and something attempted.
class PracticeSeries
{
public:
    // learner: the name in Windows-1252 bytes, matched as the results view
    // sorts names, A to Z as a to z; empty: every learner.
    explicit PracticeSeries(std::string_view learner = {});

    // Room for as many practices as the history holds records, so a long
    // history is not copied as it grows.
    void reserve(std::size_t records) { m_points.reserve(records); }
    void take(const ResultRecord &record);

    // The practices taken, earliest first; practices of the same moment in
    // the order taken.
    const std::vector<PracticePoint> &points() const;

private:
    FixedString<PlayerNameCapacity> m_learner;
    mutable std::vector<PracticePoint> m_points;
    mutable bool m_inOrder = true;
};

// The points, earliest first, in at most `buckets` buckets of equal stretches
// of time from the first moment to the last; empty stretches give no bucket.
// Each point is a bucket of its own when there are no more than `buckets`.
std::vector<PracticeBucket> bucketPractices(std::span<const PracticePoint> points, std::size_t buckets);

// None without points. A level line where all the points share one moment.
std::optional<TrendLine> trendLine(std::span<const PracticePoint> points);

// The trend in words, for a learner who cannot see the chart: the mean
// percentage of the last ten practices (points earliest first), against the
// ten before them or as many as there are, in whole percents.
QString describePractices(std::span<const PracticePoint> points);
