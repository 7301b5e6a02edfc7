#pragma once

#include "ResultRecord.h"

#include <cstdint>

// A practice as the results history stores it; counts are cut to the
// record's 16 bits as the program cuts them.
inline ResultRecord storedPractice(const char *name, int correct, int attempted, double moment, int score)
{
    ResultRecord practice;
    practice.name = name;
    practice.correct = static_cast<std::uint16_t>(correct);
    practice.attempted = static_cast<std::uint16_t>(attempted);
    practice.moment = moment;
    practice.score = score;
    return practice;
}
