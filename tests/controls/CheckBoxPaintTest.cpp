// What a check box looks like: the right cell of the right look, the caption
// in its colours, the engraved disabled text and the focus mark.

#include "CheckBoxPainter.h"
#include "ControlsTestSupport.h"
#include "TransparentKey.h"
#include "dxfCheckBox.h"
#include "dxfRes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// Renders TdxfCheckBox controls to images and compares regions of them with dxfRes cells composed
// over the control's green background, checking which cell is drawn, the caption colours and the
// focus mark. paintedBox gives most tests the same font, background and yellow text, so pixel
// colours can be predicted exactly. boxArea and checkBoxGeometry supply the rectangles to compare.
// Two parameterised suites cover the cell drawn for each style and state, and the box and caption
// rectangles for each layout; every case is named by its name field.
const QColor background(0x00, 0x80, 0x00);
const QColor yellow(0xFF, 0xFF, 0x00);

// Pinning the font keeps the caption's width and height fixed, and the fixed green and yellow let
// tests search for exact pixel colours.
std::unique_ptr<TdxfCheckBox> paintedBox(const QString &caption)
{
    auto box = std::make_unique<TdxfCheckBox>();
    box->setFont(pinnedFont());
    box->setColor(background);
    box->setTextColor(yellow);
    box->setCaption(caption);
    return box;
}

// The box area as the user should see it: the cell over the control's colour.
QRect boxArea(const TdxfCheckBox &box)
{
    // The box is centred vertically and integer division truncates: a 17-high control gives (17 -
    // 18) / 2 = 0, and a 10-high one gives -4.
    return QRect(0, (box.height() - 18) / 2, 18, 18);
}

// style is what is asked of the box; shownStyle and shownCell name the strip cell expected on
// screen once the style is clamped to 1..14.
struct CellCase
{
    const char *name;
    int style;
    bool checked;
    bool enabled;
    int shownStyle;
    dxfRes::CellKind shownCell;
};

// Google Test calls this overload to print a parameter, so failures show the case name instead of
// raw bytes.
void PrintTo(const CellCase &c, std::ostream *out)
{
    *out << c.name;
}

class CheckBoxCellTest : public testing::TestWithParam<CellCase>
{
};

TEST_P(CheckBoxCellTest, DrawsTheCellOfItsStateAndLook)
{
    const CellCase &c = GetParam();
    auto box = paintedBox("Caption");
    box->setBoxStyle(c.style);
    box->setChecked(c.checked);
    box->setEnabled(c.enabled);

    const QImage seen = renderOf(box.get());

    // Only the 18x18 box area is compared, so the caption drawn beside it cannot affect the
    // result.
    EXPECT_TRUE(
        sameArea(seen, boxArea(*box), composedOver(dxfRes::cell(c.shownStyle, c.shownCell), background)));
}

// The last three cases check clamping: 0 and -3 draw style 1 and 99 draws style 14, while checked
// and enabled still choose the cell.
INSTANTIATE_TEST_SUITE_P(Looks, CheckBoxCellTest,
    testing::Values(CellCase {"Style1Unchecked", 1, false, true, 1, dxfRes::Unchecked},
        CellCase {"Style7Checked", 7, true, true, 7, dxfRes::Checked},
        CellCase {"Style3DisabledUnchecked", 3, false, false, 3, dxfRes::UncheckedDisabled},
        CellCase {"Style14DisabledChecked", 14, true, false, 14, dxfRes::CheckedDisabled},
        CellCase {"StyleZeroDrawsStyle1", 0, true, true, 1, dxfRes::Checked},
        CellCase {"NegativeStyleDrawsStyle1", -3, false, true, 1, dxfRes::Unchecked},
        CellCase {"Style99DrawsStyle14", 99, true, true, 14, dxfRes::Checked}),
    [](const testing::TestParamInfo<CellCase> &info) { return std::string(info.param.name); });

TEST(CheckBoxPaint, CaptionFirstPutsTheBoxAtTheRightEdge)
{
    auto box = paintedBox("Caption");
    box->setAlignment(TdxfCheckBox::taLeftJustify);
    box->setChecked(true);
    const QImage seen = renderOf(box.get());

    // With the caption first, the box sits against the right edge at x = width - 18. The caption
    // is searched for left of width - 20, so that region never overlaps the box.
    const QRect area(box->width() - 18, (box->height() - 18) / 2, 18, 18);
    EXPECT_TRUE(sameArea(seen, area, composedOver(dxfRes::cell(1, dxfRes::Checked), background)));
    EXPECT_TRUE(containsColor(seen, QRect(0, 0, box->width() - 20, box->height()), yellow));
}

TEST(CheckBoxPaint, OwnGlyphsLookTheSameEnabledAndDisabled)
{
    // The glyph is filled with the key colour except for one red pixel.
    QImage glyph(12, 10, QImage::Format_RGB32);
    glyph.fill(Qt::magenta);
    glyph.setPixel(6, 5, qRgb(0xFF, 0, 0));
    auto box = paintedBox("Own");
    box->setGlyphChecked(glyph);
    box->setChecked(true);
    const QImage enabled = renderOf(box.get());
    box->setEnabled(false);
    const QImage disabled = renderOf(box.get());

    // The box area becomes the glyph's 18-high cell size (the unchecked look
    // still comes from the strip), the glyph centred in it.
    const QRect area(0, (box->height() - 18) / 2, 18, 18);
    QImage glyphInArea(18, 18, QImage::Format_ARGB32);
    glyphInArea.fill(Qt::transparent);
    // Centring 12x10 in 18x18 gives offsets (18 - 12) / 2 = 3 and (18 - 10) / 2 = 4.
    QPainter(&glyphInArea).drawImage(3, 4, withTransparentKey(glyph));
    EXPECT_TRUE(sameArea(enabled, area, composedOver(glyphInArea, background)));
    // Both renders must match the same picture, because the test expects a custom checked glyph to
    // get no disabled variant.
    EXPECT_TRUE(sameArea(disabled, area, composedOver(glyphInArea, background)));
}

TEST(CheckBoxPaint, DisabledCaptionIsEngravedInWhiteAndGrey)
{
    auto box = paintedBox("Disabled");
    // The caption region starts at x = 20, past the 18-wide box.
    const QRect caption(20, 0, box->width() - 20, box->height());
    const QImage enabled = renderOf(box.get());
    box->setEnabled(false);
    const QImage disabled = renderOf(box.get());

    EXPECT_TRUE(containsColor(enabled, caption, yellow));
    // Grey 0x808080 must be absent while enabled, so finding it after disabling shows that the
    // disabled drawing put it there.
    EXPECT_FALSE(containsColor(enabled, caption, QColor(0x80, 0x80, 0x80)));
    EXPECT_FALSE(containsColor(disabled, caption, yellow));
    EXPECT_TRUE(containsColor(disabled, caption, Qt::white));
    EXPECT_TRUE(containsColor(disabled, caption, QColor(0x80, 0x80, 0x80)));
}

TEST(CheckBoxPaint, ADisabledParentDoesNotGreyTheBox)
{
    QWidget parent;
    auto *box = new TdxfCheckBox(&parent);
    box->setFont(pinnedFont());
    box->setColor(background);
    box->setCaption("Child");
    // Only the parent is disabled, and the test expects the enabled unchecked cell of style 1.
    parent.setEnabled(false);

    const QImage seen = renderOf(box);

    EXPECT_TRUE(sameArea(seen, boxArea(*box), composedOver(dxfRes::cell(1, dxfRes::Unchecked), background)));
}

TEST(CheckBoxPaint, WithoutAColourOfItsOwnTheParentShowsAroundBoxAndText)
{
    QWidget parent;
    parent.resize(200, 40);
    parent.setAutoFillBackground(true);
    QPalette striped = parent.palette();
    // Dense4Pattern mixes red with other pixels, so the margin column is searched for red anywhere
    // in it rather than at one pixel.
    striped.setBrush(QPalette::Window, QBrush(Qt::red, Qt::Dense4Pattern));
    parent.setPalette(striped);
    auto *inherits = new TdxfCheckBox(&parent);
    inherits->setFont(pinnedFont());
    inherits->setCaption("Inherits");
    auto *own = new TdxfCheckBox(&parent);
    own->setFont(pinnedFont());
    own->setCaption("Own");
    own->setColor(background);
    own->move(100, 0);

    const QImage seen = renderOf(&parent);

    // This is the last column of the box that has no colour of its own; the test expects the
    // parent's red to show there.
    const QPoint margin(inherits->width() - 1, 0);
    EXPECT_TRUE(containsColor(seen, QRect(margin, QSize(1, inherits->height())), Qt::red));
    // The box with its own colour must fill the same corner with that colour, covering the
    // stripes.
    EXPECT_EQ(QColor(seen.pixel(own->pos() + QPoint(own->width() - 1, 0))), background);
}

class CheckBoxFocusTest : public testing::Test
{
protected:
    QImage focusedRender(const QString &caption)
    {
        // The font is set on the window, so the box inherits it; the focus test reads it back from
        // the box for its metrics.
        m_window.setFont(pinnedFont());
        m_window.resize(200, 60);
        m_box = new TdxfCheckBox(&m_window);
        m_box->setColor(background);
        m_box->setCaption(caption);
        m_box->resize(120, 18);
        m_window.show();
        // hasFocus only reports true for a widget in the active window, and the tests assert this
        // before they read any pixels.
        QApplication::setActiveWindow(&m_window);
        m_box->setFocus();
        return renderOf(m_box);
    }

    QWidget m_window;
    TdxfCheckBox *m_box = nullptr;
};

// This is the bitwise inverse of the green background: ~0x00 = 0xFF and ~0x80 = 0x7F.
const QColor inverseOfBackground(0xFF, 0x7F, 0xFF);

TEST_F(CheckBoxFocusTest, FocusedBoxDotsItsCaptionRectangle)
{
    const QImage seen = focusedRender("Focus");
    ASSERT_TRUE(m_box->hasFocus());

    const QFontMetrics metrics(m_box->font());
    // The caption rectangle is computed with the measured text for the box-left layout, so the
    // expected outline follows the font.
    const QRect outline = checkBoxGeometry(
        m_box->size(), QSize(18, 18), QSize(metrics.horizontalAdvance("Focus"), metrics.height()), false)
                              .caption;
    // Along the top edge the pixels go inverted, untouched, inverted, which means a dotted line
    // rather than a solid one.
    EXPECT_EQ(QColor(seen.pixel(outline.topLeft())), inverseOfBackground);
    EXPECT_EQ(QColor(seen.pixel(outline.topLeft() + QPoint(1, 0))), background);
    EXPECT_EQ(QColor(seen.pixel(outline.topLeft() + QPoint(2, 0))), inverseOfBackground);
}

TEST_F(CheckBoxFocusTest, FocusedBoxWithoutCaptionShowsNoFocusMark)
{
    const QImage seen = focusedRender(QString());
    ASSERT_TRUE(m_box->hasFocus());

    // With no caption there is nothing to outline, so no inverted pixel may appear anywhere.
    EXPECT_FALSE(containsColor(seen, seen.rect(), inverseOfBackground));
}

// control is the widget size, text the measured caption size, and boxAtRight selects the
// caption-first layout; box and caption are the rectangles expected back.
struct GeometryCase
{
    const char *name;
    QSize control;
    QSize text;
    bool boxAtRight;
    QRect box;
    QRect caption;
};

void PrintTo(const GeometryCase &c, std::ostream *out)
{
    *out << c.name;
}

class CheckBoxGeometryTest : public testing::TestWithParam<GeometryCase>
{
};

TEST_P(CheckBoxGeometryTest, PlacesBoxAndCaption)
{
    const GeometryCase &c = GetParam();
    const CheckBoxGeometry geometry = checkBoxGeometry(c.control, QSize(18, 18), c.text, c.boxAtRight);
    EXPECT_EQ(geometry.box, c.box);
    EXPECT_EQ(geometry.caption, c.caption);
}

// In BoxLeft the caption gets x = 18 + 2 = 20, width 40 + 4 = 44 and height 13 + 2 = 15, centred
// at y = (18 - 15) / 2 = 1. In a 10-high control the box rises to y = -4 and the caption is cut:
// to 50 - 20 = 30 wide on the left, or to the 30 pixels before the box at x = 50 - 18 = 32 on the
// right.
INSTANTIATE_TEST_SUITE_P(Layouts, CheckBoxGeometryTest,
    testing::Values(GeometryCase {"BoxLeft", {100, 18}, {40, 13}, false, {0, 0, 18, 18}, {20, 1, 44, 15}},
        GeometryCase {"BoxRight", {100, 18}, {40, 13}, true, {82, 0, 18, 18}, {0, 0, 42, 17}},
        GeometryCase {"CaptionCutToTheControl", {50, 10}, {80, 13}, false, {0, -4, 18, 18}, {20, 0, 30, 10}},
        GeometryCase {"CaptionCutBeforeTheBox", {50, 10}, {80, 13}, true, {32, -4, 18, 18}, {0, 0, 30, 10}}),
    [](const testing::TestParamInfo<GeometryCase> &info) { return std::string(info.param.name); });

} // namespace
