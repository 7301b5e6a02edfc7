// The main window under a real window manager, which frames it only after
// it has been shown.
#include "ConfigDialogs.h"
#include "ConfigU.h"
#include "DocumentCatcher.h"
#include "FixedDialog.h"
#include "GroupsU.h"
#include "ProgramState.h"
#include "QuizU.h"
#include "WindowControls.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FramedMainWindow : public testing::Test
{
protected:
    void SetUp() override { showFramed(false); }

    // Shown as the program shows it when `centred`: placed in the middle of
    // the screen before it is shown, so the window manager does not move it.
    void showFramed(bool centred)
    {
        window.reset();
        state.reset();
        const QString appDir = folder.path() + QStringLiteral("/Drill/");
        QDir().mkpath(appDir);
        state = std::make_unique<ProgramState>(appDir, std::make_unique<SeededRandom>(3));
        window = std::make_unique<TfrmMain>(*state, documents);
        if (centred)
            window->setGeometry(QStyle::alignedRect(
                Qt::LeftToRight, Qt::AlignCenter, window->size(), window->screen()->availableGeometry()));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The frame's size arrives from the window manager after mapping.
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->frameGeometry().width() > window->width(); }))
            << "the window manager never framed the window";
    }

    QTemporaryDir folder;
    std::unique_ptr<ProgramState> state;
    DocumentCatcher documents;
    std::unique_ptr<TfrmMain> window;
};

TEST_F(FramedMainWindow, QuestionPanelIsCentredOnTheFramedWidthFromTheStart)
{
    QFrame *panel = controls(*window).pnlMain();
    const int expected = (window->frameGeometry().width() - panel->width()) / 2;
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->x() == expected; }, 1000))
        << "at " << panel->x() << ", not " << expected;

    window->resize(700, 400);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return panel->x() == (window->frameGeometry().width() - panel->width()) / 2; }, 2000));
}

TEST_F(FramedMainWindow, QuestionPanelIsCentredOnTheFramedWidthWhenPlacedBeforeShown)
{
    showFramed(true);
    QFrame *panel = controls(*window).pnlMain();
    const int expected = (window->frameGeometry().width() - panel->width()) / 2;
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->x() == expected; }, 1000))
        << "at " << panel->x() << ", not " << expected;
}

// What the window manager draws above a window: its title bar, as the
// screen shows it.
QImage titleBarOf(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    return window.screen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), window.geometry().y() - frame.y())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

bool alike(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 24;
}

// The text of a title bar drawn in the middle of a wide one: the columns
// between the window's icon and its buttons that differ in some row from
// the bar's ground, read at a column beside the icon.
QImage titleTextOf(const QImage &wideBar)
{
    const int ground = 40;
    int left = wideBar.width();
    int right = -1;
    for (int x = ground; x < wideBar.width() - 100; ++x) {
        for (int y = 0; y < wideBar.height(); ++y) {
            if (!alike(wideBar.pixel(x, y), wideBar.pixel(ground, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right < left ? QImage() : wideBar.copy(left, 0, right - left + 1, wideBar.height());
}

// Whether `text` is drawn whole somewhere in `bar`.
bool showsWhole(const QImage &bar, const QImage &text)
{
    for (int at = 0; at + text.width() <= bar.width(); ++at) {
        bool whole = true;
        for (int x = 0; x < text.width() && whole; ++x) {
            for (int y = 0; y < text.height() && whole; ++y)
                whole = alike(bar.pixel(at + x, y), text.pixel(x, y));
        }
        if (whole)
            return true;
    }
    return false;
}

void showActive(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry().height() > window.height(); }));
    QTest::qWait(200); // for the frame to be drawn as active
}

// The window manager draws the title across the frame with its own font and
// buttons; the groups dialog is wide enough that its title shows whole, as
// it does on a window wide enough for any title.
TEST_F(FramedMainWindow, TheGroupsDialogsTitleShowsWhole)
{
    ConfigDialogs dialogs(*window, *state);
    TfrmGroups &groups = dialogs.frmGroups();

    QDialog wide;
    wide.setWindowTitle(groups.windowTitle());
    makeFixedDialog(&wide, QSize(600, 40));
    showActive(wide);
    const QImage title = titleTextOf(titleBarOf(wide));
    ASSERT_FALSE(title.isNull()) << "no title drawn";
    wide.hide();

    dialogs.frmConfig().show();
    showActive(groups);
    const QImage bar = titleBarOf(groups);
    ASSERT_EQ(bar.height(), title.height());
    EXPECT_TRUE(showsWhole(bar, title))
        << "the title is " << title.width() << " pixels wide, the bar " << bar.width();
}

// Docks on X match a window to its menu entry by the class of the window,
// which the entry names.
TEST_F(FramedMainWindow, WindowClassIsTheOneTheMenuEntryNames)
{
    QFile entry(QStringLiteral(MENU_ENTRY));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QRegularExpressionMatch named =
        QRegularExpression(QStringLiteral("^StartupWMClass=(.*)$"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(entry.readAll()));
    ASSERT_TRUE(named.hasMatch());

    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
        {QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("WM_CLASS")});
    ASSERT_TRUE(xprop.waitForFinished());
    // WM_CLASS(STRING) = "instance", "class"
    const QString windowClass = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    EXPECT_TRUE(windowClass.endsWith(QStringLiteral(", \"") + named.captured(1) + QLatin1Char('"')))
        << windowClass.toStdString();
}

} // namespace
