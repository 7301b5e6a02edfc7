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
    // Column and row in the table as the learner sees it: 18 columns, the
    // seven periods, then the two f-block rows below them, each f-block
    // element under the column it is drawn under.
    QPoint cell;
};

// Every element once, in the order its button is made: hydrogen first, then
// block by block and row by row.
std::vector<ElementPlace> elementPlaces();

// A block panel's place on the element page.
QRect blockGeometry(GridBlock block);

enum class GridStep { Left, Right, Up, Down };

// The element an arrow key leads to from `atomicNumber`: the nearest one in
// that direction along its row or column, over any gap, from the periods down
// into the f-block rows and back; `atomicNumber` itself when there is none.
int neighbourInGrid(int atomicNumber, GridStep step);
