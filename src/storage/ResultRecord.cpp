/*
 * Computes a result's percentage from its correct and attempted counts.
 */
#include "ResultRecord.h"

std::optional<double> resultPercentage(std::int64_t correct, std::int64_t attempted)
{
    if (attempted == 0)
        return std::nullopt;
    return static_cast<double>(correct) * 100.0 / static_cast<double>(attempted);
}
