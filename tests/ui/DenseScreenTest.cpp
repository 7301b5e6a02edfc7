// The program on a screen of two device pixels to a pixel: this program
// runs with QT_SCALE_FACTOR=2. Every picture must show its finer drawing
// pixel for pixel; one enlarged from its 1x drawing would be soft.

#include "AboutU.h"
#include "AddNameU.h"
#include "OpenMainWindow.h"
#include "ProgramPictures.h"
#include "ShapedForm.h"
#include "WindowControls.h"
#include "dxfCheckBox.h"
#include "dxfColorButton.h"
#include "dxfRes.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

QImage deviceImage(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Whether `drawing` lies somewhere in `shown` with each of its opaque pixels
// exact, leaving out those of `unseen` (a shaped window's key colour). The
// edges of a drawing enlarged from a coarser one differ.
bool showsDrawing(const QImage &shown, const QImage &drawing, std::optional<QRgb> unseen = {})
{
    const QImage source = drawing.convertToFormat(QImage::Format_ARGB32);
    const auto matchesAt = [&](int left, int top) {
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                const QRgb pixel = source.pixel(x, y);
                if (qAlpha(pixel) != 255 || (unseen && (pixel & RGB_MASK) == (*unseen & RGB_MASK)))
                    continue;
                if ((shown.pixel(left + x, top + y) & RGB_MASK) != (pixel & RGB_MASK))
                    return false;
            }
        }
        return true;
    };
    for (int top = 0; top + source.height() <= shown.height(); ++top)
        for (int left = 0; left + source.width() <= shown.width(); ++left)
            if (matchesAt(left, top))
                return true;
    return false;
}

class DenseScreen : public OpenMainWindow
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(qApp->devicePixelRatio(), 2) << "run with QT_SCALE_FACTOR=2";
        OpenMainWindow::SetUp();
    }
};

TEST_F(DenseScreen, TheMainWindowsPicturesShowTheirFinerDrawings)
{
    const MainWindowControls controls(*window);
    const struct
    {
        QWidget *widget;
        const char *picture;
    } cases[] = {
        {controls.imgTick(), "tick"},
        {controls.imgCross(), "cross"},
        {controls.imgZembrel(), "mascot"},
        {controls.btnResults(), "results"},
        {controls.btnConfig(), "config"},
        {controls.btnHelp(), "help"},
        {controls.btnInfo(), "info"},
    };
    for (const auto &shown : cases) {
        const QImage finer = programPicture(QLatin1StringView(shown.picture), 2);
        ASSERT_FALSE(finer.isNull()) << shown.picture;
        EXPECT_TRUE(showsDrawing(deviceImage(shown.widget), finer)) << shown.picture;
    }
}

TEST_F(DenseScreen, TheAboutBoxAndTheNameBoardShowTheirFinerDrawings)
{
    TAboutBox about(documents, window.get());
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_TRUE(showsDrawing(deviceImage(about.imgEmail), programPicture("email"_L1, 2)));
    EXPECT_TRUE(showsDrawing(deviceImage(about.imgWWW), programPicture("globe"_L1, 2)));
    EXPECT_TRUE(showsDrawing(deviceImage(about.btnOk), programPicture("ok"_L1, 2)));

    TfrmName board(window.get());
    board.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
    EXPECT_TRUE(showsDrawing(deviceImage(board.SpeedButton1), programPicture("close"_L1, 2)));
    const QImage finerBoard = programPicture("nameboard"_L1, 2);
    // The board is covered by its own controls in places; its shape and
    // caption, away from them, are what a sharp drawing shows.
    const QImage shownBoard = deviceImage(board.ShapedForm1).copy(0, 0, 400, 100);
    EXPECT_TRUE(showsDrawing(shownBoard, finerBoard.copy(0, 0, 320, 100), finerBoard.pixel(0, 0)));
}

TEST_F(DenseScreen, CheckBoxesDrawTheFinerLooks)
{
    TdxfCheckBox box;
    box.setBoxStyle(1);
    box.setChecked(true);
    box.resize(120, 20);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QImage finer = dxfRes::cell(1, dxfRes::Checked, 2);
    ASSERT_EQ(finer.size(), QSize(2 * dxfRes::cellSize(), 2 * dxfRes::cellSize()));
    EXPECT_TRUE(showsDrawing(deviceImage(&box), finer));
}

// A mask cuts whole pixels, so an outline from it steps only at even device
// pixels; the oval of a sharp button steps at odd ones too.
TEST_F(DenseScreen, ColourButtonsAreCutInDevicePixels)
{
    TdxfColorButton *button = MainWindowControls(*window).btnNext();
    const QImage shown =
        deviceImage(button->parentWidget()).copy(QRect(button->pos() * 2, button->size() * 2));
    const QRgb behind = shown.pixel(0, 0);
    int rowsSteppingAtOddPixels = 0;
    for (int y = 0; y < shown.height(); ++y) {
        int x = 0;
        while (x < shown.width() && shown.pixel(x, y) == behind)
            ++x;
        if (x < shown.width() && x % 2 == 1)
            ++rowsSteppingAtOddPixels;
    }
    EXPECT_GT(rowsSteppingAtOddPixels, 0);
    EXPECT_EQ(shown.pixel(shown.width() - 1, shown.height() - 1), behind)
        << "the corners show what lies behind";
}

} // namespace
