#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

// Where the chart's time axis puts its ticks and how it labels them. The axis
// (QDateTimeAxis) spaces its ticks evenly from its first moment to its last
// and labels each by one format; these choose that range, count and format.
struct TimeTicks
{
    qint64 first = 0; // milliseconds since 1970
    qint64 last = 0;
    int count = 2;
    QString format; // as QLocale::toString takes it

    friend bool operator==(const TimeTicks &, const TimeTicks &) = default;
};

// The labels, first to last, as the axis shows them in the local time zone.
QStringList timeTickLabels(const TimeTicks &ticks, const QLocale &locale);

// The finest round ticks (every 1, 2, 5, 10, 15 or 30 minutes, 1, 2, 3, 6 or
// 12 hours, 1, 2, 7 or 14 days, 1, 2, 3 or 6 months, or a round number of
// years) that span the moments from `earliest` to `latest` (milliseconds
// since 1970; widened to an hour around them when closer) with labels that
// all differ and that stand at least `gap` apart on an axis `length` long,
// each as wide as `labelWidth` measures it. Times of day label ticks of less
// than a day (with the weekday when they span midnight), the locale's short
// date ticks of days, month and year ticks of months, the year ticks of
// years. Ticks of a day and longer stand in the middle of what they name, so
// that a change of daylight-saving time never moves one into the day or month
// before. When nothing fits, the finest of two ticks whose labels differ.
TimeTicks chooseTimeTicks(qint64 earliest, qint64 latest, double length, double gap,
    const std::function<double(const QString &)> &labelWidth, const QLocale &locale);
