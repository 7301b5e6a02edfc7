#pragma once

#include <QImage>

#include <gtest/gtest.h>

// How far a picture drawn by our readers is from the one another program
// drew of the same file, in a way that lets antialiasing, font hinting and
// sub-pixel placement differ but not a missing fill, a stray outline or
// missing text. Both pictures are first laid on white, as a wallpaper is
// seen on a light window.
struct PictureLikeness
{
    // The largest difference, over the tiles of TileSide x TileSide pixels
    // and their three colour channels, between the tile's mean colours
    // (0 to 255). A fill missing from a tile, or a line of text, moves its
    // mean by far more than edges drawn a pixel apart do.
    double worstTile = 0;
    // The share of pixels (0 to 1) whose colour differs by more than
    // StrongDifference in some channel: many of them mean a shape drawn in
    // the wrong place or not at all, even when it is thin.
    double strongPixels = 0;

    static constexpr int TileSide = 8;
    static constexpr int StrongDifference = 128;
    // Found on the pictures of tests/images/files: drawings of the same
    // file by two sound programs stay below these (the closest reach 35 and
    // 3.5%, where edges fall a pixel apart and fonts are hinted apart),
    // while the same drawings left blank, drawn as bare outlines or crossed
    // by a stray line two pixels wide go above them. A stray line one pixel
    // wide, or a dashed line drawn solid, is not seen.
    static constexpr double MaxWorstTile = 40;
    static constexpr double MaxStrongPixels = 0.04;
};

// Size must match; an empty likeness when it does not.
PictureLikeness measureLikeness(const QImage &actual, const QImage &expected);

// Passes when 'actual' and 'expected' have one size and their likeness is
// within both bounds, and says by how much otherwise.
testing::AssertionResult looksLike(const QImage &actual, const QImage &expected);
