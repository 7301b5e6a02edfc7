#include "ElementGridLayout.h"
#include "ElementGroups.h"
#include "ElementTable.h"
#include "PictureFilter.h"

#include <QRect>

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ElementGrid, PlacesEveryElementOnceInsideItsBlockWithoutOverlap)
{
    const std::vector<ElementPlace> places = elementPlaces();
    ASSERT_EQ(places.size(), std::size_t(ElementCount));
    EXPECT_EQ(places.front().atomicNumber, 1) << "hydrogen's button comes first";
    std::set<int> seen;
    for (const ElementPlace &place : places) {
        EXPECT_TRUE(seen.insert(place.atomicNumber).second) << place.atomicNumber;
        const QRect block = blockGeometry(place.block);
        const QRect button(place.topLeft, QSize(ElementButtonSize, ElementButtonSize));
        EXPECT_TRUE(QRect(QPoint(0, 0), block.size()).contains(button)) << place.atomicNumber;
    }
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
        if (place.block == GridBlock::F && place.topLeft.y() == 1)
            lefts.push_back(place.topLeft.x());
    }
    EXPECT_EQ(
        lefts, std::vector<int>({15, 38, 61, 84, 107, 129, 152, 175, 198, 221, 244, 267, 290, 313, 336}));
}

struct GridWalk
{
    const char *name;
    int from;
    GridStep step;
    int to;
};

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

INSTANTIATE_TEST_SUITE_P(ElementGrid, ArrowKeyOnTheGrid, testing::ValuesIn(GridWalks),
    [](const testing::TestParamInfo<GridWalk> &info) { return std::string(info.param.name); });

TEST(ElementGrid, EveryElementIsReachedByArrowKeysFromHydrogen)
{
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

TEST(PredefinedGroups, HaveTheirNamesAndSizesInListOrder)
{
    const std::pair<const char *, std::size_t> expected[] = {
        {"First 20 Elements", 20},
        {"Alkali Metals", 6},
        {"Alkaline Earths", 6},
        {"Transition Metals (1st Row)", 10},
        {"Transition Metals (2nd Row)", 10},
        {"Transition Metals (3rd Row)", 9},
        {"Group 13", 6},
        {"Group 14", 6},
        {"Group 15", 6},
        {"Group 16", 6},
        {"Halogens", 6},
        {"Inert Gases", 7},
        {"Lanthanides", 15},
        {"Actinides", 15},
        {"Transuranium", 26},
        {"Tranactinides", 15},
        {"Synthetic", 30},
    };
    for (std::size_t item = 0; item < std::size(expected); ++item) {
        const PredefinedGroup &group = PredefinedGroups()[item];
        EXPECT_EQ(group.text, expected[item].first);
        EXPECT_EQ(group.members.count(), expected[item].second) << group.text;
        EXPECT_FALSE(group.members.test(0)) << group.text;
    }
    EXPECT_FALSE(PredefinedGroups()[5].members.test(57)) << "lanthanum is a lanthanide only";
    EXPECT_TRUE(PredefinedGroups()[6].members.test(81));
}

// Every member of every group, written out, so that a wrong or missing
// atomic number fails here and not only a wrong count.
TEST(PredefinedGroups, HoldExactlyTheirMembers)
{
    const auto range = [](int first, int last) {
        std::vector<int> numbers;
        for (int number = first; number <= last; ++number)
            numbers.push_back(number);
        return numbers;
    };
    const auto join = [](std::vector<int> a, const std::vector<int> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<int> members[] = {
        range(1, 20),
        {3, 11, 19, 37, 55, 87},
        {4, 12, 20, 38, 56, 88},
        range(21, 30),
        range(39, 48),
        range(72, 80),
        {5, 13, 31, 49, 81, 113},
        {6, 14, 32, 50, 82, 114},
        {7, 15, 33, 51, 83, 115},
        {8, 16, 34, 52, 84, 116},
        {9, 17, 35, 53, 85, 117},
        {2, 10, 18, 36, 54, 86, 118},
        range(57, 71),
        range(89, 103),
        range(93, 118),
        range(104, 118),
        join({43, 61, 85, 87}, range(93, 118)),
    };
    for (std::size_t item = 0; item < std::size(members); ++item) {
        const PredefinedGroup &group = PredefinedGroups()[item];
        std::vector<int> held;
        for (int number = 0; number <= ElementCount; ++number) {
            if (group.members.test(std::size_t(number)))
                held.push_back(number);
        }
        EXPECT_EQ(held, members[item]) << group.text;
    }
}

TEST(PredefinedGroups, SubsetsDecideTicks)
{
    EXPECT_TRUE(isSubset(ElementSet(), elementSet({1})));
    EXPECT_TRUE(isSubset(elementRange(104, 118), elementRange(93, 118)));
    EXPECT_FALSE(isSubset(elementRange(93, 118), elementRange(104, 118)));
    EXPECT_EQ(atomicNumbers(elementSet({6, 6, 1, 0, 200})), std::vector<int>({1, 6}));
}

TEST(PictureFilter, BecomesSevenNameFiltersMatchingEitherCase)
{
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
