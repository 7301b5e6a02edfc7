/*
 * Turns results-history records into chart points and sums them up. PracticeSeries::take keeps a
 * record only for the chosen learner, with a valid moment and a percentage, and maps its moment
 * onto a time line that grows with time. points() sorts only when a taken point was earlier than
 * the one before it. bucketPractices, trendLine and describePractices expect points earliest
 * first, as points() returns them.
 */
#include "PracticeSeries.h"

#include "DayCount.h"
#include "TextCompare.h"

#include <algorithm>
#include <cmath>

namespace {

// How many practices the description calls the last ones, and compares with
// as many before them.
constexpr std::size_t DescribedPractices = 10;

double meanPercentage(std::span<const PracticePoint> points)
{
    double sum = 0;
    for (const PracticePoint &point : points)
        sum += point.percentage;
    return sum / static_cast<double>(points.size());
}

QString wholePercent(double percentage)
{
    // llround rounds halves away from zero, so 72.5 shows as "73 %".
    return QString::number(std::llround(percentage)) + QStringLiteral(" %");
}

} // namespace

double timeLineDay(double dayCount)
{
    // For -1.25: the whole part is -1 and the fraction 0.25 is added, giving -0.75. For 2.5 the
    // result is 2.5 again.
    const double whole = std::trunc(dayCount);
    return whole + std::fabs(dayCount - whole);
}

double dayCountOf(double timeLineDay)
{
    if (timeLineDay >= 0)
        return timeLineDay;
    // For -0.75: floor gives -1, and -1 - 0.25 gives back -1.25.
    const double whole = std::floor(timeLineDay);
    return whole - (timeLineDay - whole);
}

PracticeSeries::PracticeSeries(std::string_view learner)
    : m_learner(learner)
{ }

void PracticeSeries::take(const ResultRecord &record)
{
    if (!m_learner.empty() && !equalsIgnoringAsciiCase(record.name, m_learner))
        return;
    if (!isValidDayCount(record.moment))
        return;
    const std::optional<double> percentage = resultPercentage(record.correct, record.attempted);
    if (!percentage)
        return;
    const double day = timeLineDay(record.moment);
    // The flag stays true only while no point is earlier than the one before it; an equal day
    // keeps it true, and the stable sort keeps such points in the order taken.
    m_inOrder = m_inOrder && (m_points.empty() || m_points.back().day <= day);
    m_points.push_back(PracticePoint {day, *percentage, static_cast<double>(record.score)});
}

const std::vector<PracticePoint> &PracticeSeries::points() const
{
    // A history is kept oldest first, so the sort is rarely needed: only
    // after the clock was set back between two practices.
    if (!m_inOrder) {
        std::stable_sort(m_points.begin(), m_points.end(),
            [](const PracticePoint &a, const PracticePoint &b) { return a.day < b.day; });
        m_inOrder = true;
    }
    return m_points;
}

std::vector<PracticeBucket> bucketPractices(std::span<const PracticePoint> points, std::size_t buckets)
{
    std::vector<PracticeBucket> result;
    if (points.empty())
        return result;
    // Decided before buckets is raised to 1. With zero buckets and any points, eachAlone is false
    // and every point lands in the single slot 0.
    const bool eachAlone = points.size() <= buckets;
    buckets = std::max<std::size_t>(buckets, 1);
    const double first = points.front().day;
    const double span = points.back().day - first;
    // Sums until the bucket is complete, then the means.
    const auto complete = [&result] {
        PracticeBucket &bucket = result.back();
        const auto count = static_cast<double>(bucket.count);
        bucket.day /= count;
        bucket.percentage /= count;
        bucket.score /= count;
    };
    std::size_t current = 0;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const PracticePoint &point = points[index];
        std::size_t slot = index;
        if (!eachAlone) {
            const double share = span > 0 ? (point.day - first) / span : 0;
            // For a span of 10 days and 4 buckets, a point 7.5 days after the first has share 0.75
            // and goes to slot 3. The last point has share 1, which gives 4, clamped to 3. When
            // the span is 0, every point goes to slot 0.
            slot = std::min(static_cast<std::size_t>(share * static_cast<double>(buckets)), buckets - 1);
        }
        if (result.empty() || slot != current) {
            if (!result.empty())
                complete();
            current = slot;
            // The lowest and highest start at the first point's percentage, so min and max need no
            // sentinel; the sums and the count start at zero.
            result.push_back(PracticeBucket {0, 0, point.percentage, point.percentage, 0, 0});
        }
        PracticeBucket &bucket = result.back();
        bucket.day += point.day;
        bucket.percentage += point.percentage;
        bucket.score += point.score;
        bucket.lowestPercentage = std::min(bucket.lowestPercentage, point.percentage);
        bucket.highestPercentage = std::max(bucket.highestPercentage, point.percentage);
        ++bucket.count;
    }
    // The last bucket is completed here, since the loop completes only the one it is leaving.
    complete();
    return result;
}

std::optional<TrendLine> trendLine(std::span<const PracticePoint> points)
{
    if (points.empty())
        return std::nullopt;
    const auto count = static_cast<double>(points.size());
    double meanDay = 0;
    for (const PracticePoint &point : points)
        meanDay += point.day;
    meanDay /= count;
    const double meanPercent = meanPercentage(points);
    // Moments measured from their mean: day counts are large numbers whose
    // squares would swallow the spread of a few days.
    double spread = 0;
    double together = 0;
    for (const PracticePoint &point : points) {
        const double day = point.day - meanDay;
        spread += day * day;
        together += day * (point.percentage - meanPercent);
    }
    // A zero spread, with all points at one moment, gives a level line at the mean percentage. The
    // line always passes through the mean day and the mean percentage.
    const double slope = spread > 0 ? together / spread : 0;
    const auto at = [&](double day) { return meanPercent + slope * (day - meanDay); };
    const double first = points.front().day;
    const double last = points.back().day;
    return TrendLine {first, at(first), last, at(last)};
}

QString describePractices(std::span<const PracticePoint> points)
{
    if (points.empty())
        return QStringLiteral("no practices stored");
    if (points.size() == 1)
        return QStringLiteral("last practice: ") + wholePercent(points.front().percentage);
    // With 25 points, the last 10 are compared with the 10 before them (points 6 to 15). With 14
    // points, they are compared with all 4 earlier ones. With 10 points or fewer, there is nothing
    // earlier to compare with.
    const std::size_t lastCount = std::min(points.size(), DescribedPractices);
    const std::span<const PracticePoint> last = points.last(lastCount);
    const double lastMean = meanPercentage(last);
    QString words =
        QStringLiteral("last %1 practices: %2 on average").arg(lastCount).arg(wholePercent(lastMean));
    const std::span<const PracticePoint> earlier = points.first(points.size() - lastCount);
    if (earlier.empty())
        return words;
    const double earlierMean = meanPercentage(earlier.last(std::min(earlier.size(), DescribedPractices)));
    // Compared as shown: 72.4 % against 71.6 % reads "72 %", the same as
    // "72 %" before.
    const long long now = std::llround(lastMean);
    const long long before = std::llround(earlierMean);
    if (now == before)
        return words + QStringLiteral(", the same as before");
    return words + (now > before ? QStringLiteral(", up from ") : QStringLiteral(", down from ")) +
        wholePercent(earlierMean);
}
