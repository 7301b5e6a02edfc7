/*
 * Words the progress map shows for one element. daysAgo compares the calendar dates of two moments
 * in a time zone, and progressWords writes the right and total counts with that age, then names up
 * to three mix-ups given at least twice through the caller's textOf.
 */
#include "ProgressWords.h"

#include <QDateTime>
#include <QStringList>

namespace {

// A mix-up is named only once it was given at least this many times.
constexpr int OftenGiven = 2;
// At most this many mix-ups are named.
constexpr int NamedMixUps = 3;

} // namespace

QString daysAgo(std::int64_t moment, std::int64_t now, const QTimeZone &zone)
{
    const QDate day = QDateTime::fromMSecsSinceEpoch(moment, zone).date();
    const QDate today = QDateTime::fromMSecsSinceEpoch(now, zone).date();
    // A moment outside the dates a clock can show is only in a damaged file.
    const std::int64_t days =
        day.isValid() && today.isValid() ? std::max<std::int64_t>(0, day.daysTo(today)) : 0;
    if (days == 0)
        return QStringLiteral("today");
    if (days == 1)
        return QStringLiteral("yesterday");
    return QStringLiteral("%1 days ago").arg(days);
}

QString progressWords(const AnswerStats &stats, const std::vector<MixUp> &mixUps, std::int64_t now,
    const std::function<QString(int)> &textOf)
{
    // Nothing counted, or no moment of a last answer, gives an empty string.
    if (stats.total == 0 || !stats.lastAnswer)
        return {};
    QString words = QStringLiteral("%1 of %2 right, last asked %3")
                        .arg(stats.right)
                        .arg(stats.total)
                        .arg(daysAgo(*stats.lastAnswer, now));
    QStringList given;
    // The loop stops at the first mix-up given fewer than twice, so it expects the list ordered
    // from most to least often given; counts 5, 3, 1 name the first two only.
    for (const MixUp &mixUp : mixUps) {
        if (mixUp.count < OftenGiven || given.size() == NamedMixUps)
            break;
        given << QStringLiteral("%1 (%2)").arg(textOf(mixUp.element)).arg(mixUp.count);
    }
    if (!given.isEmpty())
        words += QStringLiteral(", often given: ") + given.join(QStringLiteral(", "));
    return words;
}
