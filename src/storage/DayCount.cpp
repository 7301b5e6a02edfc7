#include "DayCount.h"

#include <cmath>
#include <limits>

namespace {

const QDate epoch(1899, 12, 30);
constexpr double msecsPerDay = 24.0 * 60 * 60 * 1000;
// 1 January of the year 1 and 1 January of the year 10000.
constexpr double firstDay = -693593;
constexpr double pastLastDay = 2958466;

} // namespace

double toDayCount(const QDateTime &moment, const QTimeZone &zone)
{
    if (!moment.isValid())
        return std::numeric_limits<double>::quiet_NaN();
    const QDateTime local = moment.toTimeZone(zone);
    const auto days = static_cast<double>(epoch.daysTo(local.date()));
    const double fraction = local.time().msecsSinceStartOfDay() / msecsPerDay;
    return days < 0 ? days - fraction : days + fraction;
}

bool isValidDayCount(double days)
{
    return std::isfinite(days) && days > firstDay - 1 && days < pastLastDay;
}

QDateTime fromDayCount(double days, const QTimeZone &zone)
{
    if (!isValidDayCount(days))
        return {};
    const double whole = std::trunc(days);
    auto msecs = static_cast<qint64>(std::llround(std::fabs(days - whole) * msecsPerDay));
    qint64 dayOffset = static_cast<qint64>(whole);
    // A fraction a hair below 1 rounds to the next midnight.
    if (msecs >= qint64(msecsPerDay)) {
        msecs -= qint64(msecsPerDay);
        ++dayOffset;
    }
    const QDate date = epoch.addDays(dayOffset);
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(msecs));
    const QDateTime moment(date, time, zone);
    if (moment.isValid())
        return moment;
    // The clock skipped this time. Read it with the offset in force before
    // the change, a day earlier, which lands as far past the gap as the time
    // lies inside it.
    const QDateTime asUtc(date, time, QTimeZone::utc());
    const int offsetBefore = zone.offsetFromUtc(asUtc.addDays(-1));
    return asUtc.addSecs(-offsetBefore).toTimeZone(zone);
}
