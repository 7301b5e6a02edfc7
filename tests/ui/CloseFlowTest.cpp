/*
 * Tests what closing the main window asks and stores. `tryClose` answers each modal window with a
 * ModalWatcher: the "Warning" question, the name board, and the "Quit without saving?" question;
 * any other message box is recorded as an error. The counters and the warning text are reset at
 * the start of each attempt, but `errors` builds up over a test's attempts. After each attempt the
 * tests read the results file and the settings file in a temporary program folder, and check
 * whether the window is still showing.
 */
#include "AddNameU.h"
#include "DocumentCatcher.h"
#include "ModalWatcher.h"
#include "ProgramState.h"
#include "QuizU.h"
#include "ResultsFile.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// How a test answers the modal windows of one close attempt.
struct Answers
{
    // Enter accepts the warning's default Yes; false answers with Escape, which leaves the program
    // running.
    bool quit = true; // the "Warning" question
    QString name; // typed on the name board
    bool closeWithX = false; // leave the board with its close button instead of Enter
    bool closeWithEscape = false; // or with Escape
    // True clicks the question's first button, Yes; otherwise Enter takes its default No and the
    // program stays.
    bool quitWithoutSaving = false; // the question after a file could not be written
};

// Answers that decline to quit.
Answers stay()
{
    Answers answers;
    answers.quit = false;
    return answers;
}

// Answers that type `name` on the board, leaving it by its close button when `closeWithX` is true
// and by Enter otherwise.
Answers named(const QString &name, bool closeWithX = false)
{
    Answers answers;
    answers.name = name;
    answers.closeWithX = closeWithX;
    return answers;
}

class CloseFlow : public testing::Test
{
protected:
    void SetUp() override
    {
        // The program folder is a new subfolder of the temporary folder, so it has to be created
        // before the state uses it.
        QDir().mkpath(appDir());
        // A fixed seed keeps the program's random choices the same in every run.
        state = std::make_unique<ProgramState>(appDir(), std::make_unique<SeededRandom>(5));
        window = std::make_unique<TfrmMain>(*state, documents);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QString appDir() const { return folder.path() + QStringLiteral("/Drill Folder/"); }
    QString results() const { return appDir() + QStringLiteral("results.dat"); }
    QString settings() const { return appDir() + QStringLiteral("zembrel.ini"); }

    // Tries to close the main window, answering what it asks.
    bool tryClose(const Answers &answers)
    {
        // Counters are reset for each attempt, so a test looking at them sees only the last close;
        // `errors` is not reset.
        warnings = 0;
        boards = 0;
        quitQuestions = 0;
        ModalWatcher watcher([&](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                if (box->windowTitle() == QStringLiteral("Warning")) {
                    ++warnings;
                    warningText = box->text();
                    EXPECT_EQ(box->icon(), QMessageBox::Warning);
                    // Enter in this box therefore means Yes.
                    EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("&Yes"));
                    QTest::keyClick(box, answers.quit ? Qt::Key_Return : Qt::Key_Escape);
                } else if (box->text() == QStringLiteral("Quit without saving?")) {
                    ++quitQuestions;
                    EXPECT_EQ(box->windowTitle(), QStringLiteral("Element Zembrel Plus"));
                    // Enter in this box therefore means No, and quitting needs a click on the
                    // first button.
                    EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("&No"));
                    EXPECT_EQ(box->buttons().constFirst()->text(), QStringLiteral("&Yes"));
                    if (answers.quitWithoutSaving)
                        QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
                    else
                        QTest::keyClick(box, Qt::Key_Return);
                } else {
                    errors << box->text();
                }
            } else if (auto *board = qobject_cast<TfrmName *>(modal)) {
                ++boards;
                // Recorded while the board is open, to check whether the main window hides behind
                // it.
                mainVisibleDuringBoard = window->isVisible();
                QTest::keyClicks(board->txtName, answers.name);
                if (answers.closeWithX)
                    QTest::mouseClick(board->SpeedButton1, Qt::LeftButton);
                else if (answers.closeWithEscape)
                    QTest::keyClick(board->txtName, Qt::Key_Escape);
                else
                    QTest::keyClick(board->txtName, Qt::Key_Return);
            }
        });
        // The return value is whether the window agreed to close.
        return window->close();
    }

    // Members are destroyed in reverse order: the window, built from `state` and `documents`, goes
    // before them, and the temporary folder is removed last.
    QTemporaryDir folder;
    std::unique_ptr<ProgramState> state;
    DocumentCatcher documents;
    std::unique_ptr<TfrmMain> window;
    int warnings = 0;
    int boards = 0;
    int quitQuestions = 0;
    QString warningText;
    QStringList errors;
    bool mainVisibleDuringBoard = true;
};

TEST_F(CloseFlow, NothingAttemptedAsksFirstAndStoresNoResult)
{
    // With nothing attempted, the default answers say Yes to the warning.
    EXPECT_TRUE(tryClose({}));
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(warningText,
        QStringLiteral("You haven't had much practice yet.\n\nAre you sure you want to Quit now?"));
    EXPECT_EQ(boards, 0);
    EXPECT_FALSE(QFile::exists(results()));
    QFile file(settings());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // The settings are written even though no result is stored; only their beginning is checked.
    EXPECT_TRUE(
        written.startsWith("[Options]\r\nTest Type=1\r\nQn Type=1\r\nFlash=1\r\nFlash Interval=300\r\n"));
}

TEST_F(CloseFlow, AnsweringNoKeepsTheProgramRunningButWritesTheSettings)
{
    // Even when the learner stays, the settings file is already written.
    EXPECT_FALSE(tryClose(stay()));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QFile::exists(settings()));
    EXPECT_FALSE(tryClose(stay()));
    EXPECT_EQ(warnings, 1) << "a later close asks again";
}

TEST_F(CloseFlow, NineAttemptedStoreNothingTenAskForANameAndStoreIt)
{
    // The counters are attempted, correct and score: the stored record below shows 10 attempted, 7
    // correct and a score of 500.
    state->counters = {9, 5, 300};
    EXPECT_TRUE(tryClose(named(QStringLiteral("Ada"))));
    EXPECT_EQ(boards, 0);
    EXPECT_FALSE(QFile::exists(results()));

    // A successful close hid the window, so it is shown again before the next attempt.
    window->show(); // as a new run would
    state->counters = {10, 7, 500};
    EXPECT_TRUE(tryClose(named(QStringLiteral("Ada"))));
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(boards, 1);
    EXPECT_FALSE(mainVisibleDuringBoard) << "the main window hides while the name is asked";
    const std::vector<ResultRecord> stored = readResultsFile(results());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name.view(), "Ada");
    EXPECT_EQ(stored[0].correct, 7);
    EXPECT_EQ(stored[0].attempted, 10);
    EXPECT_EQ(stored[0].score, 500);
    EXPECT_EQ(state->PlayerName, QStringLiteral("Ada"));
}

TEST_F(CloseFlow, TwentyAttemptedGoStraightToTheNameBoard)
{
    state->counters = {20, 20, 3300};
    EXPECT_TRUE(tryClose(named(QStringLiteral("A name much longer than twenty"), true)));
    // With twenty attempted, no warning is asked.
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(boards, 1);
    const std::vector<ResultRecord> stored = readResultsFile(results());
    ASSERT_EQ(stored.size(), 1u);
    // The 30-character name is cut to its first twenty characters.
    EXPECT_EQ(stored[0].name.view(), "A name much longer t") << "the board takes twenty characters";
}

// The board has no way out without the result: Escape closes it like Enter,
// with the name typed so far.
TEST_F(CloseFlow, EscapeOnTheNameBoardStoresTheNameTypedSoFar)
{
    state->counters = {20, 15, 700};
    Answers answers = named(QStringLiteral("Bo"));
    answers.closeWithEscape = true;
    EXPECT_TRUE(tryClose(answers));
    EXPECT_EQ(boards, 1);
    const std::vector<ResultRecord> stored = readResultsFile(results());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name.view(), "Bo");
}

TEST_F(CloseFlow, AnEmptyNameIsStoredAsEmpty)
{
    state->counters = {25, 20, 100};
    // Empty default answers mean Enter on the board with nothing typed.
    EXPECT_TRUE(tryClose({}));
    const std::vector<ResultRecord> stored = readResultsFile(results());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(stored[0].name.empty());
}

TEST_F(CloseFlow, AResultThatCannotBeStoredEndsTheCloseAndBringsTheWindowBack)
{
    // A folder at the results file's path makes writing the result fail.
    QDir().mkpath(results()); // a folder where the file should be
    state->counters = {30, 30, 100};
    EXPECT_FALSE(tryClose(named(QStringLiteral("Ada"))));
    EXPECT_EQ(boards, 1);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Unable to write to "))) << errors[0].toStdString();
    EXPECT_TRUE(window->isVisible()) << "never an invisible running program";
    // The result is written before the settings, so its failure leaves no settings file.
    EXPECT_FALSE(QFile::exists(settings())) << "the close attempt ended before the settings";
    EXPECT_EQ(quitQuestions, 1);
}

TEST_F(CloseFlow, SettingsThatCannotBeWrittenEndTheCloseWithTheErrorBox)
{
    // A folder at the settings path makes writing the settings fail.
    QDir().mkpath(settings());
    EXPECT_FALSE(tryClose({}));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0],
        QStringLiteral("Unable to write to %1: it is a folder.").arg(QDir::toNativeSeparators(settings())));
    // Enter takes No in the quit question, so the window stays.
    EXPECT_EQ(quitQuestions, 1) << "after the error, the learner may leave without the settings";
    EXPECT_TRUE(window->isVisible());
}

// However often the settings refuse to be written, the practice is stored
// once, and the learner can always leave.
TEST_F(CloseFlow, APracticeIsStoredOnceAndTheLearnerCanLeaveWithoutSaving)
{
    QDir().mkpath(settings());
    state->counters = {30, 20, 900};
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_FALSE(tryClose(named(QStringLiteral("Ada"))));
        // The practice is stored by the first attempt, so later attempts do not ask for a name
        // again.
        EXPECT_EQ(boards, attempt == 0 ? 1 : 0) << "the name is asked once";
        // `errors` is not reset between attempts, so each failed write adds one more message.
        EXPECT_EQ(errors.size(), attempt + 1);
        EXPECT_TRUE(window->isVisible());
    }
    EXPECT_EQ(readResultsFile(results()).size(), 1u);

    Answers leave = named(QStringLiteral("Ada"));
    leave.quitWithoutSaving = true;
    // The first button, Yes, lets the program close even though the settings are still not
    // written.
    EXPECT_TRUE(tryClose(leave));
    EXPECT_EQ(quitQuestions, 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(readResultsFile(results()).size(), 1u);
}

TEST_F(CloseFlow, StayingAfterDecliningToQuitAsksNothingMoreWhenSettingsFail)
{
    QDir().mkpath(settings());
    EXPECT_FALSE(tryClose(stay()));
    // Declining to quit still tries to write the settings, and shows the failure.
    EXPECT_EQ(errors.size(), 1) << "the settings are still tried, and their error shown";
    EXPECT_EQ(quitQuestions, 0) << "the learner did not want to leave";
    EXPECT_TRUE(window->isVisible());
}

} // namespace
