#pragma once

#include <cstdint>
#include <random>

// Where the drill's draws come from. The program uses a clock-seeded
// generator; tests script the draws.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // A uniform draw from low..high, both included; low <= high.
    virtual int uniform(int low, int high) = 0;
};

class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(std::uint64_t seed);
    int uniform(int low, int high) override;

    // A seed taken from the clock, for the program's own generator.
    static std::uint64_t clockSeed();

private:
    std::mt19937_64 m_engine;
};
