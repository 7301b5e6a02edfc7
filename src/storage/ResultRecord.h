#pragma once

#include "FixedString.h"

#include <cstdint>
#include <optional>

inline constexpr std::size_t PlayerNameCapacity = 20;

// One finished practice in the results history.
struct ResultRecord
{
    FixedString<PlayerNameCapacity> name; // Windows-1252 bytes
    std::uint16_t correct = 0; // the low 16 bits of the counter
    std::uint16_t attempted = 0; // the low 16 bits of the counter
    double moment = 0; // a day count, see DayCount.h
    std::int32_t score = 0;

    friend bool operator==(const ResultRecord &, const ResultRecord &) = default;
};

// correct * 100 / attempted, or std::nullopt when nothing was attempted, which
// a stored record shows only after a count wrapped at 65536.
std::optional<double> resultPercentage(std::int64_t correct, std::int64_t attempted);
