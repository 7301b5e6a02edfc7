/*
 * Chooses ticks for the chart's value axes: a tick count for percentage axes from a fixed table,
 * and for other axes a whole, round step found by trying 1, 2, 2.5 and 5 at rising powers of ten.
 */
#include "ValueAxisTicks.h"

#include <algorithm>
#include <cmath>

int percentTickCount(double length, double spacing)
{
    int chosen = PercentTickCounts[0];
    for (const int count : PercentTickCounts) {
        // Counts rise through the table, so the last that fits wins: on an axis 300 long with
        // spacing 40, 6 ticks stand 60 apart and are chosen, while 11 ticks stand only 30 apart.
        if (length / (count - 1) >= spacing)
            chosen = count;
    }
    return chosen;
}

ValueTicks chooseValueTicks(double lowest, double highest, int count)
{
    const int steps = std::max(count, 2) - 1;
    // Two ticks of values either side of 0 are no multiples of any step.
    const auto ends = [&] {
        const double low = std::floor(lowest);
        return ValueTicks {low, std::max(std::ceil(highest), low + 1), 2};
    };
    if (steps == 1)
        return ends();
    for (double power = 1; std::isfinite(power); power *= 10) {
        for (const double factor : {1.0, 2.0, 2.5, 5.0}) {
            const double step = factor * power;
            if (step != std::floor(step))
                continue;
            const double low = std::floor(lowest / step);
            const double used = std::ceil(highest / step) - low;
            if (used > steps)
                continue;
            // Whatever steps the values leave, half below them.
            const double start = (low - std::floor((steps - used) / 2)) * step;
            return ValueTicks {start, start + steps * step, steps + 1};
        }
    }
    return ends();
}
