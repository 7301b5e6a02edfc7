/*
 * Checks the conversion between stored colour numbers and QColor. Plain numbers hold red, green
 * and blue a byte each, and the flagged values tested, including -1, take a colour from a palette
 * instead.
 */
#include "StoredColor.h"

#include <QPalette>

#include <gtest/gtest.h>

namespace {

TEST(StoredColor, ExplicitColoursAreRedPlus256GreenPlus65536Blue)
{
    const QPalette palette;
    // Traced: 32768 is 128 × 256, giving green 128; 65535 is 255 + 256 × 255, giving yellow.
    EXPECT_EQ(colorFromStored(32768, palette), QColor(0, 128, 0));
    EXPECT_EQ(colorFromStored(65535, palette), QColor(255, 255, 0));
    EXPECT_EQ(colorFromStored(255, palette), QColor(255, 0, 0));
    EXPECT_EQ(storedFromColor(QColor(0, 128, 0)), 32768);
    EXPECT_EQ(storedFromColor(QColor(12, 34, 56)), 12 + 256 * 34 + 65536 * 56);
}

TEST(StoredColor, DesktopColoursMapToTheNearestPaletteRole)
{
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(1, 2, 3));
    palette.setColor(QPalette::Highlight, QColor(4, 5, 6));
    palette.setColor(QPalette::Window, QColor(7, 8, 9));
    EXPECT_EQ(colorFromStored(int(0x8000000F), palette), QColor(1, 2, 3)) << "button face";
    EXPECT_EQ(colorFromStored(int(0x8000000D), palette), QColor(4, 5, 6)) << "highlight";
    // An index the mapping does not know, and -1, both fall back to the Window colour.
    EXPECT_EQ(colorFromStored(int(0x800000FF), palette), QColor(7, 8, 9)) << "an unknown index";
    EXPECT_EQ(colorFromStored(-1, palette), QColor(7, 8, 9));
}

} // namespace
