/*
 * Holds the five bands in one static table, rising by 0.2 from 0, and maps a probability to a band
 * and to words.
 */
#include "MasteryScale.h"

#include <cmath>

const std::array<MasteryBand, MasteryBandCount> &masteryBands()
{
    static const std::array<MasteryBand, MasteryBandCount> bands {{
        {0.0, QColor(0x44, 0x01, 0x54), "not known"},
        {0.2, QColor(0x3b, 0x52, 0x8b), "weak"},
        {0.4, QColor(0x21, 0x91, 0x8c), "half known"},
        {0.6, QColor(0x5e, 0xc9, 0x62), "good"},
        {0.8, QColor(0xfd, 0xe7, 0x25), "known"},
    }};
    return bands;
}

const MasteryBand &masteryBand(double probability)
{
    const auto &bands = masteryBands();
    // From the top band down, the first whose lower bound the probability reaches: 0.65 fails 0.8
    // and stops at 0.6, "good".
    for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
        if (probability >= band->from)
            return *band;
    }
    // Reached only below 0 or for NaN, which compares false with every bound.
    return bands.front();
}

QString masteryWords(std::optional<double> probability)
{
    if (!probability)
        return QStringLiteral("never asked");
    return QStringLiteral("%1, %2 % likely right")
        .arg(QLatin1StringView(masteryBand(*probability).name))
        .arg(std::lround(*probability * 100));
}
