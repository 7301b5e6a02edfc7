// The shaped window: the outline cut from a picture, frameless while shaped,
// moved by dragging the picture.

#include "ShapedForm.h"
#include "ControlsTestSupport.h"
#include "ShapeRuns.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// A picture from rows of text: '.' is the key colour (as the top-left pixel
// must be), '#' and '+' two other colours.
QImage pictureOf(const QStringList &rows)
{
    // Width comes from the first row, so every row must be at least that long; '.' is magenta, '#'
    // black and '+' silver, which later serves as the caption colour.
    QImage picture(
        static_cast<int>(rows.first().size()), static_cast<int>(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QChar c = rows.at(y).at(x);
            picture.setPixel(x, y,
                c == '.'       ? qRgb(0xFF, 0, 0xFF)
                    : c == '#' ? qRgb(0, 0, 0)
                               : qRgb(0xC0, 0xC0, 0xC0));
        }
    }
    return picture;
}

struct RunCase
{
    const char *name;
    QStringList rows;
    QPoint origin;
    QList<QRect> runs;
};

void PrintTo(const RunCase &c, std::ostream *out)
{
    *out << c.name;
}

class ShapeRunsTest : public testing::TestWithParam<RunCase>
{
};

TEST_P(ShapeRunsTest, CoversEveryPixelOffTheKeyColourOnce)
{
    const RunCase &c = GetParam();
    EXPECT_EQ(shapeRuns(pictureOf(c.rows), c.origin), c.runs);
}

// Runs are maximal horizontal spans of non-key pixels, one pixel high: '#' and '+' are both off
// the key, so '#+' forms one run, and a span ending at the last column is still closed and kept.
// The origin shifts every run, e.g. (1, 1) by (15, 25) to (16, 26).
INSTANTIATE_TEST_SUITE_P(Rows, ShapeRunsTest,
    testing::Values(RunCase {"OneRun", {"..##.."}, {0, 0}, {QRect(2, 0, 2, 1)}},
        RunCase {"TwoRunsInARow", {".#+.#."}, {0, 0}, {QRect(1, 0, 2, 1), QRect(4, 0, 1, 1)}},
        RunCase {"RunReachingTheRightEdgeIsKept", {"...###"}, {0, 0}, {QRect(3, 0, 3, 1)}},
        RunCase {"OnlyTheKeyColourGivesNoRuns", {"....", "...."}, {0, 0}, {}},
        RunCase {"MovedByTheOrigin", {"....", ".##."}, {15, 25}, {QRect(16, 26, 2, 1)}},
        RunCase {"RowsScannedTopToBottom", {".....", "#...#", "..#.."}, {0, 0},
            {QRect(0, 1, 1, 1), QRect(4, 1, 1, 1), QRect(2, 2, 1, 1)}}),
    [](const testing::TestParamInfo<RunCase> &info) { return std::string(info.param.name); });

TEST(ShapeRuns, NullPictureGivesNoRuns)
{
    EXPECT_TRUE(shapeRuns(QImage(), QPoint()).isEmpty());
}

TEST(ShapeRuns, FullyTransparentPixelsAreAllTheKey)
{
    QImage picture(4, 1, QImage::Format_ARGB32);
    // Every pixel with zero alpha counts as key whatever its red, green and blue, so only the
    // opaque pixel at x = 2 yields a run.
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(1, 0, qRgba(0xFF, 0xFF, 0xFF, 0));
    picture.setPixel(2, 0, qRgba(0x10, 0x20, 0x30, 0xFF));
    picture.setPixel(3, 0, qRgba(0x12, 0x34, 0x56, 0));
    EXPECT_EQ(shapeRuns(picture, QPoint()), QList<QRect>({QRect(2, 0, 1, 1)}));
}

TEST(ShapeRuns, ManyRunsAreAllKeptAndTheRegionIsTheirExactUnion)
{
    // A checkerboard needs a run for every other pixel: 26 000 of them.
    QImage picture(260, 200, QImage::Format_RGB32);
    // Even x + y is the magenta key, top-left pixel included, so the black pixels have odd x + y:
    // one of every two, 260 × 200 / 2 = 26 000 runs.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, (x + y) % 2 == 0 ? qRgb(0xFF, 0, 0xFF) : qRgb(0, 0, 0));
    }
    const QList<QRect> runs = shapeRuns(picture, QPoint(7, 3));
    ASSERT_EQ(runs.size(), 26000);

    const QRegion region = shapeRegion(runs);
    // The offset (7, 3) moves the whole board, and the bounding box still starts there although
    // the pixel at (7, 3) is key, since (8, 3) and (7, 4) are black.
    EXPECT_EQ(region.boundingRect(), QRect(7, 3, 260, 200));
    for (const int y : {0, 1, 100, 199}) {
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(region.contains(QPoint(x + 7, y + 3)), (x + y) % 2 == 1) << x << "," << y;
    }
}

TEST(ShapeRuns, RegionEqualsTheRunsUnitedOneByOne)
{
    const QImage picture = pictureOf({".....##..", "..####...", "..#..#.##", "#########", "........."});
    const QList<QRect> runs = shapeRuns(picture, QPoint(2, 2));
    QRegion united;
    for (const QRect &run : runs)
        united += run;
    // shapeRegion must equal the plain union of the same runs, here for runs of several lengths
    // and a full row.
    EXPECT_EQ(shapeRegion(runs), united);
}

// A window holding a panel at (5, 5) with the shaped picture at (10, 20) in it.
class ShapedWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The shape's pixels start at (15, 25) in window coordinates; its 6 × 5 picture is a key
        // border around a 4 × 3 body.
        m_window = std::make_unique<QWidget>();
        m_window->resize(200, 200);
        m_originalFlags = m_window->windowFlags();
        auto *panel = new QWidget(m_window.get());
        panel->setGeometry(5, 5, 190, 190);
        // makeShape is virtual and called from SetUp, after construction, so a derived fixture's
        // override takes effect here.
        m_shape = makeShape(panel);
        m_shape->move(10, 20);
        m_shape->setPicture(pictureOf({"......", ".####.", ".#++#.", ".####.", "......"}));
    }

    virtual TShapedForm *makeShape(QWidget *panel) { return new TShapedForm(panel); }

    std::unique_ptr<QWidget> m_window;
    Qt::WindowFlags m_originalFlags;
    TShapedForm *m_shape = nullptr;
};

TEST_F(ShapedWindowTest, TakesThePictureSize)
{
    // Setting the picture sizes the shape to it.
    EXPECT_EQ(m_shape->size(), QSize(6, 5));
}

TEST_F(ShapedWindowTest, ActiveCutsTheWindowToThePictureAndDropsTheFrame)
{
    m_shape->setActive(true);

    const QRegion mask = m_window->mask();
    const QPoint origin(15, 25);
    EXPECT_TRUE(mask.contains(origin + QPoint(1, 1)));
    EXPECT_TRUE(mask.contains(origin + QPoint(3, 2)));
    EXPECT_FALSE(mask.contains(origin));
    EXPECT_FALSE(mask.contains(origin + QPoint(5, 2)));
    EXPECT_FALSE(mask.contains(QPoint(100, 100)));
    // The mask is the picture's non-key body moved into window coordinates, 4 × 3 from (16, 26),
    // with the border and everything beyond it cut away.
    EXPECT_EQ(mask.boundingRect(), QRect(16, 26, 4, 3));
    EXPECT_TRUE(m_window->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(ShapedWindowTest, InactiveGivesBackTheRectangleAndTheFrame)
{
    m_window->show();
    m_shape->setActive(true);
    // Activating twice must not save the frameless flags as the originals; deactivating must clear
    // the mask, restore the flags, and show the window again, since changing window flags in Qt
    // hides it.
    m_shape->setActive(true);
    m_shape->setActive(false);

    EXPECT_TRUE(m_window->mask().isEmpty());
    EXPECT_EQ(m_window->windowFlags(), m_originalFlags);
    EXPECT_TRUE(m_window->isVisible());
}

TEST_F(ShapedWindowTest, EmptyPictureLeavesTheWindowAsItIs)
{
    m_shape->setPicture(QImage());
    // With a null picture activation changes neither the mask nor the flags.
    m_shape->setActive(true);

    EXPECT_TRUE(m_window->mask().isEmpty());
    EXPECT_EQ(m_window->windowFlags(), m_originalFlags);
}

TEST_F(ShapedWindowTest, PictureOfTheKeyColourOnlyLeavesAFramelessRectangle)
{
    m_shape->setPicture(pictureOf({"...", "..."}));
    m_shape->setActive(true);

    // An all-key picture gives no runs, so the mask stays empty, meaning none, yet the frame is
    // still dropped.
    EXPECT_TRUE(m_window->mask().isEmpty());
    EXPECT_TRUE(m_window->windowFlags().testFlag(Qt::FramelessWindowHint));
}

// Drags from `from` by `by` on the picture; returns how far the window went.
QPoint drag(TShapedForm *shape, QPoint from, QPoint by)
{
    // The move carries a global position shifted by the same offset as the local one; the result
    // is how far the window moved, not the pointer.
    QWidget *window = shape->window();
    const QPoint before = window->pos();
    press(shape, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(from + by), QPointF(shape->mapToGlobal(from) + by),
        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(shape, &move);
    release(shape, from + by);
    return window->pos() - before;
}

TEST_F(ShapedWindowTest, DraggingThePictureMovesTheShapedWindow)
{
    m_window->move(100, 100);
    m_window->show();
    m_shape->setActive(true);

    EXPECT_EQ(drag(m_shape, QPoint(2, 2), QPoint(30, 20)), QPoint(30, 20));
}

TEST_F(ShapedWindowTest, WithoutAlwaysMoveOnlyTheCaptionColourIsAHandle)
{
    m_window->move(100, 100);
    m_window->show();
    m_shape->setActive(true);
    m_shape->setAlwaysMove(false);
    m_shape->setCaptionColor(QColor(0xC0, 0xC0, 0xC0));

    // (1, 1) is the black border, not the silver caption colour, so that drag moves nothing; (2,
    // 2) is silver and moves the window the full distance.
    EXPECT_EQ(drag(m_shape, QPoint(1, 1), QPoint(30, 20)), QPoint(0, 0));
    EXPECT_EQ(drag(m_shape, QPoint(2, 2), QPoint(30, 20)), QPoint(30, 20));
}

TEST_F(ShapedWindowTest, InactivePictureDoesNotMoveTheWindow)
{
    m_window->move(100, 100);
    m_window->show();

    // Until setActive(true) a drag leaves the window where it is.
    EXPECT_EQ(drag(m_shape, QPoint(2, 2), QPoint(30, 20)), QPoint(0, 0));
}

// The shaped picture with a stand-in for the window system's move, which
// says whether it takes the move and remembers the windows it was asked for.
class SystemMoveStandIn : public TShapedForm
{
public:
    using TShapedForm::TShapedForm;

    bool takes = true;
    QList<QWindow *> asked;

protected:
    // Nothing is moved here; returning takes tells the form whether the window system accepted the
    // move.
    bool askSystemMove(QWindow *window) override
    {
        asked << window;
        return takes;
    }
};

struct SystemMoveCase
{
    const char *name;
    bool active;
    bool alwaysMove;
    bool systemTakes;
    QPoint from;
    int askedTimes;
    QPoint moved;
};

void PrintTo(const SystemMoveCase &c, std::ostream *out)
{
    *out << c.name;
}

class SystemMoveTest : public ShapedWindowTest, public testing::WithParamInterface<SystemMoveCase>
{
protected:
    // The derived pointer is kept so tests can set takes and read asked, while m_shape holds the
    // same object as the base type.
    TShapedForm *makeShape(QWidget *panel) override { return m_standIn = new SystemMoveStandIn(panel); }

    SystemMoveStandIn *m_standIn = nullptr;
};

TEST_P(SystemMoveTest, DragAsksTheWindowSystemToMoveTheWindowAndFollowsThePointerOnlyWhereItCannot)
{
    const SystemMoveCase &c = GetParam();
    m_window->move(100, 100);
    m_window->show();
    m_shape->setActive(c.active);
    m_shape->setAlwaysMove(c.alwaysMove);
    m_shape->setCaptionColor(QColor(0xC0, 0xC0, 0xC0));
    m_standIn->takes = c.systemTakes;

    EXPECT_EQ(drag(m_shape, c.from, QPoint(30, 20)), c.moved);
    EXPECT_EQ(m_standIn->asked.size(), c.askedTimes);
    for (QWindow *asked : std::as_const(m_standIn->asked))
        EXPECT_EQ(asked, m_window->windowHandle()) << "the shaped window itself is moved";
}

// When the system takes the move the window stays put, since askSystemMove here only records the
// request; when it refuses, the form follows the pointer itself. The system is asked only for a
// drag that would move: active, and on the caption colour when alwaysMove is off.
INSTANTIATE_TEST_SUITE_P(Drags, SystemMoveTest,
    testing::Values(SystemMoveCase {"SystemTakesTheMove", true, true, true, {2, 2}, 1, {0, 0}},
        SystemMoveCase {"SystemCannotSoThePictureFollows", true, true, false, {2, 2}, 1, {30, 20}},
        SystemMoveCase {"CaptionColourHandleAsks", true, false, true, {2, 2}, 1, {0, 0}},
        SystemMoveCase {"OffTheHandleAsksNothing", true, false, true, {1, 1}, 0, {0, 0}},
        SystemMoveCase {"InactiveAsksNothing", false, true, true, {2, 2}, 0, {0, 0}}),
    [](const testing::TestParamInfo<SystemMoveCase> &info) { return std::string(info.param.name); });

// Off screen there is no window system to move a window: the drag falls back
// to following the pointer, which the tests above rely on.
// Between scales the finer drawing is resized smoothly. Wherever the outline
// may let part of a pixel through, the edge shows the drawing's own colour,
// never a blend with the key colour.
TEST(ShapedFormPainting, BetweenScalesTheEdgeDoesNotBlendWithTheKeyColour)
{
    const QStringList rows = {"..........", "..........", "..........", "...####...", "...####...",
        "...####...", "...####...", "..........", "..........", ".........."};
    const QImage once = pictureOf(rows);
    TShapedForm form;
    form.setPicture(once);
    // The finer picture is the same drawing at twice the size with nearest-pixel scaling, so it
    // holds no blended pixels of its own.
    form.setFinerPicture(once.scaled(once.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));

    constexpr qreal ratio = 1.5;
    QImage shown(15, 15, QImage::Format_RGB32);
    // At ratio 1.5 the 15 × 15 device pixels cover the 10 × 10 picture, each spanning one or two
    // picture pixels per axis, so the four corners below cover all it overlaps.
    shown.setDevicePixelRatio(ratio);
    shown.fill(Qt::white);
    form.render(&shown);

    const auto onDrawing = [&](int x, int y) { return rows.at(y).at(x) != '.'; };
    int edgePixels = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // The pixels of the picture this device pixel overlaps.
            const int left = int(x / ratio), right = int((x + 1) / ratio - 1e-9);
            const int top = int(y / ratio), bottom = int((y + 1) / ratio - 1e-9);
            const bool touchesDrawing = onDrawing(left, top) || onDrawing(right, top) ||
                onDrawing(left, bottom) || onDrawing(right, bottom);
            if (!touchesDrawing)
                continue;
            if (!(onDrawing(left, top) && onDrawing(right, bottom)))
                ++edgePixels;
            EXPECT_EQ(shown.pixelColor(x, y), QColor(Qt::black)) << x << "," << y;
        }
    }
    // At least one edge pixel must have been checked, or the test would pass without reaching the
    // blend.
    EXPECT_GT(edgePixels, 0);
}

TEST(ShapedWindowPlatform, TheOffScreenWindowSystemMovesNoWindow)
{
    // On other platforms the window system may really move the window, so the check holds only off
    // screen.
    if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
        GTEST_SKIP() << "runs off screen only";
    QWidget window;
    window.show();
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_FALSE(window.windowHandle()->startSystemMove());
}

} // namespace
