/*
 * Draws the drill's numbers from a 64-bit Mersenne Twister seeded with a given number or the
 * clock.
 */
#include "RandomSource.h"

#include <chrono>

SeededRandom::SeededRandom(std::uint64_t seed)
    : m_engine(seed)
{ }

int SeededRandom::uniform(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(m_engine);
}

std::uint64_t SeededRandom::clockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
