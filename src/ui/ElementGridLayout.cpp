#include "ElementGridLayout.h"

#include <algorithm>
#include <optional>

namespace {

// A row of neighbouring elements on one block panel.
struct ElementRun
{
    GridBlock block;
    int row;
    int firstColumn;
    int first;
    int last;
};

constexpr ElementRun Runs[] = {
    {GridBlock::S, 0, 0, 1, 1},
    {GridBlock::S, 1, 0, 3, 4},
    {GridBlock::S, 2, 0, 11, 12},
    {GridBlock::S, 3, 0, 19, 20},
    {GridBlock::S, 4, 0, 37, 38},
    {GridBlock::S, 5, 0, 55, 56},
    {GridBlock::S, 6, 0, 87, 88},
    {GridBlock::D, 3, 0, 21, 30},
    {GridBlock::D, 4, 0, 39, 48},
    {GridBlock::D, 5, 1, 72, 80},
    {GridBlock::D, 6, 1, 104, 112},
    {GridBlock::P, 0, 5, 2, 2},
    {GridBlock::P, 1, 0, 5, 10},
    {GridBlock::P, 2, 0, 13, 18},
    {GridBlock::P, 3, 0, 31, 36},
    {GridBlock::P, 4, 0, 49, 54},
    {GridBlock::P, 5, 0, 81, 86},
    {GridBlock::P, 6, 0, 113, 118},
    {GridBlock::F, 0, 0, 57, 71},
    {GridBlock::F, 1, 0, 89, 103},
};

constexpr int Across = 23;
constexpr int Down = 22;

int columnLeft(GridBlock block, int column)
{
    if (block != GridBlock::F)
        return 1 + Across * column;
    // The f-block panel was laid out by hand: one step is a pixel short.
    return 15 + Across * column - (column >= 5 ? 1 : 0);
}

// Where a block's first column and row lie in the whole table. The f-block
// rows come below the seventh period, and their first column stands under the
// table's fourth.
QPoint blockCell(GridBlock block)
{
    switch (block) {
    case GridBlock::S:
        return {0, 0};
    case GridBlock::D:
        return {2, 0};
    case GridBlock::P:
        return {12, 0};
    case GridBlock::F:
        break;
    }
    return {3, 7};
}

} // namespace

std::vector<ElementPlace> elementPlaces()
{
    std::vector<ElementPlace> places;
    for (const ElementRun &run : Runs) {
        for (int number = run.first; number <= run.last; ++number) {
            const int column = run.firstColumn + number - run.first;
            places.push_back({number, run.block, QPoint(columnLeft(run.block, column), 1 + Down * run.row),
                blockCell(run.block) + QPoint(column, run.row)});
        }
    }
    return places;
}

QRect blockGeometry(GridBlock block)
{
    switch (block) {
    case GridBlock::S:
        return {1, 1, 47, 156};
    case GridBlock::D:
        return {47, 1, 231, 160};
    case GridBlock::P:
        return {277, 1, 139, 160};
    case GridBlock::F:
        return {57, 170, 359, 46};
    }
    return {};
}

int neighbourInGrid(int atomicNumber, GridStep step)
{
    static const std::vector<ElementPlace> places = elementPlaces();
    const auto from = std::find_if(places.begin(), places.end(),
        [atomicNumber](const ElementPlace &place) { return place.atomicNumber == atomicNumber; });
    if (from == places.end())
        return atomicNumber;
    const bool alongRow = step == GridStep::Left || step == GridStep::Right;
    const int direction = step == GridStep::Left || step == GridStep::Up ? -1 : 1;
    // How far a place lies ahead in the direction of the step, on the same
    // row or column; nothing for a place off that line or behind.
    const auto ahead = [&](const ElementPlace &place) -> std::optional<int> {
        const QPoint offset = place.cell - from->cell;
        const int across = alongRow ? offset.y() : offset.x();
        const int along = (alongRow ? offset.x() : offset.y()) * direction;
        if (across != 0 || along <= 0)
            return std::nullopt;
        return along;
    };
    int nearest = atomicNumber;
    int distance = 0;
    for (const ElementPlace &place : places) {
        const std::optional<int> along = ahead(place);
        if (along && (distance == 0 || *along < distance)) {
            nearest = place.atomicNumber;
            distance = *along;
        }
    }
    return nearest;
}
