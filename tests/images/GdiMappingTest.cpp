/*
 * Checks that GdiMapping turns a logical point into a device point for each map mode. Each case
 * sets the mode, then the window and viewport origins and extents, asks for the resulting
 * transform and maps one logical point. The expected device point is compared on both axes. The
 * table holds the cases for text, anisotropic and isotropic scaling, fixed physical units, a
 * refused zero extent and an unknown mode.
 */
#include "GdiMapping.h"
#include "GdiConstants.h"

#include <gtest/gtest.h>

namespace {

// One mapping setup: a mode, window and viewport origins and extents, a logical point and the
// device point it must reach.
struct MappingCase
{
    const char *name;
    quint32 mode;
    QPointF windowOrg;
    QSizeF windowExt;
    QPointF viewportOrg;
    QSizeF viewportExt;
    QPointF logical;
    QPointF device;
    friend void PrintTo(const MappingCase &c, std::ostream *os) { *os << c.name; }
};

class Mapping : public testing::TestWithParam<MappingCase>
{
};

TEST_P(Mapping, MapsLogicalToDeviceCoordinates)
{
    const MappingCase &c = GetParam();
    GdiMapping mapping;
    mapping.setMapMode(c.mode);
    mapping.setWindowOrg(c.windowOrg);
    mapping.setWindowExt(c.windowExt);
    mapping.setViewportOrg(c.viewportOrg);
    mapping.setViewportExt(c.viewportExt);
    const QPointF device = mapping.transform().map(c.logical);
    EXPECT_DOUBLE_EQ(device.x(), c.device.x());
    EXPECT_DOUBLE_EQ(device.y(), c.device.y());
}

// In UnknownModeIgnored, (1, 1) reaches (6, 6): only the viewport origin 5 is added, so the
// extents 2 and 4 do not scale it.
INSTANTIATE_TEST_SUITE_P(Modes, Mapping,
    testing::Values(
        // Extents mean nothing in the text mode: origins only.
        MappingCase {"Text", Gdi::MM_TEXT, {10, 20}, {500, 500}, {1, 2}, {7, 7}, {15, 30}, {6, 12}},
        MappingCase {"Anisotropic", Gdi::MM_ANISOTROPIC, {100, 200}, {200, 100}, {0, 0}, {100, 100},
            {150, 250}, {25, 50}},
        // The smaller scale for both axes.
        MappingCase {
            "Isotropic", Gdi::MM_ISOTROPIC, {0, 0}, {200, 100}, {0, 0}, {100, 100}, {100, 100}, {50, 50}},
        MappingCase {"IsotropicKeepsEachSign", Gdi::MM_ISOTROPIC, {0, 0}, {200, 100}, {0, 0}, {100, -100},
            {100, 100}, {50, -50}},
        MappingCase {"FlippedWindow", Gdi::MM_ANISOTROPIC, {0, 100}, {100, -100}, {0, 0}, {100, 100},
            {10, 90}, {10, 10}},
        // An inch is 96 pixels and y grows upwards.
        MappingCase {"Twips", Gdi::MM_TWIPS, {0, 0}, {1, 1}, {0, 0}, {1, 1}, {1440, 720}, {96, -48}},
        MappingCase {"HiMetric", Gdi::MM_HIMETRIC, {0, 0}, {1, 1}, {0, 0}, {1, 1}, {2540, 0}, {96, 0}},
        // A zero extent is refused and the previous one kept.
        MappingCase {
            "ZeroExtentIgnored", Gdi::MM_ANISOTROPIC, {0, 0}, {0, 50}, {0, 0}, {4, 4}, {1, 1}, {4, 4}},
        MappingCase {"UnknownModeIgnored", 99, {0, 0}, {2, 2}, {5, 5}, {4, 4}, {1, 1}, {6, 6}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
