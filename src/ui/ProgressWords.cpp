#include "ProgressWords.h"

#include <QStringList>

namespace {

constexpr std::int64_t DayMs = 86'400'000;
constexpr int OftenGiven = 2;
constexpr int NamedMixUps = 3;

} // namespace

QString daysAgo(std::int64_t moment, std::int64_t now)
{
    const std::int64_t days = std::max<std::int64_t>(0, (now - moment) / DayMs);
    if (days == 0)
        return QStringLiteral("today");
    if (days == 1)
        return QStringLiteral("yesterday");
    return QStringLiteral("%1 days ago").arg(days);
}

QString progressWords(const AnswerStats &stats, const std::vector<MixUp> &mixUps, std::int64_t now,
    const std::function<QString(int)> &textOf)
{
    if (stats.total == 0 || !stats.lastAnswer)
        return {};
    QString words = QStringLiteral("%1 of %2 right, last asked %3")
                        .arg(stats.right)
                        .arg(stats.total)
                        .arg(daysAgo(*stats.lastAnswer, now));
    QStringList given;
    for (const MixUp &mixUp : mixUps) {
        if (mixUp.count < OftenGiven || given.size() == NamedMixUps)
            break;
        given << QStringLiteral("%1 (%2)").arg(textOf(mixUp.element)).arg(mixUp.count);
    }
    if (!given.isEmpty())
        words += QStringLiteral(", often given: ") + given.join(QStringLiteral(", "));
    return words;
}
