#pragma once

#include <QPoint>
#include <QRect>

#include <vector>

// The element page is a periodic table cut into four blocks, each on a panel
// of its own so that the empty top rows of the d-block can hold a button.

enum class GridBlock { S, D, P, F };

inline constexpr int ElementButtonSize = 22;

struct ElementPlace
{
    int atomicNumber;
    GridBlock block;
    QPoint topLeft; // on the block's panel
};

// Every element once, in the order its button is made: hydrogen first, then
// block by block and row by row.
std::vector<ElementPlace> elementPlaces();

// A block panel's place on the element page.
QRect blockGeometry(GridBlock block);
