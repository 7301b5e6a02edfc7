// The main window under a real window manager, which frames it only after
// it has been shown.
#include "DocumentCatcher.h"
#include "ProgramState.h"
#include "QuizU.h"
#include "WindowControls.h"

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
