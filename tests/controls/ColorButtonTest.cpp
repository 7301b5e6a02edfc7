// How a colour button behaves and looks under the user's hands.

#include "ColorButtonPainter.h"
#include "ColorButtonShape.h"
#include "ControlsTestSupport.h"
#include "dxfColorButton.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// Both points are in the button's own coordinates: the tests rely on centre hitting the face and
// outside missing it.
const QColor red(0xFF, 0x00, 0x00);
const QPoint centre(50, 20);
const QPoint outside(150, 20);

class ColorButtonTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Buttons parented to the window inherit its font, so every caption draws with the pinned
        // font.
        m_window.setFont(pinnedFont());
        m_window.resize(400, 200);
    }

    // The window owns each created button, so the fixture frees it; each call places the next
    // button 110 pixels right of the last. Group 0 is the plain button whose setDown is ignored.
    TdxfColorButton *button(const QString &caption, int group = 0)
    {
        auto *created = new TdxfColorButton(&m_window);
        created->setCaption(caption);
        created->setGroupIndex(group);
        created->move(10 + 110 * m_count++, 10);
        return created;
    }

    QWidget m_window;
    int m_count = 0;
};

// The box around the pixels of exactly `color`.
QRect inkBounds(const QImage &image, const QColor &color)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is masked off on both sides, so a pixel matches whatever alpha it carries;
            // with no matching pixel the result stays a null rectangle, which isEmpty reports.
            if ((image.pixel(x, y) & RGB_MASK) == (color.rgb() & RGB_MASK))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

TEST_F(ColorButtonTest, PressShowsTheHollowWithTheCaptionOnePixelLowerRight)
{
    TdxfColorButton *next = button("Next");
    next->setColor(QColor(0x00, 0x80, 0x00));
    next->setTextColor(red);
    const QImage up = renderOf(next);

    press(next, centre);
    const QImage held = renderOf(next);

    EXPECT_TRUE(next->isShownDown());
    ASSERT_FALSE(inkBounds(up, red).isEmpty());
    // The caption ink must move exactly one pixel right and down, and the pixel at (20, 10) must
    // change too, so the face itself is redrawn, not only the caption shifted.
    EXPECT_EQ(inkBounds(held, red), inkBounds(up, red).translated(1, 1));
    EXPECT_NE(held.pixel(20, 10), up.pixel(20, 10));
}

TEST_F(ColorButtonTest, HeldButtonFollowsThePointerAndReleaseOutsideFiresNothing)
{
    TdxfColorButton *plain = button("Plain");
    QSignalSpy clicks(plain, &TdxfColorButton::clicked);

    press(plain, centre);
    // While held, the shown state follows whether the pointer is over the button, both ways;
    // releasing outside then fires no click.
    moveHeld(plain, outside);
    EXPECT_FALSE(plain->isShownDown());
    moveHeld(plain, centre);
    EXPECT_TRUE(plain->isShownDown());
    moveHeld(plain, outside);
    release(plain, outside);

    EXPECT_FALSE(plain->isShownDown());
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ColorButtonTest, PlainButtonClicksAndComesBackUp)
{
    TdxfColorButton *plain = button("Plain");
    QSignalSpy clicks(plain, &TdxfColorButton::clicked);

    QTest::mouseClick(plain, Qt::LeftButton, {}, centre);

    EXPECT_EQ(clicks.count(), 1);
    // A plain button never latches: after a click both its latched and its shown state are up.
    EXPECT_FALSE(plain->isDown());
    EXPECT_FALSE(plain->isShownDown());
}

// Writes every signal of `button` into `heard` by a short name, in order.
void recordSignals(TdxfColorButton *button, QStringList &heard)
{
    // Each lambda holds heard by reference with the button as context, so the list must stay alive
    // while the button can still emit.
    QObject::connect(button, &TdxfColorButton::mouseDown, button, [&heard] { heard << "down"; });
    QObject::connect(button, &TdxfColorButton::clicked, button, [&heard] { heard << "click"; });
    QObject::connect(button, &TdxfColorButton::doubleClicked, button, [&heard] { heard << "double"; });
    QObject::connect(button, &TdxfColorButton::mouseUp, button, [&heard] { heard << "up"; });
}

TEST_F(ColorButtonTest, DoubleClickGivesTwoClicks)
{
    TdxfColorButton *plain = button("Plain");
    QSignalSpy clicks(plain, &TdxfColorButton::clicked);
    QStringList heard;
    recordSignals(plain, heard);

    doubleClick(plain, centre);

    EXPECT_EQ(clicks.count(), 2);
    // The double click stands for the second press: it is reported as a
    // double click and as a press, then handled as the press it also is.
    EXPECT_EQ(heard, QStringList({"down", "click", "up", "double", "down", "down", "click", "up"}));
    EXPECT_FALSE(plain->isShownDown());
}

TEST_F(ColorButtonTest, DoubleClickOfAnotherButtonIsOnlyReportedAsItsPress)
{
    TdxfColorButton *plain = button("Plain");
    QStringList heard;
    recordSignals(plain, heard);

    // With the right button the buttons state is NoButton after a release and RightButton
    // otherwise; no click or double click is reported, and the double click counts as one press,
    // giving down, up, down, up.
    for (const int type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
             QEvent::MouseButtonRelease})
        sendMouse(plain, type, centre, Qt::RightButton,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::RightButton);

    EXPECT_EQ(heard, QStringList({"down", "up", "down", "up"}));
    EXPECT_FALSE(plain->isShownDown());
}

// The ways the learner clicks a button: the mouse, Space on the focused
// button, and a screen reader's press (click()).
struct ClickWay
{
    const char *name;
    void (*click)(TdxfColorButton *);
};

void PrintTo(const ClickWay &way, std::ostream *out)
{
    *out << way.name;
}

class ClickOrderTest : public testing::TestWithParam<ClickWay>
{
};

TEST_P(ClickOrderTest, ClickComesBeforeTheGroupMoves)
{
    QWidget window;
    window.resize(300, 100);
    auto *skins = new TdxfColorButton(&window);
    auto *elements = new TdxfColorButton(&window);
    elements->move(150, 0);
    // Both pages join group -1 with elements latched; clicked and mouseUp each record the latched
    // states at the moment they fire.
    for (TdxfColorButton *page : {skins, elements})
        page->setGroupIndex(-1);
    elements->setDown(true);
    window.show();
    // Activating the window lets the focus set by the Space way land on the button.
    QApplication::setActiveWindow(&window);
    QStringList seen;
    const auto look = [&](const char *when) {
        seen << QStringLiteral("%1: skins %2, elements %3")
                    .arg(QLatin1String(when), skins->isDown() ? "down" : "up",
                        elements->isDown() ? "down" : "up");
    };
    QObject::connect(skins, &TdxfColorButton::clicked, skins, [&] { look("click"); });
    QObject::connect(skins, &TdxfColorButton::mouseUp, skins, [&] { look("mouse up"); });

    GetParam().click(skins);
    look("after");

    // clicked must fire first and still see the old group state, and the loop checks that no
    // signal before the end, mouse up included, sees the group moved; only after the click returns
    // has skins latched and elements come up.
    EXPECT_EQ(seen.first(), QStringLiteral("click: skins up, elements down"));
    EXPECT_EQ(seen.last(), QStringLiteral("after: skins down, elements up"));
    for (const QString &step : seen)
        EXPECT_TRUE(step.startsWith("after") || step.endsWith("skins up, elements down"))
            << step.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ways, ClickOrderTest,
    testing::Values(
        ClickWay {"Mouse", [](TdxfColorButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, centre); }},
        ClickWay {"Space",
            [](TdxfColorButton *b) {
                b->setFocus();
                QTest::keyClick(b, Qt::Key_Space);
            }},
        ClickWay {"ScreenReader", [](TdxfColorButton *b) { b->click(); }}),
    [](const testing::TestParamInfo<ClickWay> &info) { return std::string(info.param.name); });

TEST_F(ColorButtonTest, ClicksOutsideTheEllipseAreIgnored)
{
    TdxfColorButton *plain = button("Plain");
    m_window.show();
    QSignalSpy clicks(plain, &TdxfColorButton::clicked);
    QSignalSpy downs(plain, &TdxfColorButton::mouseDown);

    // (2, 2) is in a corner outside the ellipse: the press there must not even report mouseDown,
    // and the mask cuts the same point away.
    press(plain, QPoint(2, 2));
    EXPECT_FALSE(plain->isShownDown());
    release(plain, QPoint(2, 2));

    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(downs.count(), 0);
    EXPECT_FALSE(plain->mask().contains(QPoint(2, 2)));
    EXPECT_TRUE(plain->mask().contains(centre));
}

TEST_F(ColorButtonTest, LatchedGroupWithoutAllUpKeepsItsButtonDownAndStillClicks)
{
    TdxfColorButton *elements = button("Elements", -1);
    TdxfColorButton *skins = button("Skins", -1);
    elements->setDown(true);
    QSignalSpy skinClicks(skins, &TdxfColorButton::clicked);
    QSignalSpy elementClicks(elements, &TdxfColorButton::clicked);

    // In group -1 without allowAllUp, clicking skins releases elements; clicking the already
    // latched skins keeps it down yet still emits clicked, two clicks in all.
    QTest::mouseClick(skins, Qt::LeftButton, {}, centre);
    EXPECT_TRUE(skins->isDown());
    EXPECT_FALSE(elements->isDown());
    EXPECT_FALSE(elements->isShownDown());

    QTest::mouseClick(skins, Qt::LeftButton, {}, centre);
    EXPECT_TRUE(skins->isDown());
    EXPECT_TRUE(skins->isShownDown());
    EXPECT_EQ(skinClicks.count(), 2);
    EXPECT_EQ(elementClicks.count(), 0);
}

TEST_F(ColorButtonTest, AllUpLetsAClickReleaseTheLatchedButton)
{
    TdxfColorButton *toggle = button("Toggle", 4);
    // With allowAllUp the second click may release the only latched button, leaving none down.
    toggle->setAllowAllUp(true);

    QTest::mouseClick(toggle, Qt::LeftButton, {}, centre);
    EXPECT_TRUE(toggle->isDown());
    QTest::mouseClick(toggle, Qt::LeftButton, {}, centre);
    EXPECT_FALSE(toggle->isDown());
    EXPECT_FALSE(toggle->isShownDown());
}

TEST_F(ColorButtonTest, LatchedButtonPressedAndReleasedOutsideStaysLatched)
{
    TdxfColorButton *elements = button("Elements", -1);
    button("Skins", -1);
    elements->setDown(true);

    // Pressing a latched button, dragging off and releasing outside cancels nothing: it stays
    // latched and drawn down.
    press(elements, centre);
    moveHeld(elements, outside);
    release(elements, outside);

    EXPECT_TRUE(elements->isDown());
    EXPECT_TRUE(elements->isShownDown());
}

TEST_F(ColorButtonTest, SettingDownReleasesTheGroupAndIsIgnoredOnAPlainButton)
{
    TdxfColorButton *a = button("A", 2);
    TdxfColorButton *b = button("B", 2);
    TdxfColorButton *plain = button("Plain");
    a->setDown(true);

    // Latching b releases a, since both are in group 2; the plain button has group 0, so setDown
    // changes neither its latched nor its shown state.
    b->setDown(true);
    plain->setDown(true);

    EXPECT_FALSE(a->isDown());
    EXPECT_TRUE(b->isDown());
    EXPECT_FALSE(plain->isDown());
    EXPECT_FALSE(plain->isShownDown());
}

TEST_F(ColorButtonTest, ButtonReleasedByCodeDoesNotComeBackPressedUnderThePointer)
{
    TdxfColorButton *a = button("A", 2);
    QTest::mouseClick(a, Qt::LeftButton, {}, centre);
    ASSERT_TRUE(a->isDown());

    // After code releases a, an enter event under the pointer must not bring back the pressed look
    // from the earlier click.
    a->setDown(false);
    const QPointF at(centre);
    QEnterEvent enter(at, at, QPointF(a->mapToGlobal(centre)));
    QApplication::sendEvent(a, &enter);

    EXPECT_FALSE(a->isShownDown());
}

TEST_F(ColorButtonTest, DisabledButtonNeitherPressesNorClicks)
{
    TdxfColorButton *off = button("Off");
    TdxfColorButton *grouped = button("Grouped", 5);
    // Run for a plain and a grouped button; the spies are made inside the loop, so each button's
    // counts start at zero.
    for (TdxfColorButton *disabled : {off, grouped}) {
        disabled->setEnabled(false);
        QSignalSpy clicks(disabled, &TdxfColorButton::clicked);
        QSignalSpy doubles(disabled, &TdxfColorButton::doubleClicked);
        QSignalSpy downs(disabled, &TdxfColorButton::mouseDown);
        QSignalSpy ups(disabled, &TdxfColorButton::mouseUp);

        QTest::mousePress(disabled, Qt::LeftButton, {}, centre);
        EXPECT_FALSE(disabled->isShownDown()) << "held";
        QTest::mouseRelease(disabled, Qt::LeftButton, {}, centre);
        doubleClick(disabled, centre);
        disabled->click();

        EXPECT_FALSE(disabled->isShownDown());
        EXPECT_FALSE(disabled->isDown());
        EXPECT_EQ(clicks.count(), 0);
        EXPECT_EQ(doubles.count(), 0);
        // The mouse is still reported: two presses, and a double click that
        // counts as two more, like an enabled button's.
        EXPECT_EQ(downs.count(), 4);
        // The three ups are the release after the first press and both releases in doubleClick;
        // click() adds none.
        EXPECT_EQ(ups.count(), 3);
    }
}

TEST_F(ColorButtonTest, ButtonDisabledWhileHeldComesUpAtTheReleaseWithoutAClick)
{
    TdxfColorButton *next = button("?");
    QSignalSpy clicks(next, &TdxfColorButton::clicked);

    QTest::mousePress(next, Qt::LeftButton, {}, centre);
    ASSERT_TRUE(next->isShownDown());
    // Disabling while held must still let the release bring the face up, without a click.
    next->setEnabled(false);
    QTest::mouseRelease(next, Qt::LeftButton, {}, centre);

    EXPECT_FALSE(next->isShownDown());
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ColorButtonTest, SpacePressesTheFocusedButtonAndItsReleaseClicks)
{
    TdxfColorButton *next = button("?");
    m_window.show();
    QApplication::setActiveWindow(&m_window);
    next->setFocus();
    ASSERT_TRUE(next->hasFocus());
    QSignalSpy clicks(next, &TdxfColorButton::clicked);

    // Space only presses; the click waits for the key's release.
    QTest::keyPress(next, Qt::Key_Space);
    EXPECT_TRUE(next->isShownDown());
    EXPECT_EQ(clicks.count(), 0);
    // A held key repeats as releases and presses of its own.
    for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        // The last argument marks each event as auto-repeated; neither the repeated release nor
        // the press may change the held state.
        QKeyEvent repeat(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(next, &repeat);
    }
    EXPECT_TRUE(next->isShownDown());
    EXPECT_EQ(clicks.count(), 0) << "a held key clicks once, when let go";
    QTest::keyRelease(next, Qt::Key_Space);

    EXPECT_FALSE(next->isShownDown());
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ColorButtonTest, ColourValuesAreTakenAsPlainRedGreenBlue)
{
    TdxfColorButton *next = button("?");
    // Values are read with red in the lowest byte, green next and blue in the third, the top byte
    // ignored: 0x123456 gives red 0x56, green 0x34, blue 0x12, 0x8000000F keeps only red 0x0F, and
    // -1 is white.
    const struct
    {
        qint32 value;
        QColor shown;
    } rows[] = {
        {32768, QColor(0x00, 0x80, 0x00)},
        {65535, QColor(0xFF, 0xFF, 0x00)},
        {0x123456, QColor(0x56, 0x34, 0x12)},
        // A value naming a desktop colour (button face) is not looked up.
        {qint32(0x8000000F), QColor(0x0F, 0x00, 0x00)},
        {-1, QColor(0xFF, 0xFF, 0xFF)},
    };
    for (const auto &row : rows) {
        next->setColorValue(row.value);
        EXPECT_EQ(next->color(), row.shown) << row.value;
    }
    // At 120 × 28 the rim pixel (119, 14) can be compared with the dark shade of 0x80 green, so
    // setColorValue must repaint the face, not only store the colour.
    next->resize(120, 28);
    next->setColorValue(32768);
    EXPECT_EQ(QColor(renderOf(next).pixel(119, 14)), QColor(0x00, 0x4C, 0x00)) << "the face follows";
}

TEST_F(ColorButtonTest, RimOfTheGreenNextButtonIsTheDarkShadeAndTheCornersAreCutAway)
{
    TdxfColorButton *next = button("?");
    next->resize(120, 28);
    next->setColor(QColor(0x00, 0x80, 0x00));

    const QImage seen = renderOf(next);

    // The rim is the face's dark shade, while the mask cuts away the corners outside the ellipse
    // and keeps its middle.
    EXPECT_EQ(QColor(seen.pixel(119, 14)), QColor(0x00, 0x4C, 0x00));
    EXPECT_FALSE(next->mask().contains(QPoint(0, 0)));
    EXPECT_FALSE(next->mask().contains(QPoint(119, 27)));
    EXPECT_TRUE(next->mask().contains(QPoint(60, 14)));
}

TEST(ColorButtonShape, HitsInsideTheEllipseOnly)
{
    const QSize size(100, 40);
    // (1, 20), the left end of the horizontal axis, still hits; (0, 0) and (95, 37) lie in corners
    // outside the ellipse, and (100, 20) is one past the right edge.
    EXPECT_TRUE(colorButtonHit(size, QPoint(50, 20)));
    EXPECT_TRUE(colorButtonHit(size, QPoint(1, 20)));
    EXPECT_FALSE(colorButtonHit(size, QPoint(0, 0)));
    EXPECT_FALSE(colorButtonHit(size, QPoint(95, 37)));
    EXPECT_FALSE(colorButtonHit(size, QPoint(100, 20)));
}

struct PlacementCase
{
    const char *name;
    QSize glyph;
    QSize text;
    TdxfColorButton::TdxfButtonLayout side;
    bool down;
    QPoint glyphAt;
    QPoint textAt;
};

void PrintTo(const PlacementCase &c, std::ostream *out)
{
    *out << c.name;
}

class PlacementTest : public testing::TestWithParam<PlacementCase>
{
};

TEST_P(PlacementTest, CentresGlyphAndCaptionTogether)
{
    const PlacementCase &c = GetParam();
    const ColorButtonPlacement at = placeColorButtonContent(QSize(120, 60), c.glyph, c.text, c.side, c.down);
    EXPECT_EQ(at.glyph, c.glyphAt);
    EXPECT_EQ(at.text, c.textAt);
}

// Glyph and caption form one block with a 4-pixel gap, centred as a whole in 120 × 60: for Left
// the block is 16 + 4 + 50 = 70 wide, so the glyph starts at (120 − 70) / 2 = 25 and the text at
// 45, each centred alone vertically, (60 − 16) / 2 = 22 and (60 − 13) / 2 = 23.5 → 23. Top stacks
// 16 + 4 + 13 = 33 from y = 13. With no caption there is no gap: the glyph is centred at 52 and
// the empty text sits at its right edge, 68. Pressing shifts both by one pixel.
INSTANTIATE_TEST_SUITE_P(Sides, PlacementTest,
    testing::Values(
        PlacementCase {"Left", {16, 16}, {50, 13}, TdxfColorButton::dxfGlyphLeft, false, {25, 22}, {45, 23}},
        PlacementCase {
            "RightThreeLines", {16, 16}, {50, 39}, TdxfColorButton::dxfGlyphRight, false, {79, 22}, {25, 10}},
        PlacementCase {"Top", {16, 16}, {50, 13}, TdxfColorButton::dxfGlyphTop, false, {52, 13}, {35, 33}},
        PlacementCase {
            "Bottom", {16, 16}, {50, 13}, TdxfColorButton::dxfGlyphBottom, false, {52, 30}, {35, 13}},
        PlacementCase {"NoLinesGlyphCentred", {16, 16}, {0, 0}, TdxfColorButton::dxfGlyphLeft, false,
            {52, 22}, {68, 30}},
        PlacementCase {"PressedMovesOnePixel", {16, 16}, {50, 13}, TdxfColorButton::dxfGlyphLeft, true,
            {26, 23}, {46, 24}}),
    [](const testing::TestParamInfo<PlacementCase> &info) { return std::string(info.param.name); });

TEST(ColorButtonPaint, LinesBesideARightGlyphAreRightAligned)
{
    TdxfColorButton button;
    button.resize(160, 80);
    button.setFont(pinnedFont());
    button.setColor(QColor(0x00, 0x80, 0x00));
    button.setTextColor(red);
    button.setGlyphPosition(TdxfColorButton::dxfGlyphRight);
    QImage glyph(8, 8, QImage::Format_RGB32);
    // The glyph is solid blue but for one magenta pixel, so the blue pixels alone mark where it
    // was drawn.
    glyph.fill(Qt::blue);
    glyph.setPixel(0, 7, qRgb(0xFF, 0x00, 0xFF));
    button.setGlyph(glyph);
    // Lines ending in the same letter end at the same column when right-aligned.
    button.setCaption("I\nIIIIIIII\nIII");

    const QImage seen = renderOf(&button);
    const QRect ink = inkBounds(seen, red);
    const QRect glyphInk = inkBounds(seen, Qt::blue);
    ASSERT_FALSE(ink.isEmpty());
    const int lineHeight = QFontMetrics(pinnedFont()).height();
    // Each line is cut as a strip one font line high, counted from the top of the caption ink; its
    // rightmost red must reach the caption's right edge, and the glyph's blue must lie wholly
    // right of the text.
    for (int k = 0; k < 3; ++k) {
        const QRect line = inkBounds(seen.copy(0, ink.top() + k * lineHeight, seen.width(), lineHeight), red);
        EXPECT_EQ(line.right(), ink.right()) << "line " << k;
    }
    EXPECT_GT(glyphInk.left(), ink.right());
}

} // namespace
