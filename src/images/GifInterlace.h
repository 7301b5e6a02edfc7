#pragma once

#include <array>

// An interlaced GIF stores its rows in four passes: every eighth row from
// row 0, every eighth from row 4, every fourth from row 2, every second from
// row 1.
namespace GifInterlace {

struct Pass
{
    int firstRow;
    int step;
};

inline constexpr std::array<Pass, 4> Passes {{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
// The order of a plain image, in the same form.
inline constexpr std::array<Pass, 1> Plain {{{0, 1}}};

} // namespace GifInterlace
