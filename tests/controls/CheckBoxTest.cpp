// How a check box behaves under the user's hands and the program's calls.

#include "ControlsTestSupport.h"
#include "PixelPicture.h"
#include "dxfCheckBox.h"
#include "dxfColorButton.h"
#include "dxfRes.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives TdxfCheckBox through mouse, keyboard and setter calls, then checks its checked state, its
// clicked, mouseDown and mouseUp signals, grouping, auto size and style clamping. It also checks
// the dxfRes strip of looks that boxes draw from. The fixture builds a fresh window for each test
// and stacks boxes in it; tests that simulate input call show() first. The strip tests call
// replaceStrip, which changes state shared by every box, so each of them puts the shipped strip
// back. indistinctCells compares every look's cells in pairs and is reused on a doctored strip.
class CheckBoxTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Each test gets a new window; the boxes are its Qt children and are deleted with it.
        m_window = std::make_unique<QWidget>();
        m_window->setFont(pinnedFont());
        m_window->resize(300, 200);
    }

    TdxfCheckBox *box(const QString &caption, int group = 0, QWidget *parent = nullptr)
    {
        // Boxes parented to a panel still advance m_count, so every box gets its own row: y = 10,
        // 30 and 50 for the first three.
        auto *created = new TdxfCheckBox(parent ? parent : m_window.get());
        created->setCaption(caption);
        created->setGroupIndex(group);
        created->move(10, 10 + 20 * m_count++);
        return created;
    }

    void show()
    {
        m_window->show();
        m_window->activateWindow();
    }

    std::unique_ptr<QWidget> m_window;
    int m_count = 0;
};

// This point is near the left edge and about halfway down the box, on the box cell of a box-left
// control.
const QPoint inside(5, 9);

TEST_F(CheckBoxTest, ClickInGroupChecksItAndUnchecksTheCheckedSiblingSilently)
{
    TdxfCheckBox *a = box("A", 1);
    TdxfCheckBox *b = box("B", 1);
    TdxfCheckBox *other = box("Other group", 2);
    b->setChecked(true);
    other->setChecked(true);
    show();
    QSignalSpy aClicks(a, &TdxfCheckBox::clicked);
    QSignalSpy bClicks(b, &TdxfCheckBox::clicked);

    // Checking a in group 1 unchecks b in the same group, but clicked is emitted only for a;
    // other, in group 2, stays checked.
    QTest::mouseClick(a, Qt::LeftButton, {}, inside);

    EXPECT_TRUE(a->isChecked());
    EXPECT_FALSE(b->isChecked());
    EXPECT_TRUE(other->isChecked());
    EXPECT_EQ(aClicks.count(), 1);
    EXPECT_EQ(bClicks.count(), 0);
}

TEST_F(CheckBoxTest, GroupsAreFormedByParentNotByWindow)
{
    auto *panel = new QWidget(m_window.get());
    TdxfCheckBox *here = box("Here", 1);
    // This box has the same group number but a different parent, so the two are not one group and
    // both stay checked.
    TdxfCheckBox *there = box("There", 1, panel);
    there->setChecked(true);
    show();

    QTest::mouseClick(here, Qt::LeftButton, {}, inside);

    EXPECT_TRUE(here->isChecked());
    EXPECT_TRUE(there->isChecked());
}

TEST_F(CheckBoxTest, CheckedBoxOfGroupUnchecksOnlyWhenAllUpIsAllowed)
{
    show();
    // Each pass uses a new panel so that the two sets of boxes never share a parent; clicked fires
    // once whether or not the box unchecks.
    for (const bool allowAllUp : {true, false}) {
        SCOPED_TRACE(allowAllUp ? "all up allowed" : "all up refused");
        auto *panel = new QWidget(m_window.get());
        TdxfCheckBox *a = box("A", 1, panel);
        // The second member makes this a real group; when all up is refused, its only checked box
        // keeps the check.
        box("B", 1, panel);
        a->setAllowAllUp(allowAllUp);
        a->setChecked(true);
        panel->show();
        QSignalSpy clicks(a, &TdxfCheckBox::clicked);

        QTest::mouseClick(a, Qt::LeftButton, {}, inside);

        EXPECT_EQ(a->isChecked(), !allowAllUp);
        EXPECT_EQ(clicks.count(), 1);
    }
}

TEST_F(CheckBoxTest, NegativeGroupStaysCheckedThroughClicksAndCodeAndReportsEachTry)
{
    TdxfCheckBox *sticky = box("Sticky", -1);
    show();
    // setChecked(true) runs before the spy exists, so the clicked it may emit is not counted.
    sticky->setChecked(true);
    QSignalSpy clicks(sticky, &TdxfCheckBox::clicked);

    QTest::mouseClick(sticky, Qt::LeftButton, {}, inside);
    sticky->setChecked(false);

    EXPECT_TRUE(sticky->isChecked());
    // The click and setChecked(false) each emit clicked, although neither of them unchecks the
    // box.
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(CheckBoxTest, SettingCheckedInCodeReportsOnlyAChange)
{
    TdxfCheckBox *plain = box("Plain");
    QSignalSpy clicks(plain, &TdxfCheckBox::clicked);

    // The box is already unchecked, so setting false changes nothing and emits nothing.
    plain->setChecked(false);
    EXPECT_EQ(clicks.count(), 0);
    plain->setChecked(true);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(plain->isChecked());
}

TEST_F(CheckBoxTest, DoubleClickCountsAsTwoClicks)
{
    TdxfCheckBox *plain = box("Plain");
    show();
    QSignalSpy clicks(plain, &TdxfCheckBox::clicked);

    doubleClick(plain, inside);

    // There are two toggles, checked and then unchecked again, with one clicked for each.
    EXPECT_FALSE(plain->isChecked());
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(CheckBoxTest, SpaceToggles_OnItsRelease)
{
    TdxfCheckBox *plain = box("Plain");
    show();
    plain->setFocus();

    // A press alone changes nothing; the toggle waits for the release.
    QTest::keyPress(plain, Qt::Key_Space);
    EXPECT_FALSE(plain->isChecked());
    QTest::keyRelease(plain, Qt::Key_Space);
    EXPECT_TRUE(plain->isChecked());
}

TEST_F(CheckBoxTest, MouseDownComesBeforeTheChangeAndMouseUpAfterTheClick)
{
    TdxfCheckBox *plain = box("Plain");
    show();
    QStringList seen;
    QObject::connect(plain, &TdxfCheckBox::mouseDown, [&](Qt::MouseButton button) {
        seen << QStringLiteral("down %1 checked %2").arg(button == Qt::LeftButton).arg(plain->isChecked());
    });
    QObject::connect(plain, &TdxfCheckBox::clicked,
        [&] { seen << QStringLiteral("click checked %1").arg(plain->isChecked()); });
    QObject::connect(plain, &TdxfCheckBox::mouseUp, [&](Qt::MouseButton) { seen << QStringLiteral("up"); });

    QTest::mouseClick(plain, Qt::LeftButton, {}, inside);

    // mouseDown sees the old state, clicked sees the new one, and mouseUp comes last.
    EXPECT_EQ(seen, QStringList({"down 1 checked 0", "click checked 1", "up"}));
}

TEST_F(CheckBoxTest, RightButtonReportsDownAndUpWithoutClicking)
{
    TdxfCheckBox *plain = box("Plain");
    show();
    QSignalSpy downs(plain, &TdxfCheckBox::mouseDown);
    QSignalSpy clicks(plain, &TdxfCheckBox::clicked);

    QTest::mouseClick(plain, Qt::RightButton, {}, inside);

    ASSERT_EQ(downs.count(), 1);
    // The signal's argument tells which button was pressed; the right button never toggles.
    EXPECT_EQ(downs.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(plain->isChecked());
}

TEST_F(CheckBoxTest, ReleaseOutsideDoesNotClick)
{
    TdxfCheckBox *plain = box("Plain");
    show();
    QSignalSpy clicks(plain, &TdxfCheckBox::clicked);

    press(plain, inside);
    // The press is inside and the release is 20 pixels past the right edge, so there is no click
    // and no toggle.
    release(plain, QPoint(plain->width() + 20, 5));

    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(plain->isChecked());
}

TEST_F(CheckBoxTest, CheckBoxAndColourButtonOfOneGroupReleaseEachOther)
{
    TdxfCheckBox *choice = box("Choice", 3);
    auto *button = new TdxfColorButton(m_window.get());
    // A colour button and a check box share group 3 under one parent, and each one releases the
    // other.
    button->setGroupIndex(3);
    choice->setChecked(true);

    button->setDown(true);
    EXPECT_FALSE(choice->isChecked());

    choice->setChecked(true);
    EXPECT_FALSE(button->isDown());
}

TEST_F(CheckBoxTest, AutoSizeFitsANewCaption)
{
    TdxfCheckBox *tricky = box("A");
    show();

    tricky->setCaption("Tricky");

    const QFontMetrics metrics(tricky->font());
    // The fixed height of 18 is expected only while the text is at most 16 high, so the test stops
    // here if the pinned font is taller.
    ASSERT_LE(metrics.height(), 16);
    EXPECT_EQ(tricky->size(), QSize(metrics.horizontalAdvance("Tricky") + 22, 18));
}

TEST_F(CheckBoxTest, AutoSizeIsNotDoneAtCreationButWhenTurnedOn)
{
    auto *fresh = new TdxfCheckBox(m_window.get());
    // A new box is 100x17, and with auto size off a caption change keeps that size.
    EXPECT_EQ(fresh->size(), QSize(100, 17));
    fresh->setAutoSize(false);
    fresh->setCaption("Flash Effect");
    EXPECT_EQ(fresh->size(), QSize(100, 17));

    // Turning auto size on fits the box at once, without any further caption change.
    fresh->setAutoSize(true);

    EXPECT_EQ(fresh->width(), QFontMetrics(fresh->font()).horizontalAdvance("Flash Effect") + 22);
}

TEST_F(CheckBoxTest, StyleIsClampedToTheLooks)
{
    TdxfCheckBox *plain = box("Plain");
    // Each pair is the style asked for and the style kept: below 1 keeps 1, and above 14 keeps 14.
    const std::pair<int, int> cases[] = {{0, 1}, {-7, 1}, {5, 5}, {14, 14}, {99, 14}};
    for (const auto &[asked, kept] : cases) {
        plain->setBoxStyle(asked);
        EXPECT_EQ(plain->boxStyle(), kept) << "asked for " << asked;
    }
}

TEST_F(CheckBoxTest, WithoutTheStripBoxesShowTheirCaptionAndAutoSizeTakesNoBox)
{
    // With no strip there are no looks. The shipped strip is put back before the checks, so later
    // tests find it whatever the outcome.
    dxfRes::replaceStrip(QImage());
    TdxfCheckBox *plain = box("Caption only");
    plain->setChecked(true);
    plain->setBoxStyle(9);
    plain->fitToCaption();
    const QImage seen = renderOf(plain);
    dxfRes::replaceStrip(PixelPicture::fromResource(QStringLiteral(":/controls/checkbox")));

    const QFontMetrics metrics(plain->font());
    // With no box the fit covers the caption alone: the text advance plus 4 by the text height
    // plus 2. Style 9 is still kept even though no look exists.
    EXPECT_EQ(plain->size(), QSize(metrics.horizontalAdvance("Caption only") + 4, metrics.height() + 2));
    EXPECT_EQ(plain->boxStyle(), 9);
    EXPECT_TRUE(containsColor(seen, seen.rect(), plain->textColor()));
}

// The looks of the strip in place whose states a learner could not tell
// apart, one line each: the cells are compared as they show, over a colour
// of the program's windows.
QStringList indistinctCells()
{
    // Each pair names two cell kinds that must differ, and the line to report when they do not.
    const struct
    {
        dxfRes::CellKind first;
        dxfRes::CellKind second;
        const char *fault;
    } pairs[] = {
        {dxfRes::Unchecked, dxfRes::Checked, "checked looks unchecked"},
        {dxfRes::Checked, dxfRes::CheckedDisabled, "checked looks the same disabled"},
        {dxfRes::Unchecked, dxfRes::UncheckedDisabled, "unchecked looks the same disabled"},
    };
    QStringList faults;
    for (int style = 1; style <= dxfRes::lookCount(); ++style) {
        const auto seen = [style](dxfRes::CellKind kind) {
            // Cells are composed over the same green the paint tests use, so they are compared as
            // the box shows them.
            return composedOver(dxfRes::cell(style, kind), QColor(0x00, 0x80, 0x00));
        };
        for (const auto &pair : pairs) {
            const QImage first = seen(pair.first);
            if (sameArea(first, first.rect(), seen(pair.second)))
                faults << QStringLiteral("style %1: %2").arg(style).arg(QLatin1String(pair.fault));
        }
    }
    return faults;
}

TEST(CheckBoxStrip, ShippedStripHasFourteenLooksOfFourSquareCellsOnATransparentKey)
{
    // These are ASSERTs, so a wrong count stops the test before the loop asks for cells.
    ASSERT_EQ(dxfRes::lookCount(), 14);
    ASSERT_EQ(dxfRes::cellSize(), 18);
    for (int style = 1; style <= 14; ++style) {
        for (const auto kind :
            {dxfRes::Unchecked, dxfRes::Checked, dxfRes::UncheckedDisabled, dxfRes::CheckedDisabled}) {
            const QImage cell = dxfRes::cell(style, kind);
            ASSERT_EQ(cell.size(), QSize(18, 18)) << "style " << style << " cell " << kind;
            // The bottom-left pixel of every cell must come out fully transparent.
            EXPECT_EQ(qAlpha(cell.pixel(0, 17)), 0) << "style " << style << " cell " << kind;
        }
    }
    EXPECT_EQ(indistinctCells(), QStringList());
    // Styles outside 1..14 give a null cell.
    EXPECT_TRUE(dxfRes::cell(15, dxfRes::Unchecked).isNull());
    EXPECT_TRUE(dxfRes::cell(0, dxfRes::Unchecked).isNull());
}

TEST(CheckBoxStrip, ALookWhoseCheckedCellCopiesTheUncheckedOneIsTold)
{
    const QImage shipped = PixelPicture::fromResource(QStringLiteral(":/controls/checkbox"));
    QImage copied = shipped.convertToFormat(QImage::Format_RGB32);
    const int side = copied.height();
    // Each look has four cells, so style 3 starts at cell 4 * 2 = 8. That look's unchecked cell is
    // drawn over its checked one.
    QPainter(&copied).drawImage(QPoint((4 * 2 + dxfRes::Checked) * side, 0),
        copied.copy((4 * 2 + dxfRes::Unchecked) * side, 0, side, side));
    dxfRes::replaceStrip(copied);
    const QStringList faults = indistinctCells();
    // The strip is restored before any check, so the doctored strip never outlasts this test.
    dxfRes::replaceStrip(shipped);

    // Only the altered pair is reported; the disabled pairs of style 3 still differ.
    EXPECT_EQ(faults, QStringList({"style 3: checked looks unchecked"}));
}

TEST(CheckBoxStrip, IllShapedStripsLeaveNoLooks)
{
    // The shapes are a null image, a 50x18 image that does not split into whole sets of four
    // 18-pixel cells, and a 0x0 image.
    const QImage shapes[] = {
        QImage(), QImage(50, 18, QImage::Format_RGB32), QImage(0, 0, QImage::Format_RGB32)};
    for (const QImage &shape : shapes) {
        dxfRes::replaceStrip(shape);
        EXPECT_EQ(dxfRes::lookCount(), 0);
        EXPECT_EQ(dxfRes::cellSize(), 0);
        EXPECT_TRUE(dxfRes::cell(1, dxfRes::Checked).isNull());
    }
    // Putting the shipped strip back restores all 14 looks.
    dxfRes::replaceStrip(PixelPicture::fromResource(QStringLiteral(":/controls/checkbox")));
    EXPECT_EQ(dxfRes::lookCount(), 14);
}

// One look of plain cells: `face` with the key colour in the bottom-left pixel.
QImage plainStrip(int side, QColor face)
{
    // One look is four square cells, each side pixels wide.
    QImage strip(4 * side, side, QImage::Format_RGB32);
    strip.fill(face);
    for (int cell = 0; cell < 4; ++cell)
        strip.setPixel(cell * side, side - 1, qRgb(255, 0, 255));
    return strip;
}

TEST(CheckBoxStrip, AFinerStripServesDenserScreensOnlyWhereItMatches)
{
    const QColor coarse(Qt::red);
    const QColor fine(Qt::blue);
    // The coarse cells are 2 pixels and the fine ones 4, exactly twice the size.
    dxfRes::replaceStrip(plainStrip(2, coarse), plainStrip(4, fine));
    const struct
    {
        qreal ratio;
        QSize size;
        QColor face;
    } screens[] = {{1, {2, 2}, coarse}, {2, {4, 4}, fine}, {1.5, {3, 3}, fine}};
    for (const auto &screen : screens) {
        const QImage cell = dxfRes::cell(1, dxfRes::Checked, screen.ratio);
        EXPECT_EQ(cell.size(), screen.size) << screen.ratio;
        EXPECT_EQ(cell.devicePixelRatio(), screen.ratio);
        // The top-right pixel is away from the key in the bottom-left corner, so its colour shows
        // which strip supplied the cell.
        EXPECT_EQ(cell.pixelColor(cell.width() - 1, 0), screen.face) << screen.ratio;
    }

    // Three times the size is not the finer drawing of these looks.
    dxfRes::replaceStrip(plainStrip(2, coarse), plainStrip(6, fine));
    // The test expects ratio 2 to fall back to the 2x2 coarse cell.
    EXPECT_EQ(dxfRes::cell(1, dxfRes::Checked, 2).size(), QSize(2, 2));

    dxfRes::replaceStrip(PixelPicture::fromResource(QStringLiteral(":/controls/checkbox")),
        PixelPicture::fromResource(QStringLiteral(":/controls/checkbox@2x")));
    // The shipped 18-pixel cells with the @2x strip give 36x36 cells at ratio 2.
    EXPECT_EQ(dxfRes::cell(1, dxfRes::Checked, 2).size(), QSize(36, 36));
}

} // namespace
