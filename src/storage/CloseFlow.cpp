/*
 * Builds the result record of a finished practice from its counters, the learner's name converted
 * to Windows-1252, and the moment turned into a day count on the zone's clock.
 */
#include "CloseFlow.h"

#include "DayCount.h"
#include "Practice.h"
#include "Windows1252.h"

ResultRecord makeResultRecord(const PracticeCounters &counters, const QString &playerName,
    const QDateTime &moment, const QTimeZone &zone)
{
    const QByteArray name = toWindows1252Lossy(playerName);
    ResultRecord record;
    record.name = std::string_view(name.constData(), name.size());
    record.correct = static_cast<std::uint16_t>(counters.Correct);
    record.attempted = static_cast<std::uint16_t>(counters.Attempted);
    record.moment = toDayCount(moment, zone);
    record.score = counters.Score;
    return record;
}
