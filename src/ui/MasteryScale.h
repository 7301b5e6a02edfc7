#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <optional>

// How the progress map colours what the learner knows: five bands of a
// sequential scale that stays ordered for colour-blind eyes (dark violet
// through teal to yellow, lightness rising all the way), and the desktop's
// button face, hatched, for an element never asked.
struct MasteryBand
{
    double from; // the lowest probability of a right answer in the band
    QColor face;
    const char *name; // as the legend and a screen reader say it
};

inline constexpr int MasteryBandCount = 5;
const std::array<MasteryBand, MasteryBandCount> &masteryBands();

// The band of a probability 0..1.
const MasteryBand &masteryBand(double probability);

// "never asked", or the band's name with the probability as a percentage.
QString masteryWords(std::optional<double> probability);
