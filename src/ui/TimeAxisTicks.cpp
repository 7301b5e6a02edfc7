#include "TimeAxisTicks.h"

#include <QDateTime>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

enum class Unit { Minute, Hour, Day, Month, Year };

struct Step
{
    Unit unit;
    int count;
};

constexpr Step Steps[] = {{Unit::Minute, 1}, {Unit::Minute, 2}, {Unit::Minute, 5}, {Unit::Minute, 10},
    {Unit::Minute, 15}, {Unit::Minute, 30}, {Unit::Hour, 1}, {Unit::Hour, 2}, {Unit::Hour, 3},
    {Unit::Hour, 6}, {Unit::Hour, 12}, {Unit::Day, 1}, {Unit::Day, 2}, {Unit::Day, 7}, {Unit::Day, 14},
    {Unit::Month, 1}, {Unit::Month, 2}, {Unit::Month, 3}, {Unit::Month, 6}, {Unit::Year, 1}, {Unit::Year, 2},
    {Unit::Year, 5}, {Unit::Year, 10}, {Unit::Year, 20}, {Unit::Year, 50}, {Unit::Year, 100},
    {Unit::Year, 200}, {Unit::Year, 500}, {Unit::Year, 1000}, {Unit::Year, 2000}, {Unit::Year, 5000}};

constexpr qint64 MinuteLength = 60'000;
constexpr qint64 HourLength = 60 * MinuteLength;
constexpr qint64 DayLength = 24 * HourLength;
// The mean year and month of the calendar (365.2425 days): ticks this far
// apart stay within two days of the middle of each month or year.
constexpr qint64 YearLength = 31'556'952'000;
constexpr qint64 MonthLength = YearLength / 12;

// The narrowest span the axis shows: closer moments would be spread over
// minutes, as if they were far apart.
constexpr qint64 ShortestSpan = HourLength;

qint64 floorDivide(qint64 a, qint64 b)
{
    const qint64 quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

qint64 lengthOf(Step step)
{
    constexpr qint64 lengths[] = {MinuteLength, HourLength, DayLength, MonthLength, YearLength};
    return step.count * lengths[static_cast<int>(step.unit)];
}

// The moment of that local wall-clock time, if it exists.
std::optional<qint64> momentOf(QDate date, QTime time)
{
    const QDateTime moment(date, time);
    if (!moment.isValid())
        return std::nullopt;
    return moment.toMSecsSinceEpoch();
}

// The first tick for ticks of this step from `moment` on: the round time of
// day at or before it (14:30 for 15 minutes), the middle of its day or month
// or of the one before, the middle of its year in the step's whole numbers
// of years (2020 for 10 years). Days and months start where the moments
// start, as their labels are no rounder for a multiple and the axis would
// only lose room.
std::optional<qint64> firstTickFor(Step step, qint64 moment)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(moment);
    const QDate date = local.date();
    const bool inMultiples = step.unit != Unit::Day && step.unit != Unit::Month;
    const auto before = [step, moment, inMultiples](qint64 unit, auto tickAt) -> std::optional<qint64> {
        if (inMultiples)
            unit = floorDivide(unit, step.count) * step.count;
        for (;;) {
            const std::optional<qint64> tick = tickAt(unit);
            if (!tick || *tick <= moment)
                return tick;
            unit -= inMultiples ? step.count : 1;
        }
    };
    switch (step.unit) {
    case Unit::Minute:
    case Unit::Hour: {
        const qint64 minutes = (step.unit == Unit::Hour ? 60 : 1);
        const qint64 sinceMidnight = (local.time().hour() * 60 + local.time().minute()) / minutes;
        const std::optional<qint64> midnight = momentOf(date, QTime(0, 0));
        if (!midnight)
            return std::nullopt;
        return before(sinceMidnight, [&midnight, minutes](qint64 unit) -> std::optional<qint64> {
            return *midnight + unit * minutes * MinuteLength;
        });
    }
    case Unit::Day:
        return before(
            date.toJulianDay(), [](qint64 day) { return momentOf(QDate::fromJulianDay(day), QTime(12, 0)); });
    case Unit::Month:
        return before(date.year() * qint64(12) + date.month() - 1, [](qint64 month) {
            const auto year = static_cast<int>(floorDivide(month, 12));
            return year < 1
                ? std::nullopt
                : momentOf(QDate(year, static_cast<int>(month - year * qint64(12)) + 1, 16), QTime(0, 0));
        });
    case Unit::Year:
        return before(date.year(), [](qint64 year) {
            return year < 1 ? std::nullopt : momentOf(QDate(static_cast<int>(year), 7, 2), QTime(0, 0));
        });
    }
    return std::nullopt;
}

// The locale's short time of day, without seconds.
QString timeOfDayFormat(const QLocale &locale)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    const qsizetype seconds = format.indexOf(u's');
    if (seconds > 0) {
        qsizetype end = seconds;
        while (end < format.size() && format[end] == u's')
            ++end;
        format.remove(seconds - 1, end - seconds + 1);
    }
    return format;
}

QString formatOf(Step step, const TimeTicks &ticks, const QLocale &locale)
{
    switch (step.unit) {
    case Unit::Minute:
    case Unit::Hour: {
        const bool oneDay = QDateTime::fromMSecsSinceEpoch(ticks.first).date() ==
            QDateTime::fromMSecsSinceEpoch(ticks.last).date();
        return oneDay ? timeOfDayFormat(locale) : QStringLiteral("ddd ") + timeOfDayFormat(locale);
    }
    case Unit::Day:
        return locale.dateFormat(QLocale::ShortFormat);
    case Unit::Month:
        return QStringLiteral("MMM yyyy");
    case Unit::Year:
        return QStringLiteral("yyyy");
    }
    return {};
}

bool allDiffer(const QStringList &labels)
{
    return QSet<QString>(labels.cbegin(), labels.cend()).size() == labels.size();
}

} // namespace

QStringList timeTickLabels(const TimeTicks &ticks, const QLocale &locale)
{
    // Computed as the axis computes the moments it labels.
    const auto first = static_cast<qreal>(ticks.first);
    const auto last = static_cast<qreal>(ticks.last);
    QStringList labels;
    for (int index = 0; index < ticks.count; ++index) {
        const qreal moment = first + (index * (last - first) / (ticks.count - 1));
        labels << locale.toString(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(moment)), ticks.format);
    }
    return labels;
}

TimeTicks chooseTimeTicks(qint64 earliest, qint64 latest, double length, double gap,
    const std::function<double(const QString &)> &labelWidth, const QLocale &locale)
{
    if (latest - earliest < ShortestSpan) {
        earliest = earliest + (latest - earliest) / 2 - ShortestSpan / 2;
        latest = earliest + ShortestSpan;
    }
    // More steps than this cannot stand a gap apart, whatever their labels.
    const double mostSteps = std::max(1.0, length / gap);
    std::optional<TimeTicks> fallback;
    for (const Step step : Steps) {
        const std::optional<qint64> first = firstTickFor(step, earliest);
        if (!first)
            continue;
        const qint64 apart = lengthOf(step);
        const qint64 steps = std::max<qint64>(1, (latest - *first + apart - 1) / apart);
        if (static_cast<double>(steps) > mostSteps)
            continue;
        TimeTicks ticks {*first, *first + steps * apart, static_cast<int>(steps) + 1, {}};
        ticks.format = formatOf(step, ticks, locale);
        const QStringList labels = timeTickLabels(ticks, locale);
        if (!allDiffer(labels))
            continue;
        double widest = 0;
        for (const QString &label : labels)
            widest = std::max(widest, labelWidth(label));
        if (widest + gap <= length / static_cast<double>(steps))
            return ticks;
        if (!fallback && steps == 1)
            fallback = ticks;
    }
    return fallback.value_or(TimeTicks {earliest, latest, 2, QStringLiteral("yyyy")});
}
