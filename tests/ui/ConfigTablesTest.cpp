/*
 * Checks the periodic-table layout helpers and the picture file filter. elementPlaces gives each
 * element's block and its top-left inside that block, blockGeometry places each block, and
 * neighbourInGrid moves from one atomic number to another by arrow key. The tests check that
 * buttons stay inside their blocks and never overlap once each is offset by its block's origin,
 * and that every element can be reached from hydrogen by arrow steps. A last test checks that
 * pictureNameFilters expands one filter string into separate name filters, with each pattern in
 * both letter cases.
 */
#include "ElementGridLayout.h"
#include "ElementTable.h"
#include "PictureFilter.h"

#include <QRect>

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ElementGrid, PlacesEveryElementOnceInsideItsBlockWithoutOverlap)
{
    const std::vector<ElementPlace> places = elementPlaces();
    // Matching ElementCount here, together with the uniqueness check below, means each element
    // appears exactly once.
    ASSERT_EQ(places.size(), std::size_t(ElementCount));
    EXPECT_EQ(places.front().atomicNumber, 1) << "hydrogen's button comes first";
    std::set<int> seen;
    for (const ElementPlace &place : places) {
        // insert().second is false for a repeated atomic number, so a duplicate fails here and
        // reports its number.
        EXPECT_TRUE(seen.insert(place.atomicNumber).second) << place.atomicNumber;
        const QRect block = blockGeometry(place.block);
        const QRect button(place.topLeft, QSize(ElementButtonSize, ElementButtonSize));
        // topLeft is relative to its block, so the button is tested against a rectangle of the
        // block's size at the origin, not against the block's placed rectangle.
        EXPECT_TRUE(QRect(QPoint(0, 0), block.size()).contains(button)) << place.atomicNumber;
    }
    // Every pair is compared, n(n-1)/2 checks. Each button is first moved into one shared frame by
    // adding its block's top-left, because two blocks can use the same local coordinates.
    for (std::size_t a = 0; a < places.size(); ++a) {
        for (std::size_t b = a + 1; b < places.size(); ++b) {
            const QRect first(places[a].topLeft + blockGeometry(places[a].block).topLeft(),
                QSize(ElementButtonSize, ElementButtonSize));
            const QRect second(places[b].topLeft + blockGeometry(places[b].block).topLeft(),
                QSize(ElementButtonSize, ElementButtonSize));
            EXPECT_FALSE(first.intersects(second)) << places[a].atomicNumber << " " << places[b].atomicNumber;
        }
    }
}

TEST(ElementGrid, FBlockStepsOnePixelShortAfterItsFifthColumn)
{
    std::vector<int> lefts;
    for (const ElementPlace &place : elementPlaces()) {
        // Only F-block buttons with a local top of 1 are kept, which picks a single row of that
        // block.
        if (place.block == GridBlock::F && place.topLeft.y() == 1)
            lefts.push_back(place.topLeft.x());
    }
    // The step is 23 pixels, except from 107 to 129, where it is 22. For example, 84 + 23 = 107,
    // 107 + 22 = 129, then 129 + 23 = 152.
    EXPECT_EQ(
        lefts, std::vector<int>({15, 38, 61, 84, 107, 129, 152, 175, 198, 221, 244, 267, 290, 313, 336}));
}

// One arrow-key case: the starting atomic number, the direction and the expected atomic number.
// Its name becomes the test's suffix.
struct GridWalk
{
    const char *name;
    int from;
    GridStep step;
    int to;
};

// gtest calls PrintTo to show a parameter in failure messages, so a failing case is reported by
// its name.
void PrintTo(const GridWalk &walk, std::ostream *out)
{
    *out << walk.name;
}

class ArrowKeyOnTheGrid : public testing::TestWithParam<GridWalk>
{
};

TEST_P(ArrowKeyOnTheGrid, LeadsToTheNeighbourAsTheTableIsDrawn)
{
    EXPECT_EQ(neighbourInGrid(GetParam().from, GetParam().step), GetParam().to);
}

// Where no neighbour exists, the start is expected back (hydrogen Up stays 1). Gaps are crossed to
// the next element, so 56 Right gives 72.
const GridWalk GridWalks[] = {
    {"HydrogenRightOverTheGapToHelium", 1, GridStep::Right, 2},
    {"HeliumLeftBackToHydrogen", 2, GridStep::Left, 1},
    {"HeliumRightStaysAtTheEdge", 2, GridStep::Right, 2},
    {"HydrogenUpStaysAtTheEdge", 1, GridStep::Up, 1},
    {"HydrogenDownToLithium", 1, GridStep::Down, 3},
    {"BerylliumUpOverNothingStays", 4, GridStep::Up, 4},
    {"MagnesiumRightOverTheDBlockGapToAluminium", 12, GridStep::Right, 13},
    {"CalciumRightIntoTheDBlock", 20, GridStep::Right, 21},
    {"BariumRightOverTheLanthanidesPlaceToHafnium", 56, GridStep::Right, 72},
    {"HafniumLeftBackToBarium", 72, GridStep::Left, 56},
    {"ScandiumDownToYttrium", 21, GridStep::Down, 39},
    {"YttriumDownFindsNothingBelow", 39, GridStep::Down, 39},
    {"RutherfordiumDownIntoTheLanthanides", 104, GridStep::Down, 57},
    {"LanthanumDownToActinium", 57, GridStep::Down, 89},
    {"LanthanumUpBackToRutherfordium", 57, GridStep::Up, 104},
    {"BohriumDownToNeodymium", 107, GridStep::Down, 60},
    {"NeodymiumDownToUranium", 60, GridStep::Down, 92},
    {"OganessonDownToLutetium", 118, GridStep::Down, 71},
    {"LutetiumUpToOganesson", 71, GridStep::Up, 118},
    {"LawrenciumUpToLutetium", 103, GridStep::Up, 71},
    {"ActiniumLeftStaysAtTheEdgeOfItsRow", 89, GridStep::Left, 89},
    {"LutetiumLeftAlongTheLanthanides", 71, GridStep::Left, 70},
    {"FranciumDownFindsNothingBelow", 87, GridStep::Down, 87},
    {"RadiumRightToRutherfordium", 88, GridStep::Right, 104},
    {"NeonUpToHelium", 10, GridStep::Up, 2},
};

// The lambda names each instance after its walk, so every name must be unique and a valid
// test-name identifier.
INSTANTIATE_TEST_SUITE_P(ElementGrid, ArrowKeyOnTheGrid, testing::ValuesIn(GridWalks),
    [](const testing::TestParamInfo<GridWalk> &info) { return std::string(info.param.name); });

TEST(ElementGrid, EveryElementIsReachedByArrowKeysFromHydrogen)
{
    // Depth-first flood fill over arrow steps. A number is pushed only when insert adds it, so
    // each element is visited once and the loop ends when no step finds a new one.
    std::set<int> reached {1};
    std::vector<int> todo {1};
    while (!todo.empty()) {
        const int from = todo.back();
        todo.pop_back();
        for (const GridStep step : {GridStep::Left, GridStep::Right, GridStep::Up, GridStep::Down}) {
            const int to = neighbourInGrid(from, step);
            if (reached.insert(to).second)
                todo.push_back(to);
        }
    }
    EXPECT_EQ(reached.size(), std::size_t(ElementCount));
}

TEST(PictureFilter, BecomesSevenNameFiltersMatchingEitherCase)
{
    // Entry 0 combines every pattern, and later entries hold one format each, with each pattern
    // given in lower and upper case, such as *.gif *.GIF.
    const QStringList filters = pictureNameFilters(WallpaperFilter);
    ASSERT_EQ(filters.size(), 7);
    EXPECT_EQ(filters.at(0),
        QStringLiteral("All Supported Graphic Files (*.gif *.GIF *.jpg *.JPG *.jpeg *.JPEG "
                       "*.bmp *.BMP *.ico *.ICO *.emf *.EMF *.wmf *.WMF)"));
    EXPECT_EQ(filters.at(1), QStringLiteral("GIF Image (*.gif) (*.gif *.GIF)"));
    EXPECT_EQ(filters.at(2), QStringLiteral("JPEG Image File (*.jpg;*.jpeg) (*.jpg *.JPG *.jpeg *.JPEG)"));
    EXPECT_EQ(filters.at(6), QStringLiteral("Enhanced Metafiles (*.emf) (*.emf *.EMF)"));
}

} // namespace
