#pragma once

#include <QDateTime>
#include <QTimeZone>

// A moment as the results file keeps it: days since 30 December 1899, 00:00,
// on the wall clock of a zone (the learner's local time), with the time of
// day as the fraction of a day. The whole part counts days and the fraction
// is always the time of day, also before 1899, where the whole part is
// negative: -1.25 is 29 December 1899, 06:00, not 28 December 18:00. So -0.5
// and 0.5 are the same moment, 30 December 1899, 12:00.
//
// Being wall-clock time, the count follows the clock across daylight-saving
// changes: noon to noon is 1.0 even on a 23-hour day.

// The day count of the moment on the zone's clock, to the millisecond. NaN for
// an invalid moment.
double toDayCount(const QDateTime &moment, const QTimeZone &zone = QTimeZone::systemTimeZone());

// Whether the count is a moment of the years 1 to 9999, which fromDayCount
// turns into a valid QDateTime; NaN and the infinities are not.
bool isValidDayCount(double days);

// The moment in the zone, rounded to the millisecond. A wall-clock time that
// the zone skips (in a spring-forward gap) comes out moved past the gap; one
// that the zone passes twice is one of the two. An invalid QDateTime for NaN,
// an infinity or a count outside the years 1 to 9999, as only a damaged file
// holds.
QDateTime fromDayCount(double days, const QTimeZone &zone = QTimeZone::systemTimeZone());
