#pragma once

#include "RandomSource.h"

#include <deque>
#include <initializer_list>
#include <stdexcept>

// Hands out a fixed list of draws, in order, and fails the test on a draw
// that was not scripted or is out of the asked range.
class ScriptedRandom : public RandomSource
{
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> draws)
        : m_draws(draws)
    { }

    void add(int draw, int times = 1) { m_draws.insert(m_draws.end(), times, draw); }
    bool exhausted() const { return m_draws.empty(); }
    std::size_t remaining() const { return m_draws.size(); }

    int uniform(int low, int high) override
    {
        if (m_draws.empty())
            throw std::logic_error("a draw was made that the test did not script");
        const int draw = m_draws.front();
        m_draws.pop_front();
        if (draw < low || draw > high)
            throw std::logic_error("a scripted draw is outside the asked range");
        return draw;
    }

private:
    std::deque<int> m_draws;
};
