#include "Contrast.h"
#include "AboutU.h"
#include "DocumentCatcher.h"
#include "ElementButton.h"
#include "LinkLabel.h"
#include "ProgramState.h"
#include "QuizU.h"
#include "WindowControls.h"
#include "dxfCheckBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(Contrast, MeasuresAsTheGuidelinesDo)
{
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(QColor(0, 0, 128), QColor(0, 0, 128)), 1.0);
    EXPECT_NEAR(contrastRatio(QColor(0, 128, 0), Qt::white), 5.14, 0.01);
    EXPECT_NEAR(contrastRatio(QColor(0, 0, 128), QColor(53, 53, 53)), 1.31, 0.01);
}

TEST(Contrast, KeepsAReadableColourAndMovesAnUnreadableOneJustEnough)
{
    const struct
    {
        const char *name;
        QColor text;
        QColor background;
    } cases[] = {
        {"navy on light grey", QColor(0, 0, 128), QColor(239, 239, 239)},
        {"navy on dark grey", QColor(0, 0, 128), QColor(53, 53, 53)},
        {"maroon on dark grey", QColor(128, 0, 0), QColor(53, 53, 53)},
        {"green on light grey", QColor(0, 128, 0), QColor(239, 239, 239)},
        {"yellow on white", QColor(255, 255, 0), Qt::white},
        {"grey on middle grey", QColor(120, 120, 120), QColor(118, 118, 118)},
    };
    for (const auto &c : cases) {
        const QColor readable = readableOn(c.text, c.background);
        EXPECT_GE(contrastRatio(readable, c.background), ReadableContrast) << c.name;
        if (contrastRatio(c.text, c.background) >= ReadableContrast) {
            EXPECT_EQ(readable, c.text) << c.name << ": a readable colour stays";
            continue;
        }
        // Moved just enough: a step back towards the design's colour is about
        // as readable as the least that is asked.
        const QColor stepBack((readable.red() * 15 + c.text.red()) / 16,
            (readable.green() * 15 + c.text.green()) / 16, (readable.blue() * 15 + c.text.blue()) / 16);
        EXPECT_LT(contrastRatio(stepBack, c.background), ReadableContrast + 0.5) << c.name;
    }
}

// The palette of a dark desktop, as a dark theme sets it: the shades of the
// buttons' bevels and of a pressed face derived from the dark button colour.
QPalette darkPalette()
{
    QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    return dark;
}

// The largest contrast of any pixel in 'area' against the colour at its
// top-left corner, which is the background there.
double textContrast(const QImage &picture, const QRect &area)
{
    const QColor background = picture.pixelColor(area.topLeft());
    double best = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, contrastRatio(picture.pixelColor(x, y), background));
    }
    return best;
}

class MainWindowContrast : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        m_saved = QApplication::palette();
        if (GetParam())
            QApplication::setPalette(darkPalette());
        const QString appDir = m_folder.path() + QStringLiteral("/Drill/");
        QDir().mkpath(appDir);
        QFile settings(appDir + QStringLiteral("zembrel.ini"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Options]\r\nQn Type=2\r\n");
        settings.close();
        m_state = std::make_unique<ProgramState>(appDir, std::make_unique<SeededRandom>(4));
        m_window = std::make_unique<TfrmMain>(*m_state, m_documents);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void TearDown() override
    {
        m_window.reset();
        QApplication::setPalette(m_saved);
    }

    QPalette m_saved;
    QTemporaryDir m_folder;
    std::unique_ptr<ProgramState> m_state;
    DocumentCatcher m_documents;
    std::unique_ptr<TfrmMain> m_window;
};

// Every text of the question panel is readable on the panel, by pixels,
// whatever the desktop's palette.
TEST_P(MainWindowContrast, QuestionPanelTextIsReadable)
{
    TfrmMain &window = *m_window;
    QTest::mousePress(
        controls(window).chkChoices()[0], Qt::LeftButton, {}, QPoint(4, 9)); // shows the answer line
    ASSERT_TRUE(controls(window).lblAnswer()->isVisible());
    const QImage panel = controls(window).pnlMain()->grab().toImage();
    const struct
    {
        const char *name;
        QWidget *widget;
    } texts[] = {
        {"question", controls(window).lblQn()},
        {"shown element", controls(window).lblQnElement()},
        {"answer", controls(window).lblAnswer()},
        {"first choice", controls(window).chkChoices()[0]},
        {"second choice", controls(window).chkChoices()[1]},
    };
    for (const auto &text : texts) {
        const QRect area(text.widget->mapTo(controls(window).pnlMain(), QPoint(0, 0)), text.widget->size());
        EXPECT_GE(textContrast(panel, area.adjusted(0, 0, -1, -1)), ReadableContrast)
            << text.name << (GetParam() ? " on a dark desktop" : " on a light desktop");
    }
}

// A raised and a pressed element of the grid in the desktop's palette, as
// drawn, and the part of a face inside the bevel.
struct ElementFaces
{
    QImage up;
    QImage down;
    QRect inside;

    // The contrast between the two faces, inside the bevel.
    double between() const
    {
        return contrastRatio(up.pixelColor(inside.topLeft()), down.pixelColor(inside.topLeft()));
    }
};

ElementFaces drawnElementFaces(const QFont &font = QApplication::font())
{
    QWidget grid;
    grid.setFont(font);
    ElementButton up(26, &grid);
    ElementButton down(8, &grid);
    up.setText(QStringLiteral("Fe"));
    down.setText(QStringLiteral("Og"));
    down.move(up.width(), 0);
    down.setChecked(true);
    grid.resize(up.width() * 2, up.height());
    grid.show();
    if (!QTest::qWaitForWindowExposed(&grid))
        return {};
    // Inside the bevel, clear of the caption.
    return {up.grab().toImage(), down.grab().toImage(), up.rect().adjusted(2, 2, -3, -3)};
}

// A pressed element on the grid is told from an unpressed one at a glance,
// and its symbol is readable on either face.
TEST_P(MainWindowContrast, PressedAndUnpressedElementsArePlainlyDistinct)
{
    const ElementFaces faces = drawnElementFaces();
    ASSERT_FALSE(faces.up.isNull());
    const char *desktop = GetParam() ? " on a dark desktop" : " on a light desktop";
    EXPECT_GE(faces.between(), DistinctContrast) << desktop;
    EXPECT_GE(textContrast(faces.up, faces.inside), ReadableContrast) << "unpressed" << desktop;
    EXPECT_GE(textContrast(faces.down, faces.inside), ReadableContrast) << "pressed" << desktop;
}

// The pressed and unpressed faces of the grid's buttons, and their small
// captions by pixels, on the dark palettes of the common desktops and in
// each stand-in for the design's font: smoothing dims a caption's edges, so
// a colour that barely reaches the readable contrast shows below it.
TEST(ElementButtonContrast, CaptionsAreReadableOnTheDarkPalettesOfCommonDesktops)
{
    const struct
    {
        const char *name;
        QColor window, button, text;
    } desktops[] = {
        {"a dark theme of the toolkit", QColor(53, 53, 53), QColor(53, 53, 53), Qt::white},
        {"a dark desktop of blue-grey", QColor(32, 35, 38), QColor(41, 44, 48), QColor(252, 252, 252)},
        {"a dark desktop of warm grey", QColor(53, 53, 53), QColor(53, 53, 53), QColor(238, 238, 236)},
    };
    const QPalette saved = QApplication::palette();
    int fonts = 0;
    for (const QString &family : {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}) {
        if (!QFontDatabase::hasFamily(family))
            continue;
        ++fonts;
        QFont font(family);
        font.setPixelSize(11);
        for (const auto &desktop : desktops) {
            QPalette dark(desktop.button, desktop.window);
            dark.setColor(QPalette::WindowText, desktop.text);
            dark.setColor(QPalette::ButtonText, desktop.text);
            QApplication::setPalette(dark);
            const ElementFaces faces = drawnElementFaces(font);
            ASSERT_FALSE(faces.up.isNull());
            const std::string on = std::string(" on ") + desktop.name + " in " + family.toStdString();
            EXPECT_GE(faces.between(), DistinctContrast) << on;
            EXPECT_GE(textContrast(faces.up, faces.inside), ReadableContrast) << "unpressed" << on;
            EXPECT_GE(textContrast(faces.down, faces.inside), ReadableContrast) << "pressed" << on;
        }
    }
    QApplication::setPalette(saved);
    EXPECT_GT(fonts, 0) << "no stand-in for Arial is installed";
}

// The about box's title, the makers' name and the links are readable on
// the desktop's own window colour, by pixels.
TEST_P(MainWindowContrast, AboutBoxTextIsReadable)
{
    TAboutBox box(m_documents, m_window.get());
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QImage face = box.grab().toImage();
    const auto areaOf = [&](QWidget *widget, const QRect &part) {
        return QRect(widget->mapTo(&box, part.topLeft()), part.size());
    };
    const struct
    {
        const char *name;
        QRect area;
    } texts[] = {
        {"title", areaOf(box.lblProduct, box.lblProduct->rect().adjusted(0, 0, -1, -1))},
        {"makers' name", areaOf(box.gpBox, QRect(0, 0, box.gpBox->width(), 12))},
        {"mail link", areaOf(box.lblEmail, box.lblEmail->rect().adjusted(0, 0, -1, -1))},
        {"web link", areaOf(box.lblWWW, box.lblWWW->rect().adjusted(0, 0, -1, -1))},
    };
    for (const auto &text : texts)
        EXPECT_GE(textContrast(face, text.area), ReadableContrast)
            << text.name << (GetParam() ? " on a dark desktop" : " on a light desktop");
}

INSTANTIATE_TEST_SUITE_P(Palettes, MainWindowContrast, testing::Values(false, true),
    [](const testing::TestParamInfo<bool> &info) { return std::string(info.param ? "Dark" : "Light"); });

} // namespace
