/*
 * Drives the main practice window through Qt Test mouse and key events and checks its layout,
 * colours, answer judging, counters, focus and tab order, screen-reader text, results view and
 * wallpaper loading, as well as the bundled program pictures. The MainWindow fixture builds a
 * ProgramState over a temporary program folder, using a SeededRandom and a DocumentCatcher that
 * records the documents the window opens, then shows a TfrmMain over them. Tests that need a
 * settings or corrections file write it beside the program first and then call makeWindow again,
 * so the new state reads it. Helpers read the current question from the state's engine and reach
 * the window's widgets through controls(). MainWindowWallpaper installs a slow picture reader
 * before the base set-up, so wallpaper reads meet it.
 */
#include "AboutU.h"
#include "AddNameU.h"
#include "AnswerHistoryFile.h"
#include "DocumentCatcher.h"
#include "HelpPages.h"
#include "LinkLabel.h"
#include "ModalWatcher.h"
#include "OtherSpellings.h"
#include "Preferences.h"
#include "ProgramPictures.h"
#include "ProgramState.h"
#include "QuizU.h"
#include "RadioGroup.h"
#include "ResultsModel.h"
#include "SelectionSection.h"
#include "SlowPicture.h"
#include "StatusPanels.h"
#include "WindowControls.h"
#include "dxfCheckBox.h"
#include "dxfColorButton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Background colour that the pixel checks expect for the window and the option bar under default
// preferences; the score-panel scan also treats it as empty background.
const QColor Green(0, 128, 0);
// Colour that the status bar's first panel is expected to draw its text in; it is found by
// scanning for exact pixels.
const QColor Yellow(255, 255, 0);

// Fixture giving each test a fresh, exposed main window. Members are destroyed in reverse order of
// declaration, so the window goes before the DocumentCatcher and ProgramState it was built on, and
// the temporary folder goes last.
class MainWindow : public testing::Test
{
protected:
    // Every test starts with a window already on screen; tests that change files beside the
    // program rebuild it with makeWindow.
    void SetUp() override { makeWindow(); }

    // The program folder, with a blank in its name as a learner's may have.
    QString appDir() const { return folder.path() + QStringLiteral("/My Drill/"); }

    // Files written here are only read when makeWindow builds a new state. A failed open records a
    // fatal failure but only returns from this helper, so the calling test carries on.
    void writeBeside(const QString &name, const QByteArray &content)
    {
        QFile file(appDir() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    void makeWindow()
    {
        // The old window is destroyed before the state it refers to is replaced on the next line.
        window.reset();
        // Makes the folder on first use; mkpath also succeeds when the folder already exists, so
        // rebuilds can call it again.
        QDir().mkpath(appDir());
        // Each rebuild gives the state a new SeededRandom built from the same value, 11, so a
        // rebuilt window starts on the same footing as the first.
        state = std::make_unique<ProgramState>(appDir(), std::make_unique<SeededRandom>(11));
        // The window is given the state and the DocumentCatcher by reference, and member order
        // keeps both alive for as long as the window.
        window = std::make_unique<TfrmMain>(*state, documents);
        window->show();
        // Geometry, focus and pixel checks need the window exposed. On a timeout the ASSERT ends
        // only this helper.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Clicks the radio button whose id is the enum value, so the enum order must match the group's
    // buttons: the tests expect 0 for the text box, 1 for the drop-down and 2 for multichoice.
    void chooseQuestionType(QuestionType type)
    {
        click(controls(*window).radQnType()->button(static_cast<int>(type)));
    }
    // Same as above for the test type; the tests treat item 1 as symbols and item 0 as names.
    void chooseTest(TestType type) { click(controls(*window).radTest()->button(static_cast<int>(type))); }
    // Clicks 5 pixels in from the left edge at mid-height rather than at the centre; that point
    // lies inside any widget at least 6 pixels wide.
    static void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, widget->height() / 2));
    }

    // The expected answer as the engine holds it, read byte by byte as Latin-1. For table bytes
    // where Windows-1252 and Latin-1 differ, this is not the text the window shows, so those tests
    // build the shown form themselves.
    QString answer() const { return QString::fromLatin1(state->engine().current().CurrentAnswer.c_str()); }
    // The element the question asks about, which the question label is expected to display.
    QString shown() const { return QString::fromLatin1(state->engine().current().shownElement.c_str()); }

    // Keys are appended to whatever the box already holds, and Return is the key that submits a
    // typed answer.
    void typeAnswer(const QString &text)
    {
        QTest::keyClicks(controls(*window).txtResponse(), text);
        QTest::keyClick(controls(*window).txtResponse(), Qt::Key_Return);
    }

    // Since moving a closed list's selection answers nothing, the entry is chosen as a learner
    // would: by clicking its row in the open pop-up view.
    void pickFromList(QComboBox *list, const QString &entry)
    {
        list->showPopup();
        QAbstractItemView *view = list->view();
        // findText returns -1 for a missing entry, and index(-1, 0) is invalid, so the ASSERT
        // reports the missing text instead of clicking a wrong row.
        const QModelIndex index = view->model()->index(list->findText(entry), 0);
        ASSERT_TRUE(index.isValid()) << entry.toStdString();
        // A row below the visible part of the pop-up has no on-screen rectangle until the view
        // scrolls to it; the click then goes to the middle of that row's visualRect.
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
            QPoint(view->viewport()->width() / 2, view->visualRect(index).center().y()));
    }

    // With wanted true this returns the first box whose caption is the text; with wanted false,
    // the first whose caption is not. It returns null if there is none, so boxWith(answer(),
    // false) gives a wrong choice.
    TdxfCheckBox *boxWith(const QString &caption, bool wanted = true) const
    {
        for (TdxfCheckBox *box : controls(*window).chkChoices()) {
            if ((box->caption() == caption) == wanted)
                return box;
        }
        return nullptr;
    }

    // A press and release on an answer box; the answer is taken at the press.
    static void pressBox(TdxfCheckBox *box, Qt::MouseButton button = Qt::LeftButton)
    {
        // Press and release use the same point, (4, 9) inside the box, so the pair also counts as
        // a click.
        QTest::mousePress(box, button, {}, QPoint(4, 9));
        QTest::mouseRelease(box, button, {}, QPoint(4, 9));
    }

    // The answer line's text, in the font it is drawn in, within the line.
    void expectAnswerLineFits() const
    {
        const QLabel *line = controls(*window).lblAnswer();
        // contentsRect leaves out the frame and margins, so text that reaches into them counts as
        // not fitting.
        EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->contentsRect().width())
            << line->text().toStdString();
    }

    // Removed with everything in it when the fixture ends; every file the program reads or writes
    // in these tests lives under appDir().
    QTemporaryDir folder;
    // Replaced on each makeWindow, so a reference into the old state must not be kept across a
    // rebuild.
    std::unique_ptr<ProgramState> state;
    // Collects in its opened list the pages and links passed to it. makeWindow does not rebuild
    // it, so tests clear the list before counting.
    DocumentCatcher documents;
    std::unique_ptr<TfrmMain> window;
};

// Each picture at its size and, for denser screens, at twice it; the icons
// are a set of sizes of their own.
TEST(ProgramPictures, EveryPictureShipsWithItsSizes)
{
    // Each row gives a resource name, its expected size at scale 1, and whether it also has a
    // picture at twice that size; the two icon rows have none.
    const struct
    {
        const char *name;
        QSize size;
        bool twice;
    } pictures[] = {{"close", {12, 11}, true}, {"config", {20, 18}, true}, {"cross", {16, 16}, true},
        {"email", {16, 10}, true}, {"globe", {15, 15}, true}, {"help", {20, 18}, true},
        {"icon", {32, 32}, false}, {"icon-64", {64, 64}, false}, {"info", {20, 18}, true},
        {"mascot", {32, 32}, true}, {"nameboard", {200, 200}, true}, {"ok", {16, 16}, true},
        {"results", {20, 18}, true}, {"tick", {32, 32}, true}};
    for (const auto &picture : pictures) {
        const QLatin1StringView name(picture.name);
        // Called without a scale, programPicture gives the picture at its base size.
        EXPECT_EQ(programPicture(name).size(), picture.size) << picture.name;
        // At scale 2 the picture is exactly double the base size, or a null image for the pictures
        // marked as having no twice-size form.
        const QImage twice = programPicture(name, 2);
        if (picture.twice)
            EXPECT_EQ(twice.size(), 2 * picture.size) << picture.name;
        else
            EXPECT_TRUE(twice.isNull()) << picture.name;
    }
    // A name with a file extension finds nothing; pictures are asked for by their bare names.
    EXPECT_TRUE(programPicture(QLatin1StringView("tick.png")).isNull());
    // A scale with no picture, here 3, gives a null image even for a picture that exists at 1 and
    // 2.
    EXPECT_TRUE(programPicture(QLatin1StringView("tick"), 3).isNull());
}

TEST_F(MainWindow, OpensWithTheLayoutAndColoursOfItsDesign)
{
    // With no settings file the window opens at its designed size.
    EXPECT_EQ(window->size(), QSize(518, 349));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Element Zembrel Plus"));
    EXPECT_EQ(controls(*window).pnlTop()->geometry(), QRect(0, 0, 518, 41));
    EXPECT_EQ(controls(*window).pnlBottom()->geometry(), QRect(0, 300, 518, 30));
    // The bars stack to the window's height: the bottom bar starts at 300 and is 30 high, the
    // status bar starts at 330, and 330 + 19 = 349.
    EXPECT_EQ(controls(*window).sBar()->geometry(), QRect(0, 330, 518, 19));
    // Centred on the outer width, frame included.
    EXPECT_EQ(controls(*window).pnlMain()->geometry(),
        QRect((window->frameGeometry().width() - 428) / 2, 62, 428, 217));
    // The panel that holds the Next button sits at the right end of the bottom bar, 518 - 120 =
    // 398, and the button fills it apart from a one-pixel margin at top and bottom.
    EXPECT_EQ(controls(*window).Panel1()->geometry(), QRect(398, 0, 120, 30));
    EXPECT_EQ(controls(*window).btnNext()->geometry(), QRect(0, 1, 120, 28));
    // QRect::right() is left + width - 1, so adding 1 gives the label's exclusive right edge, 166.
    EXPECT_EQ(controls(*window).lblQnElement()->geometry().right() + 1, 166);

    // A fresh folder opens on symbols asked with a drop-down list, so only the symbol list is
    // visible.
    EXPECT_EQ(controls(*window).radTest()->itemIndex(), 1) << "Symbols";
    EXPECT_EQ(controls(*window).radQnType()->itemIndex(), 1) << "Drop Down";
    EXPECT_TRUE(controls(*window).cboESymbol()->isVisible());
    EXPECT_FALSE(controls(*window).cboEName()->isVisible());
    // The other answer controls may not have been made yet, so a null pointer counts as hidden
    // here.
    EXPECT_TRUE(controls(*window).txtResponse() == nullptr || !controls(*window).txtResponse()->isVisible());
    EXPECT_TRUE(controls(*window).grpChoices() == nullptr || !controls(*window).grpChoices()->isVisible());
    EXPECT_TRUE(controls(*window).LV() == nullptr || !controls(*window).LV()->isVisible());
    EXPECT_EQ(controls(*window).cboESymbol()->currentIndex(), -1)
        << "a drop-down question opens with no entry chosen";
    // The 33 entries match the size of the default selection, which later tests also check through
    // selectedCount.
    EXPECT_EQ(controls(*window).cboESymbol()->count(), 33);
    EXPECT_EQ(controls(*window).sBar()->text(0), QStringLiteral("None attempted"));
    EXPECT_EQ(controls(*window).sBar()->text(1), QStringLiteral("Score"));
    EXPECT_EQ(controls(*window).lblQn()->text(), QStringLiteral("Select the symbol of the element"));
    EXPECT_EQ(controls(*window).lblQnElement()->text(), shown());
    EXPECT_TRUE(controls(*window).cboESymbol()->hasFocus())
        << "a question puts the focus on its answer control";

    // grab renders the window into a pixmap, so pixel coordinates are relative to the window's
    // top-left corner.
    const QImage picture = window->grab().toImage();
    // The point (3, 50) lies below the 41-pixel top bar and left of the centred question panel.
    EXPECT_EQ(picture.pixelColor(3, 50), Green) << "the window around the question panel";
    EXPECT_EQ(picture.pixelColor(200, 305), Green) << "the option bar";
    // The question panel starts at y 62 and, when the frame adds no width, at x (518 - 428) / 2 =
    // 45, so this point lies 100 and 150 pixels inside it.
    EXPECT_EQ(picture.pixelColor(45 + 100, 62 + 150), window->palette().color(QPalette::Button))
        << "the question panel keeps the button-face colour";
    // Panel 0 writes "None attempted" in yellow on green.
    bool yellowText = false;
    // Scans the left 100 columns of the status bar rows 330 to 348 and stops at the first pixel
    // that is exactly yellow.
    for (int x = 0; x < 100 && !yellowText; ++x) {
        for (int y = 330; y < 349 && !yellowText; ++y)
            yellowText = picture.pixelColor(x, y) == Yellow;
    }
    EXPECT_TRUE(yellowText);
    // The bottom-left corner of the status bar shows its green background, not the text.
    EXPECT_EQ(picture.pixelColor(1, 347), Green);
}

TEST_F(MainWindow, KeepsTheQuestionPanelCentredWhenEnlarged)
{
    // Enlarging the window must move the bottom bars and re-centre the question panel.
    window->resize(800, 600);
    // Lets the pending resize and layout events run before positions are read.
    QTest::qWait(1);
    // The bottom bar sits above the 19-pixel status bar: 600 - 19 - 30 = 551.
    EXPECT_EQ(controls(*window).pnlBottom()->y(), 600 - 19 - 30);
    EXPECT_EQ(controls(*window).pnlMain()->x(), (window->frameGeometry().width() - 428) / 2);
    // The panel is centred between the top bar's bottom edge, 41, and the bottom bar's top edge,
    // 551: (41 + 551 - 217) / 2 = 187 in integer division.
    EXPECT_EQ(controls(*window).pnlMain()->y(), (41 + 551 - 217) / 2);
}

TEST_F(MainWindow, TextBoxPracticeJudgesCountsAndScores)
{
    chooseTest(TestType::Names);
    chooseQuestionType(QuestionType::TextBox);
    EXPECT_TRUE(controls(*window).txtResponse()->isVisible());
    EXPECT_TRUE(controls(*window).txtResponse()->hasFocus());
    EXPECT_EQ(
        controls(*window).lblQn()->text(), QStringLiteral("Type in the name of the element and Press Enter"));

    // Return in an empty box is ignored: nothing is counted and the box stays open for an answer.
    QTest::keyClick(controls(*window).txtResponse(), Qt::Key_Return);
    EXPECT_EQ(state->counters.Attempted, 0) << "Enter in an empty box counts nothing";
    EXPECT_TRUE(controls(*window).txtResponse()->isEnabled());

    // A name typed in upper case is still counted right, so names are judged without regard to
    // case, unlike symbols.
    typeAnswer(answer().toUpper());
    EXPECT_EQ(state->counters.Attempted, 1);
    EXPECT_EQ(state->counters.Correct, 1);
    EXPECT_EQ(state->counters.Score, 165);
    // Once answered, the box is disabled and the focus moves to Next, so the next Return asks the
    // next question.
    EXPECT_FALSE(controls(*window).txtResponse()->isEnabled());
    EXPECT_TRUE(controls(*window).imgTick()->isVisible());
    EXPECT_FALSE(controls(*window).imgCross()->isVisible());
    EXPECT_EQ(controls(*window).lblAnswer()->text(), answer());
    EXPECT_EQ(controls(*window).sBar()->text(0), QStringLiteral("1 / 1 = 100%"));
    EXPECT_EQ(controls(*window).sBar()->text(1), QStringLiteral("Score: 165"));
    EXPECT_TRUE(controls(*window).btnNext()->hasFocus());

    // Return on Next re-enables the box, gives it the focus and hides the answer line from the
    // previous question.
    QTest::keyClick(controls(*window).btnNext(), Qt::Key_Return);
    EXPECT_TRUE(controls(*window).txtResponse()->isEnabled());
    EXPECT_TRUE(controls(*window).txtResponse()->hasFocus());
    EXPECT_FALSE(controls(*window).lblAnswer()->isVisible());
    // The answer is read before answering, so it names this question's answer.
    const QString right = answer();
    typeAnswer(QStringLiteral("Wrong"));
    EXPECT_EQ(state->counters.Attempted, 2);
    EXPECT_EQ(state->counters.Correct, 1);
    EXPECT_TRUE(controls(*window).imgCross()->isVisible());
    EXPECT_FALSE(controls(*window).imgTick()->isVisible());
    EXPECT_EQ(controls(*window).lblAnswer()->text(), right);
    // The cross's status tip names the right answer as well as the answer line does.
    EXPECT_EQ(controls(*window).imgCross()->statusTip(), QStringLiteral("The answer is ") + right);
    // One right out of two attempted shows as 50%.
    EXPECT_EQ(controls(*window).sBar()->text(0), QStringLiteral("1 / 2 = 50%"));
}

// A blank typed before or after a right answer keeps it wrong, as the
// answer was typed, but the learner is told why, and the history keeps it as
// a slip that leaves what the learner knows as it was.
TEST_F(MainWindow, BlanksAroundARightTypedAnswerAreExplainedAndKeptAsASlip)
{
    chooseTest(TestType::Names);
    chooseQuestionType(QuestionType::TextBox);
    // Each case puts a blank before, after or on both sides of the right answer; the third uses a
    // no-break space before it.
    const struct
    {
        QString before, after, message;
    } cases[] = {
        {{}, QStringLiteral(" "), QStringLiteral("Your answer has a space at its end.")},
        {QStringLiteral("\t"), {}, QStringLiteral("Your answer has a space at its start.")},
        {QStringLiteral("\u00A0"), QStringLiteral(" "),
            QStringLiteral("Your answer has a space at each end.")},
    };
    // Counts the attempts across cases, since the counters carry on from question to question.
    int attempted = 0;
    for (const auto &[before, after, message] : cases) {
        SCOPED_TRACE(message.toStdString());
        // The mastery is read before answering, for the element being asked, so the slip can be
        // checked to leave it unchanged; the optional may be empty.
        const QString right = answer();
        const std::optional<double> known = state->progress.mastery().mastery(
            state->engine().LastElement(), TestType::Names, state->progress.now());
        // Starts as Critical so that the check fails if no box appears or if the box's icon is not
        // read.
        QMessageBox::Icon icon = QMessageBox::Critical;
        ModalWatcher watcher([&](QWidget *modal) { icon = qobject_cast<QMessageBox *>(modal)->icon(); });
        // setText puts the tab and the no-break space into the box as they are; sending a Tab key
        // would move the focus instead.
        controls(*window).txtResponse()->setText(before + right + after);
        QTest::keyClick(controls(*window).txtResponse(), Qt::Key_Return);
        // A new watcher is made on each pass, so exactly one message box is expected per case.
        EXPECT_EQ(watcher.seen(), 1);
        EXPECT_EQ(icon, QMessageBox::NoIcon) << "a plain message, as for the case of a symbol";
        EXPECT_EQ(watcher.lastText(), message);
        EXPECT_EQ(state->counters.Attempted, ++attempted);
        EXPECT_EQ(state->counters.Correct, 0) << "counted as typed";
        EXPECT_TRUE(controls(*window).imgCross()->isVisible());
        EXPECT_EQ(controls(*window).lblAnswer()->text(), right);

        // The history file beside the program holds one record per attempt, so its size must match
        // the running count and its last record is this answer.
        const AnswerHistory history = readAnswerHistoryFile(appDir() + QStringLiteral("answers.dat"));
        ASSERT_EQ(history.records.size(), std::size_t(attempted));
        // The record is kept as wrong, matching the counters, but marked as a slip.
        EXPECT_FALSE(history.records.back().right);
        EXPECT_TRUE(history.records.back().slip);
        EXPECT_EQ(state->progress.mastery().mastery(
                      history.records.back().element, TestType::Names, state->progress.now()),
            known)
            << "a slip leaves what the learner knows as it was";
        // The message box took the window's activation with it.
        QApplication::setActiveWindow(window.get());
        // Asks the next question so that the next case answers a fresh element.
        QTest::keyClick(controls(*window).btnNext(), Qt::Key_Return);
    }
}

// Table text leaves the table through one conversion: what a screen reader
// hears of a name outside ASCII is what the answer line shows.
TEST_F(MainWindow, TheSpokenVerdictReadsNamesOutsideAsciiAsShown)
{
    // Renames every element, appending its index so that the names stay different from one
    // another.
    QByteArray corrections;
    for (int index = 1; index <= ElementCount; ++index)
        corrections +=
            "[" + QByteArray::number(index) + "]\r\nName=C\xE9s\x9A" + QByteArray::number(index) + "\r\n";
    writeBeside(QStringLiteral("correct.dat"), corrections);
    // The rebuilt state reads correct.dat from the program folder.
    makeWindow();
    chooseTest(TestType::Names);
    chooseQuestionType(QuestionType::TextBox);
    // A wrong answer makes the answer line show the corrected name.
    typeAnswer(QStringLiteral("Wrong"));
    const QString shownAnswer = controls(*window).lblAnswer()->text();
    // The shown name begins with the characters given here, which differ from a Latin-1 reading of
    // the same bytes.
    EXPECT_TRUE(shownAnswer.startsWith(QStringLiteral("C\u00E9s\u0161"))) << shownAnswer.toStdString();
    // The Next button's description uses the same text as the answer line, followed by the score
    // after one wrong attempt out of one.
    EXPECT_EQ(controls(*window).btnNext()->accessibleDescription(),
        QStringLiteral("Wrong: the answer is %1. 0 of 1, 0 %").arg(shownAnswer));
}

TEST_F(MainWindow, TypedNameOneLetterOffIsWrongButSaidToBeAlmostRight)
{
    chooseTest(TestType::Names);
    chooseQuestionType(QuestionType::TextBox);
    const QString right = answer();
    // Dropping the last letter gives a name one letter off the answer.
    typeAnswer(right.left(right.size() - 1)); // the last letter left out
    EXPECT_EQ(state->counters.Correct, 0);
    EXPECT_TRUE(controls(*window).imgCross()->isVisible());
    // The wrong answer is still counted wrong, but the status tip and the answer line both start
    // with "Almost".
    EXPECT_EQ(controls(*window).imgCross()->statusTip(), QStringLiteral("Almost: the answer is ") + right);
    EXPECT_EQ(controls(*window).lblAnswer()->text(), QStringLiteral("Almost: the answer is ") + right)
        << "told where the learner looks";
    // The longer "Almost" line must still fit inside the label.
    expectAnswerLineFits();
}

// With other spellings accepted, a name an element no longer has is right,
// and the answer line tells the name it has now.
TEST_F(MainWindow, AnOlderNameIsRightAndTheAnswerLineTellsTheNameInUse)
{
    // Limits the questions to elements 110 to 118 and accepts other spellings; the loop expects
    // each element it meets there to have an entry in otherSpellings().
    writeBeside(QStringLiteral("zembrel.ini"),
        selectionSection(110, 118) + "[Learning]\r\nAccept Other Spellings=1\r\n");
    makeWindow();
    chooseTest(TestType::Names);
    chooseQuestionType(QuestionType::TextBox);
    for (int question = 0; question < 3; ++question) {
        const int element = state->engine().LastElement();
        // The projection compares each entry's atomicNumber with the element, and the ASSERT stops
        // the test if the element has no older name.
        const auto older = std::ranges::find(otherSpellings(), element, &OtherSpelling::atomicNumber);
        ASSERT_NE(older, otherSpellings().end());
        // The name is read from its pointer and size rather than as a terminated string.
        const QString olderName = QString::fromLatin1(older->name.data(), qsizetype(older->name.size()));
        typeAnswer(olderName);
        // Each older name counts as right, so the correct count rises by one per question.
        EXPECT_EQ(state->counters.Correct, question + 1);
        EXPECT_EQ(controls(*window).lblAnswer()->text(),
            QStringLiteral("%1 (%2 is an older name)").arg(answer(), olderName));
        expectAnswerLineFits();
        QTest::keyClick(controls(*window).btnNext(), Qt::Key_Return);
    }
}

TEST_F(MainWindow, TypedSymbolInTheWrongCaseIsExplainedAndCountedWrong)
{
    chooseTest(TestType::Symbols);
    chooseQuestionType(QuestionType::TextBox);
    // Every symbol starts with a capital letter, so its lower-case form is
    // always the wrong case.
    QMessageBox::Icon icon = QMessageBox::Critical;
    ModalWatcher watcher([&](QWidget *modal) { icon = qobject_cast<QMessageBox *>(modal)->icon(); });
    // Lower-casing the answer gives the wrong case for the first letter.
    typeAnswer(answer().toLower());
    EXPECT_EQ(watcher.seen(), 1);
    EXPECT_EQ(icon, QMessageBox::NoIcon) << "a plain message box";
    // The message explains the case rule; the answer is still counted wrong.
    EXPECT_EQ(watcher.lastText(),
        QStringLiteral("The first letter of a symbol is always UPPERCASE,\nif there is a "
                       "second letter it is always lowercase."));
    EXPECT_EQ(state->counters.Attempted, 1);
    EXPECT_EQ(state->counters.Correct, 0);
    EXPECT_TRUE(controls(*window).imgCross()->isVisible());
}

TEST_F(MainWindow, DropDownPracticeTakesThePickedEntry)
{
    chooseTest(TestType::Names);
    chooseQuestionType(QuestionType::DropDown);
    ASSERT_TRUE(controls(*window).cboEName()->isVisible());
    // A drop-down question opens with no entry chosen.
    EXPECT_EQ(controls(*window).cboEName()->currentIndex(), -1);
    pickFromList(controls(*window).cboEName(), answer());
    EXPECT_EQ(state->counters.Correct, 1);
    // A right answer from the drop-down list scores 33 * 3.
    EXPECT_EQ(state->counters.Score, 33 * 3);
    // After the answer the list is disabled until Next.
    EXPECT_FALSE(controls(*window).cboEName()->isEnabled());

    QTest::keyClick(controls(*window).btnNext(), Qt::Key_Return);
    EXPECT_TRUE(controls(*window).cboEName()->isEnabled());
    // Takes the first entry, or the second when the first is the answer, so the pick is always
    // wrong.
    const QString wrong =
        controls(*window).cboEName()->itemText(controls(*window).cboEName()->itemText(0) == answer() ? 1 : 0);
    pickFromList(controls(*window).cboEName(), wrong);
    EXPECT_EQ(state->counters.Attempted, 2);
    EXPECT_EQ(state->counters.Correct, 1);
    EXPECT_TRUE(controls(*window).imgCross()->isVisible());
}

// Whatever moves over a closed list only moves its highlight: the answer is
// the entry the learner then chooses in the open list.
// A list entry is judged by the table's own single-byte text: names with
// letters outside ASCII, some of them where Windows-1252 and Latin-1 differ
// (0x8A is "\u0160"), are right when picked and wrong for a neighbour.
TEST_F(MainWindow, ListAnswersMatchCorrectedNamesOutsideAscii)
{
    QByteArray corrections;
    // Renames every element with the same three bytes followed by its index, so each name starts
    // with a byte where Windows-1252 and Latin-1 differ.
    for (int index = 1; index <= ElementCount; ++index)
        corrections +=
            "[" + QByteArray::number(index) + "]\r\nName=\x8A\xE9l" + QByteArray::number(index) + "\r\n";
    writeBeside(QStringLiteral("correct.dat"), corrections);
    makeWindow();
    chooseTest(TestType::Names);
    chooseQuestionType(QuestionType::DropDown);
    // The list shows "\u0160\u00E9l" and the atomic number for each.
    const auto listed = [this] {
        const std::string &bytes = state->engine().current().CurrentAnswer;
        EXPECT_EQ(bytes.substr(0, 3), "\x8A\xE9l");
        return QStringLiteral("\u0160\u00E9l") + QString::fromLatin1(bytes.substr(3).c_str());
    };
    const QString right = listed();
    // The list must show the converted name; a Latin-1 reading of the bytes would not be found.
    ASSERT_NE(controls(*window).cboEName()->findText(right), -1) << "the list shows the name in Windows-1252";
    pickFromList(controls(*window).cboEName(), right);
    EXPECT_EQ(state->counters.Correct, 1);

    QTest::keyClick(controls(*window).btnNext(), Qt::Key_Return);
    // Reads the new question's answer after Next, so the neighbour picked below is wrong for it.
    const QString answer = listed();
    pickFromList(controls(*window).cboEName(),
        controls(*window).cboEName()->itemText(controls(*window).cboEName()->itemText(0) == answer ? 1 : 0));
    EXPECT_EQ(state->counters.Attempted, 2);
    EXPECT_EQ(state->counters.Correct, 1);
}

TEST_F(MainWindow, ClosedDropDownListAnswersNothing)
{
    chooseTest(TestType::Symbols);
    chooseQuestionType(QuestionType::DropDown);
    QComboBox *list = controls(*window).cboESymbol();
    ASSERT_TRUE(list->isVisible());
    // An unanswered question has no attempt counted, an enabled list and no entry chosen.
    const auto expectUnanswered = [&](const char *what) {
        EXPECT_EQ(state->counters.Attempted, 0) << what;
        EXPECT_TRUE(list->isEnabled()) << what;
        EXPECT_EQ(list->currentIndex(), -1) << what;
    };

    // The focus is put elsewhere so that the wheel events reach a list without the focus.
    controls(*window).btnNext()->setFocus();
    for (const int delta : {-120, 120}) {
        // One wheel step up and one down, sent straight to the list at a point inside it.
        QWheelEvent wheel(QPointF(10, 10), list->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, delta),
            Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
    }
    expectUnanswered("the wheel over the list");

    list->setFocus();
    // Each of these keys opens the list without answering; hidePopup closes it again before the
    // next key.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home}) {
        QTest::keyClick(list, key);
        expectUnanswered("an arrow key");
        EXPECT_TRUE(list->view()->isVisible()) << "the key opens the list";
        list->hidePopup();
    }
    // The sideways keys are only checked for not answering; whether they open the list is not
    // checked.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right}) {
        QTest::keyClick(list, key);
        expectUnanswered("a sideways arrow key");
    }

    // A letter opens the list on the first entry that starts with it.
    const QString first = answer().left(1);
    QTest::keyClicks(list, first);
    expectUnanswered("a letter");
    ASSERT_TRUE(list->view()->isVisible());
    // The entry the open list highlights, as the view's current index shows it.
    const QString highlighted = list->view()->currentIndex().data().toString();
    EXPECT_TRUE(highlighted.startsWith(first)) << highlighted.toStdString();
    // Return in the open view answers with the highlighted entry, which is counted right only if
    // it is the answer.
    QTest::keyClick(list->view(), Qt::Key_Return);
    EXPECT_EQ(state->counters.Attempted, 1) << "Enter in the open list answers";
    EXPECT_EQ(state->counters.Correct, highlighted == answer() ? 1 : 0);
    EXPECT_FALSE(list->isEnabled());
}
// The first key on a closed list opens it on the entry the key leads to:
// a letter on the first entry that starts with it, whichever entry that is,
// and on none for a letter no entry starts with, so that Enter then answers
// nothing. Down opens it on the first entry.
TEST_F(MainWindow, FirstKeyOnAClosedListLandsOnTheEntryItLeadsTo)
{
    // Each row gives a test type, the keys typed on the closed list, and the entry expected to be
    // highlighted.
    const struct
    {
        TestType test;
        QString keys;
        QString highlighted; // empty: no entry
    } cases[] = {
        {TestType::Names, QStringLiteral("a"), QStringLiteral("Aluminium")},
        {TestType::Names, QStringLiteral("z"), QStringLiteral("Zinc")},
        {TestType::Names, QStringLiteral("q"), {}},
        {TestType::Symbols, QStringLiteral("a"), QStringLiteral("Ag")},
        {TestType::Symbols, QStringLiteral("z"), QStringLiteral("Zn")},
        {TestType::Symbols, QStringLiteral("q"), {}},
    };
    for (const auto &[test, keys, highlighted] : cases) {
        SCOPED_TRACE(keys.toStdString() + (test == TestType::Names ? " in the names" : " in the symbols"));
        chooseTest(test);
        chooseQuestionType(QuestionType::DropDown);
        QComboBox *list =
            test == TestType::Names ? controls(*window).cboEName() : controls(*window).cboESymbol();
        list->setFocus();
        // The counters are copied before the keys, since the loop carries on through earlier
        // answers.
        const PracticeCounters before = state->counters;
        QTest::keyClicks(list, keys);
        ASSERT_TRUE(list->view()->isVisible());
        // Compared as std::string so that a failure prints both texts.
        EXPECT_EQ(list->view()->currentIndex().data().toString().toStdString(), highlighted.toStdString());
        // Enter answers with the highlighted entry, and only with one.
        QTest::keyClick(list->view(), Qt::Key_Return);
        // One attempt is added only when an entry was highlighted; for "q" Enter answers nothing.
        EXPECT_EQ(state->counters.Attempted, before.Attempted + (highlighted.isEmpty() ? 0 : 1));
        // An empty highlight never equals the answer, so the correct count stays the same in that
        // case.
        EXPECT_EQ(state->counters.Correct, before.Correct + (highlighted == answer() ? 1 : 0));
        list->hidePopup();
        // Return on Next asks a new question whether or not this one was answered.
        QTest::keyClick(controls(*window).btnNext(), Qt::Key_Return);
        list->setFocus();
        // After the question changes, Down on the closed list opens it with the highlight on row
        // 0.
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(list->view()->currentIndex().row(), 0) << "Down opens the list on its first entry";
        list->hidePopup();
        QTest::keyClick(controls(*window).btnNext(), Qt::Key_Return);
    }
}

// A learner types the first letter without its accent: "e" leads to
// "\u00C9tain" (0xC9 in the table's Windows-1252) and "u" to "\u00DAran".
TEST_F(MainWindow, FirstLetterLeadsToANameThatBeginsWithAnAccentedCapital)
{
    // Only elements 50 and 47 are renamed, each to a name that starts with an accented capital.
    writeBeside(QStringLiteral("correct.dat"), "[50]\r\nName=\xC9tain\r\n[47]\r\nName=\xDAran\r\n");
    makeWindow();
    chooseTest(TestType::Names);
    chooseQuestionType(QuestionType::DropDown);
    QComboBox *list = controls(*window).cboEName();
    for (const auto &[key, name] : {std::pair(QStringLiteral("e"), QStringLiteral("\u00C9tain")),
             std::pair(QStringLiteral("u"), QStringLiteral("\u00DAran"))}) {
        list->setFocus();
        QTest::keyClicks(list, key);
        // Typing the plain letter highlights the accented name.
        EXPECT_EQ(list->view()->currentIndex().data().toString().toStdString(), name.toStdString());
        list->hidePopup();
    }
}

TEST_F(MainWindow, MultichoicePracticeAnswersAtTheMousePress)
{
    chooseTest(TestType::Symbols);
    chooseQuestionType(QuestionType::Multichoice);
    ASSERT_TRUE(controls(*window).grpChoices()->isVisible());
    EXPECT_EQ(controls(*window).lblQn()->text(), QStringLiteral("Click the symbol of the element"));
    // Gathers the captions of the answer boxes.
    QStringList captions;
    for (TdxfCheckBox *box : controls(*window).chkChoices())
        captions << box->caption();
    // The five captions are all different, and the answer appears in exactly one of them.
    EXPECT_EQ(QSet<QString>(captions.begin(), captions.end()).size(), 5);
    EXPECT_EQ(captions.count(answer()), 1);

    // A right-button press on the right box answers it.
    pressBox(boxWith(answer()), Qt::RightButton);
    EXPECT_EQ(state->counters.Correct, 1) << "any mouse button answers";
    // A right multichoice answer scores 33 * 1.
    EXPECT_EQ(state->counters.Score, 33 * 1);
    EXPECT_FALSE(controls(*window).grpChoices()->isEnabled());
    // A press on another box after answering changes nothing: a question takes only one answer.
    pressBox(boxWith(answer(), false), Qt::LeftButton);
    EXPECT_EQ(state->counters.Attempted, 1) << "a question takes one answer";

    QTest::keyClick(controls(*window).btnNext(), Qt::Key_Return);
    // Tricky is turned on between questions, after the answer has been given.
    click(controls(*window).chkTricky());
    ASSERT_TRUE(controls(*window).chkTricky()->isChecked());
    pressBox(boxWith(answer()), Qt::LeftButton);
    // With Tricky on, the right answer scores 33 * 2, added to the earlier 33.
    EXPECT_EQ(state->counters.Score, 33 * 1 + 33 * 2) << "Tricky is read when the answer is given";

    QTest::keyClick(controls(*window).btnNext(), Qt::Key_Return);
    // A wrong box makes three attempts with two right and shows the cross.
    pressBox(boxWith(answer(), false), Qt::LeftButton);
    EXPECT_EQ(state->counters.Attempted, 3);
    EXPECT_EQ(state->counters.Correct, 2);
    EXPECT_TRUE(controls(*window).imgCross()->isVisible());
}

TEST_F(MainWindow, SpaceTicksAFocusedBoxWithoutAnsweringAndDigitsAnswer)
{
    chooseQuestionType(QuestionType::Multichoice);
    TdxfCheckBox *first = controls(*window).chkChoices()[0];
    first->setFocus();
    // Space toggles the focused box's check without answering.
    QTest::keyClick(first, Qt::Key_Space);
    EXPECT_TRUE(first->isChecked());
    EXPECT_EQ(state->counters.Attempted, 0);

    const auto boxes = controls(*window).chkChoices();
    // The right box's index in the list; the digit key for it is one more, so a right box at index
    // 2 is answered with 3.
    const int rightBox =
        static_cast<int>(std::find(boxes.begin(), boxes.end(), boxWith(answer())) - boxes.begin());
    QTest::keyClick(first, static_cast<Qt::Key>(Qt::Key_1 + rightBox));
    EXPECT_EQ(state->counters.Correct, 1);
}

TEST_F(MainWindow, ResultsViewIsMadeOnceInItsPlaceBetweenTheBarsAndTabOrder)
{
    // The first click on the results button makes the table view.
    click(controls(*window).btnResults());
    QTableView *view = controls(*window).LV();
    ASSERT_NE(view, nullptr);
    // Below the bar that chooses between the table and the chart.
    EXPECT_EQ(controls(*window).barResults()->geometry(), QRect(0, 41, window->width(), 28));
    // The view fills the width and reaches down to the top of the bottom bar.
    EXPECT_EQ(view->geometry(), QRect(0, 69, window->width(), controls(*window).pnlBottom()->y() - 69));
    // Activating the window lets the key events below move the focus.
    QApplication::setActiveWindow(window.get());
    controls(*window).btnInfo()->setFocus();
    QTest::keyClick(controls(*window).btnInfo(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), view) << "the results follow the About button";

    click(controls(*window).btnResults());
    // Two more clicks hide the results and show them again; the same view object must come back.
    click(controls(*window).btnResults());
    EXPECT_EQ(controls(*window).LV(), view);
    // After a resize the view keeps its place between the bars, and the chart shares its geometry.
    window->resize(window->width() + 40, window->height() + 30);
    EXPECT_EQ(view->geometry(), QRect(0, 69, window->width(), controls(*window).pnlBottom()->y() - 69));
    EXPECT_EQ(controls(*window).chtResults()->geometry(), view->geometry());
}

TEST_F(MainWindow, EnterOutsideTheTextBoxAsksTheNextQuestionEvenFromTheResults)
{
    chooseQuestionType(QuestionType::DropDown);
    // The element being asked before the results are shown, to check that a new question follows.
    const int before = state->engine().LastElement();
    click(controls(*window).btnResults());
    EXPECT_TRUE(controls(*window).LV()->isVisible());
    EXPECT_FALSE(controls(*window).pnlMain()->isVisible());
    controls(*window).LV()->setFocus();
    // Return in the results hides them, shows the question panel and unchecks the results button.
    QTest::keyClick(controls(*window).LV(), Qt::Key_Return);
    EXPECT_FALSE(controls(*window).LV()->isVisible());
    EXPECT_TRUE(controls(*window).pnlMain()->isVisible());
    EXPECT_FALSE(controls(*window).btnResults()->isChecked());
    // A different element is asked.
    EXPECT_NE(state->engine().LastElement(), before);
    // The unanswered question is dropped without counting an attempt.
    EXPECT_EQ(state->counters.Attempted, 0) << "a dropped question is not counted";
}

TEST_F(MainWindow, RightAnswerFlashesUntilTheNextQuestion)
{
    // The slider value is taken as the timer interval in milliseconds.
    controls(*window).trkFlash()->setValue(100);
    EXPECT_EQ(controls(*window).tmrFlash()->interval(), 100);
    // Compares the last eight characters of the tip, ": 0.10 s", so 100 ms is shown in seconds
    // with two decimals.
    EXPECT_EQ(controls(*window).trkFlash()->statusTip().right(8),
        QStringLiteral("0.10 s").prepend(QStringLiteral("l: ")).right(8));
    chooseTest(TestType::Names);
    chooseQuestionType(QuestionType::DropDown);
    // A right answer starts the flashing.
    pickFromList(controls(*window).cboEName(), answer());
    EXPECT_TRUE(controls(*window).tmrFlash()->isActive());

    // After 150 ms, more than one interval, the list and the answer line are shown or hidden
    // together.
    QTest::qWait(150);
    EXPECT_EQ(controls(*window).cboEName()->isVisible(), controls(*window).lblAnswer()->isVisible())
        << "they blink together";
    // Waits up to a second for a phase with both hidden.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !controls(*window).lblAnswer()->isVisible(); }, 1000));
    // Unchecking the box mid-flash stops the timer and leaves both visible.
    click(controls(*window).chkFlash());
    EXPECT_FALSE(controls(*window).chkFlash()->isChecked());
    EXPECT_FALSE(controls(*window).tmrFlash()->isActive());
    EXPECT_TRUE(controls(*window).lblAnswer()->isVisible()) << "unchecking mid-flash leaves both visible";
    EXPECT_TRUE(controls(*window).cboEName()->isVisible());

    // The question stays answered, so checking the box again restarts the timer.
    click(controls(*window).chkFlash());
    EXPECT_TRUE(controls(*window).tmrFlash()->isActive()) << "checking again resumes the flashing";
    // Next stops the flashing, shows the list and hides the answer line.
    QTest::keyClick(controls(*window).btnNext(), Qt::Key_Return);
    EXPECT_FALSE(controls(*window).tmrFlash()->isActive());
    EXPECT_TRUE(controls(*window).cboEName()->isVisible());
    EXPECT_FALSE(controls(*window).lblAnswer()->isVisible());
}

TEST_F(MainWindow, HintsAreReadInTheStatusBar)
{
    // Moving the pointer over a control shows its hint in status bar panel 2.
    QTest::mouseMove(controls(*window).chkTricky(), QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return controls(*window).sBar()->text(2) == QStringLiteral("Make the multichoice questions harder");
    }));
    QTest::mouseMove(controls(*window).btnNext(), QPoint(60, 14));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return controls(*window).sBar()->text(2) == QStringLiteral("Next Question"); }));
    // Next has no tooltip; its hint is shown only in the status bar.
    EXPECT_TRUE(controls(*window).btnNext()->toolTip().isEmpty());
}

// A pointer resting where the cross appears reads the hint of the question
// just answered, not of the one before.
TEST_F(MainWindow, TheCrossUnderARestingPointerHintsTheAnswerJustGiven)
{
    chooseTest(TestType::Names);
    chooseQuestionType(QuestionType::TextBox);
    QLabel *cross = controls(*window).imgCross();
    // The pointer rests at the cross's centre for all three questions; the point is the centre of
    // the cross's geometry, taken in pnlMain's coordinates.
    QTest::mouseMove(controls(*window).pnlMain(), cross->geometry().center());
    for (int question = 0; question < 3; ++question) {
        const QString right = answer();
        typeAnswer(QStringLiteral("Wrong"));
        ASSERT_TRUE(cross->isVisible());
        // The hint is waited for, since it follows the pointer and the answer, and it must name
        // the current question's answer.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return controls(*window).sBar()->text(2) == QStringLiteral("The answer is ") + right;
        })) << controls(*window).sBar()->text(2).toStdString()
            << " for " << right.toStdString();
        QTest::keyClick(controls(*window).btnNext(), Qt::Key_Return);
    }
}

TEST_F(MainWindow, HelpKeyAndHelpButtonOpenTheMainPage)
{
    // Clears the pages the window opened at start, so only the two below are counted.
    documents.opened.clear();
    // F1 on any control and the help button both open help/help.htm beside the program, a path
    // that contains the folder's blank.
    QTest::keyClick(controls(*window).btnNext(), Qt::Key_F1);
    click(controls(*window).btnHelp());
    ASSERT_EQ(documents.opened.size(), 2);
    for (const QString &page : documents.opened)
        EXPECT_EQ(page, appDir() + QStringLiteral("help/help.htm"));
}

TEST_F(MainWindow, InformationButtonShowsAFreshModalAboutBox)
{
    documents.opened.clear();
    QString title;
    // The watcher checks the box is modal and presses F1 inside it while it is open.
    ModalWatcher watcher([&](QWidget *modal) {
        title = modal->windowTitle();
        EXPECT_TRUE(modal->isModal());
        QTest::keyClick(modal, Qt::Key_F1);
    });
    click(controls(*window).btnInfo());
    EXPECT_EQ(watcher.seen(), 1);
    EXPECT_EQ(title, QStringLiteral("About..."));
    // F1 in the about box opens nothing.
    EXPECT_TRUE(documents.opened.isEmpty()) << "the about box has no help page";
}

TEST_F(MainWindow, AboutBoxLinksGoThroughTheLauncherWithTheirTextAndAnyClickAnswers)
{
    documents.opened.clear();
    // The about box is built here directly, with the document catcher and the main window as its
    // parent.
    TAboutBox box(documents, window.get());
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // Clicks the two e-mail controls and then the two web controls, so the opened list is in that
    // order.
    for (QLabel *link : std::initializer_list<QLabel *> {box.imgEmail, box.lblEmail, box.imgWWW, box.lblWWW})
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_EQ(documents.opened.size(), 4);
    EXPECT_EQ(documents.opened[0], documents.opened[1]) << "the envelope and the address do the same";
    // Both e-mail controls open the shown address with mailto: in front.
    EXPECT_EQ(documents.opened[0], QStringLiteral("mailto:") + box.lblEmail->text());
    EXPECT_EQ(documents.opened[2], documents.opened[3]);
    EXPECT_EQ(documents.opened[2], box.lblWWW->text());
    EXPECT_TRUE(box.lblWWW->text().startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(QUrl(documents.opened[2]).host().endsWith(QStringLiteral("example.org")));
    EXPECT_EQ(box.lblProduct->text(), QStringLiteral("Element Zembrel Plus "));
    EXPECT_EQ(box.lblVer->text(), QStringLiteral("Version 1.5"));
    // The OK button has the focus, and Escape closes the box.
    EXPECT_TRUE(box.btnOk->hasFocus());
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
}

TEST_F(MainWindow, NameBoardHasNoHelpPage)
{
    documents.opened.clear();
    // The name board is built and shown on its own, over the main window.
    TfrmName board(window.get());
    board.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
    // F1 in the name field opens no page and leaves the board open.
    QTest::keyClick(board.txtName, Qt::Key_F1);
    EXPECT_TRUE(documents.opened.isEmpty());
    EXPECT_TRUE(board.isVisible());
}

TEST_F(MainWindow, WallpaperRepeatsFromTheTopLeftCornerBehindThePanels)
{
    // A 10 by 10 tile, blue with a red top-left pixel, so red marks each place where a tile
    // starts.
    QImage tile(10, 10, QImage::Format_RGB32);
    tile.fill(Qt::blue);
    tile.setPixelColor(0, 0, Qt::red);
    // The picture is set directly, with no file to read.
    state->preferences.setWallpaperPicture(tile);
    const QImage shown = window->grab().toImage();
    // Row 45 lies below the top bar; every tenth pixel from the left edge is a
    // tile's red corner.
    for (int x : {0, 10, 20, 30})
        EXPECT_EQ(shown.pixelColor(x, 50), QColor(Qt::red)) << x;
    // Column 5 lies inside a tile, so it shows blue.
    EXPECT_EQ(shown.pixelColor(5, 50), QColor(Qt::blue));
    // The option bar is not covered by the wallpaper.
    EXPECT_EQ(shown.pixelColor(200, 305), QColor(0, 128, 0)) << "the option bar keeps the window colour";

    // Clearing the picture brings back the plain window colour.
    state->preferences.setWallpaperPicture(QImage());
    EXPECT_EQ(window->grab().toImage().pixelColor(0, 50), QColor(0, 128, 0));
}

TEST_F(MainWindow, NextButtonTakesAStoredDesktopColourByItsLowBytes)
{
    // Button face, named by its desktop index: the window looks it up, the
    // coloured button takes the value's low bytes as they are.
    writeBeside(QStringLiteral("zembrel.ini"), "[Color]\r\nForm=-2147483633\r\n");
    makeWindow();
    EXPECT_EQ(controls(*window).btnNext()->color(), QColor(0x0F, 0x00, 0x00));
    // The window itself shows the looked-up colour at the option bar: the application palette's
    // button colour.
    EXPECT_EQ(window->grab().toImage().pixelColor(200, 305), QApplication::palette().color(QPalette::Button));
}

TEST_F(MainWindow, SpaceOnTheNextButtonAfterAnAnswerAsksTheNextQuestion)
{
    chooseQuestionType(QuestionType::Multichoice);
    // Activating the window lets the button take the focus after the answer.
    QApplication::setActiveWindow(window.get());
    pressBox(boxWith(answer()));
    ASSERT_TRUE(controls(*window).btnNext()->hasFocus());
    ASSERT_FALSE(controls(*window).grpChoices()->isEnabled());

    // Space on the focused Next button asks the next question, which re-enables the answer boxes.
    QTest::keyClick(controls(*window).btnNext(), Qt::Key_Space);

    EXPECT_TRUE(controls(*window).grpChoices()->isEnabled()) << "a fresh question";
    EXPECT_EQ(state->counters.Attempted, 1);
}

class MainWindowWallpaper : public MainWindow
{
protected:
    // The slow reader is installed before the base set-up, so it is in place before the window is
    // made.
    void SetUp() override
    {
        installSlowPictureReader();
        MainWindow::SetUp();
    }

    // Shows the window again, which reads its wallpaper 'name', beside it.
    void showWith(const QString &name)
    {
        // Hiding and showing the window again makes it read its wallpaper file anew.
        window->hide();
        state->preferences.setWallpaperFile(appDir() + name);
        window->show();
    }

    bool wallpaperArrived() const
    {
        // Waits up to 5 s for the wallpaper picture to stop being null.
        return QTest::qWaitFor([this] { return !state->preferences.wallpaperPicture().isNull(); }, 5000);
    }
};

// The picture takes its reader 300 ms: the window shows in its colour at
// once and keeps answering, then tiles the picture when it arrives.
TEST_F(MainWindowWallpaper, ASlowPictureNeverKeepsTheWindowFromAnswering)
{
    writeBeside(QStringLiteral("wall.slow"), slowPictureFile());
    // Clears the picture so that its arrival can be seen.
    state->preferences.setWallpaperPicture(QImage());
    // The 10 ms timer counts turns of the event loop while the picture is read; a loop blocked by
    // the read would leave the count low.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    QElapsedTimer clock;
    clock.start();
    showWith(QStringLiteral("wall.slow"));
    // Showing must return in less than half of the reader's delay.
    EXPECT_LT(clock.elapsed(), SlowPictureMilliseconds / 2) << "showing waits for no picture";
    // Until the picture arrives, the window shows its plain colour.
    EXPECT_EQ(window->grab().toImage().pixelColor(5, 50), Green) << "the colour shows meanwhile";
    ASSERT_TRUE(wallpaperArrived());
    // At least 5 ticks means the loop ran for about 50 ms or more during the read.
    EXPECT_GE(ticks, 5) << "the timer fired while the picture was read";
    EXPECT_EQ(window->grab().toImage().pixelColor(5, 50), QColor(Qt::blue));
}

TEST_F(MainWindowWallpaper, ShowsAnUnreadablePictureInTheErrorBox)
{
    // Starts with the two letters of a BMP header, followed by text that is not a valid header.
    writeBeside(QStringLiteral("damaged.bmp"), "BM this is no picture");
    state->preferences.setWallpaperPicture(QImage());
    QString caption;
    ModalWatcher watcher([&](QWidget *modal) { caption = modal->windowTitle(); });
    showWith(QStringLiteral("damaged.bmp"));
    // The message appears once the read fails, so it is waited for rather than expected at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.seen() == 1; }, 5000));
    EXPECT_EQ(caption, QStringLiteral("Element Zembrel Plus"));
    EXPECT_EQ(watcher.lastText(), QStringLiteral("The BMP picture is damaged: its header is not valid."));
    // A failed read leaves no wallpaper picture.
    EXPECT_TRUE(state->preferences.wallpaperPicture().isNull());
}

// Another wallpaper chosen while the old one is read wins, as does none.
TEST_F(MainWindowWallpaper, APictureArrivingLateNeverReplacesANewerChoice)
{
    writeBeside(QStringLiteral("old.slow"), slowPictureFile());
    // In the first round a new file and picture are chosen; in the second both are cleared.
    for (const bool another : {true, false}) {
        showWith(QStringLiteral("old.slow"));
        QImage chosen(4, 4, QImage::Format_RGB32);
        chosen.fill(Qt::red);
        state->preferences.setWallpaperFile(another ? appDir() + QStringLiteral("new.bmp") : QString());
        state->preferences.setWallpaperPicture(another ? chosen : QImage());
        // Waits three times the reader's delay, so the old read has long finished.
        QTest::qWait(3 * SlowPictureMilliseconds);
        // The newer choice stays: the 4 by 4 picture, or no picture at all.
        EXPECT_EQ(state->preferences.wallpaperPicture().size(), another ? QSize(4, 4) : QSize(0, 0))
            << another;
    }
}

TEST_F(MainWindow, OpenedOnTextBoxQuestionsTheBoxTakesTheKeysAndItsPlaceInTheTabOrder)
{
    // Question type 0 makes the window open on the text box.
    writeBeside(QStringLiteral("zembrel.ini"), "[Options]\r\nQn Type=0\r\n");
    makeWindow();
    ASSERT_NE(controls(*window).txtResponse(), nullptr);
    EXPECT_TRUE(controls(*window).txtResponse()->isVisible());
    EXPECT_EQ(controls(*window).txtResponse()->geometry(), QRect(182, 96, 105, 24));
    // The box uses the question panel's font.
    EXPECT_EQ(controls(*window).txtResponse()->font(), controls(*window).pnlMain()->font());
    QApplication::setActiveWindow(window.get());
    EXPECT_TRUE(controls(*window).txtResponse()->hasFocus());
    // Tab from the box goes to the flash check box in the option bar.
    QTest::keyClick(controls(*window).txtResponse(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), controls(*window).chkFlash())
        << "the option bar follows the answer";
}

TEST_F(MainWindow, AnswerControlsMadeInEitherOrderKeepOneTabOrder)
{
    // Makes the text box and the multichoice boxes in both orders, each on a fresh window.
    const QuestionType orders[][2] = {{QuestionType::TextBox, QuestionType::Multichoice},
        {QuestionType::Multichoice, QuestionType::TextBox}};
    for (const auto &order : orders) {
        makeWindow();
        for (QuestionType type : order)
            chooseQuestionType(type);
        QList<QWidget *> chain;
        // Walks the focus chain from the name list and keeps only widgets that take Tab focus,
        // until nine have been gathered.
        for (QWidget *widget = controls(*window).cboEName(); chain.size() < 9;
             widget = widget->nextInFocusChain()) {
            if (widget->focusPolicy() & Qt::TabFocus)
                chain.append(widget);
        }
        // The order is the same whichever answer control was made first.
        const QList<QWidget *> expected {controls(*window).cboEName(), controls(*window).cboESymbol(),
            controls(*window).chkChoices()[0], controls(*window).chkChoices()[1],
            controls(*window).chkChoices()[2], controls(*window).chkChoices()[3],
            controls(*window).chkChoices()[4], controls(*window).txtResponse(), controls(*window).chkFlash()};
        EXPECT_EQ(chain, expected) << "text box first: " << (order[0] == QuestionType::TextBox);
    }
}

TEST_F(MainWindow, AnUnusableSelectionIsReplacedByTheDefaultOnceWithAMessage)
{
    // A selection of a single element is too few to ask about.
    writeBeside(QStringLiteral("zembrel.ini"), selectionSection(5, 5)); // boron alone
    // The watcher is made before the window, so a message shown while the window is built is
    // caught.
    ModalWatcher watcher;
    makeWindow();
    EXPECT_EQ(watcher.seen(), 1);
    EXPECT_EQ(watcher.lastText(),
        QStringLiteral("The elements chosen for the questions were too few to ask "
                       "them, so the default elements are chosen again."));
    // The default selection of 33 elements replaces the unusable one, and a question is ready.
    EXPECT_EQ(state->elements.selectedCount(), 33);
    EXPECT_EQ(controls(*window).cboESymbol()->count(), 33);
    EXPECT_TRUE(state->engine().hasQuestion());
}

// Names made alike by a corrections file leave too few different choices
// even among the default elements: the message says so, and the questions
// move to a list.
TEST_F(MainWindow, NamesMadeAlikeAreToldAsTheCauseAndQuestionsMoveToAList)
{
    QByteArray alike;
    // Gives every element the same name.
    for (int index = 1; index <= ElementCount; ++index)
        alike += "[" + QByteArray::number(index) + "]\r\nName=Same\r\n";
    writeBeside(QStringLiteral("correct.dat"), alike);
    // Test type 0 and question type 2 ask names with multichoice, which needs five different
    // names.
    writeBeside(QStringLiteral("zembrel.ini"), "[Options]\r\nTest Type=0\r\nQn Type=2\r\n");
    ModalWatcher watcher;
    makeWindow();
    EXPECT_EQ(watcher.seen(), 1);
    EXPECT_EQ(watcher.lastText(),
        QStringLiteral("The names or symbols of the elements chosen for the questions are too alike for five "
                       "different choices, so the questions are asked with a drop-down list."));
    // The question type is switched to the drop-down list.
    EXPECT_EQ(controls(*window).radQnType()->itemIndex(), static_cast<int>(QuestionType::DropDown));
    // The selection stays the default one.
    EXPECT_EQ(state->elements.selectedCount(), 33);
}

// Tab walks the window in the order of its design from every control, and
// enters each radio group on its marked item.
TEST_F(MainWindow, TabWalksEveryControlInTheOrderOfTheDesign)
{
    QApplication::setActiveWindow(window.get());
    controls(*window).cboESymbol()->setFocus();
    // Tab from the symbol list walks the option bar, the buttons and each radio group's marked
    // button, and comes back to the list.
    const QList<QWidget *> expected {controls(*window).chkFlash(), controls(*window).trkFlash(),
        controls(*window).btnNext(), controls(*window).chkTricky(), controls(*window).btnResults(),
        controls(*window).btnConfig(), controls(*window).btnHelp(), controls(*window).btnInfo(),
        controls(*window).radTest()->button(1), controls(*window).radQnType()->button(1),
        controls(*window).cboESymbol()};
    QList<QWidget *> walked;
    // Each Tab goes to whatever widget has the focus at that step.
    for (int step = 0; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.append(QApplication::focusWidget());
    }
    EXPECT_EQ(walked, expected);

    QList<QWidget *> back;
    for (int step = 0; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        // Prepending puts the backward walk in forward order.
        back.prepend(QApplication::focusWidget());
    }
    // Eleven Shift+Tab presses from the list visit the radio buttons back down to the flash box
    // and end on the list, so the list comes first, followed by the first ten forward stops.
    EXPECT_EQ(back, QList<QWidget *> {controls(*window).cboESymbol()} + expected.first(expected.size() - 1))
        << "Shift+Tab walks the same way back";
}

TEST_F(MainWindow, OnlyAChangeOfTestOrQuestionTypeAsksANewQuestion)
{
    // Answers so the answer line shows.
    pickFromList(controls(*window).cboESymbol(), answer());
    ASSERT_TRUE(controls(*window).lblAnswer()->isVisible());
    // Clicking the items that are already marked does not ask a new question.
    click(controls(*window).radQnType()->button(1));
    click(controls(*window).radTest()->button(1));
    EXPECT_TRUE(controls(*window).lblAnswer()->isVisible())
        << "clicking the marked items keeps the answered question";

    QApplication::setActiveWindow(window.get());
    controls(*window).radQnType()->button(1)->setFocus();
    // The Right arrow marks multichoice and asks a new question with it.
    QTest::keyClick(controls(*window).radQnType()->button(1), Qt::Key_Right);
    EXPECT_EQ(controls(*window).radQnType()->itemIndex(), 2) << "an arrow key marks the next item";
    EXPECT_FALSE(controls(*window).lblAnswer()->isVisible()) << "and asks a new question";
    EXPECT_TRUE(controls(*window).grpChoices()->isVisible());
}

TEST_F(MainWindow, HelpKeyInAnOpenListOpensTheMainPage)
{
    QApplication::setActiveWindow(window.get());
    documents.opened.clear();
    // Opens the list so that F1 goes to its pop-up view.
    controls(*window).cboESymbol()->showPopup();
    ASSERT_TRUE(controls(*window).cboESymbol()->view()->isVisible());
    QTest::keyClick(controls(*window).cboESymbol()->view(), Qt::Key_F1);
    ASSERT_EQ(documents.opened.size(), 1);
    EXPECT_EQ(documents.opened[0], appDir() + QStringLiteral("help/help.htm"));
}

// Down and Page Down move the thumb to larger values, Up and Page Up back.
TEST_F(MainWindow, FlashTrackBarKeysMoveAsOnTheLearnersDesktop)
{
    QSlider *bar = controls(*window).trkFlash();
    // The slider starts at 300.
    ASSERT_EQ(bar->value(), 300);
    const struct
    {
        Qt::Key key;
        int value;
    } steps[] = {{Qt::Key_PageDown, 400}, {Qt::Key_Down, 450}, {Qt::Key_Right, 500}, {Qt::Key_PageUp, 400},
        {Qt::Key_Up, 350}, {Qt::Key_Left, 300}, {Qt::Key_End, 800}, {Qt::Key_Home, 100}};
    for (const auto &step : steps) {
        QTest::keyClick(bar, step.key);
        EXPECT_EQ(bar->value(), step.value) << QKeySequence(step.key).toString().toStdString();
    }
}

// The controls show the learner's preferences, whoever changes them, and
// what the learner does to a control changes the preferences, not only the
// control.
TEST_F(MainWindow, ControlsShowThePreferencesAndTheLearnerChangesThem)
{
    Preferences &preferences = state->preferences;
    // Changes are made through the preferences, not through the controls.
    preferences.setTestType(0);
    preferences.setQuestionType(2);
    preferences.setFlash(false);
    preferences.setFlashInterval(550);
    preferences.setTricky(true);
    preferences.setColours(255, 16711680); // red, blue
    EXPECT_EQ(controls(*window).radTest()->itemIndex(), 0);
    EXPECT_EQ(controls(*window).radQnType()->itemIndex(), 2);
    EXPECT_FALSE(controls(*window).chkFlash()->isChecked());
    EXPECT_EQ(controls(*window).trkFlash()->value(), 550);
    EXPECT_TRUE(controls(*window).chkTricky()->isChecked());
    // The first colour value, 255, shows as red on the bottom panel and on the Next button.
    EXPECT_EQ(controls(*window).pnlBottom()->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(controls(*window).btnNext()->color(), QColor(Qt::red));

    // The learner now uses the controls; the settings must change with them.
    chooseTest(TestType::Symbols);
    chooseQuestionType(QuestionType::TextBox);
    click(controls(*window).chkFlash());
    // Home takes the slider to its lowest value, 100.
    QTest::keyClick(controls(*window).trkFlash(), Qt::Key_Home);
    click(controls(*window).chkTricky());
    const Settings &settings = preferences.settings();
    EXPECT_EQ(settings.testType, 1);
    EXPECT_EQ(settings.questionType, 0);
    EXPECT_TRUE(settings.flash);
    EXPECT_EQ(settings.flashInterval, 100);
    EXPECT_FALSE(settings.tricky);
}

// The score panel shows "Score: " with the score while both fit in the panel
// as drawn, and the bare score when they would not; either way the drawn
// text lies inside the panel, not cut at its edges.
TEST_F(MainWindow, ScorePanelTextFitsThePanelAsDrawn)
{
    // The score panel is taken to begin where panel 0 ends.
    const int left = controls(*window).sBar()->panelWidth(0);
    const int width = controls(*window).sBar()->panelWidth(1);
    const QFontMetrics metrics(controls(*window).sBar()->font());
    // A small, a middle and a large earlier score, so that the label may fit in some cases and not
    // in others.
    for (const std::int32_t earlier : {160, 99990, 123456780}) {
        // A fresh window for each score, so each starts from the same question.
        makeWindow();
        state->counters.Score = earlier;
        // A right answer adds to the score set just before.
        pickFromList(controls(*window).cboESymbol(), answer());
        const QString shown = controls(*window).sBar()->text(1);
        const QString score = QString::number(state->counters.Score);
        // "Score: " is kept only when the full text is narrower than the panel.
        const bool labelled = metrics.horizontalAdvance(QStringLiteral("Score: ") + score) < width;
        EXPECT_EQ(shown, labelled ? QStringLiteral("Score: ") + score : score);

        const QImage bar = controls(*window).sBar()->grab().toImage();
        int first = -1;
        int last = -1;
        // For each column of the score panel, the first pixel that is not green marks the column
        // as drawn; first and last record the outermost drawn columns.
        for (int x = left; x < left + width; ++x) {
            for (int y = 0; y < bar.height(); ++y) {
                if (bar.pixelColor(x, y) != Green) {
                    first = first < 0 ? x : first;
                    last = x;
                    break;
                }
            }
        }
        ASSERT_GE(first, 0) << "no text drawn for " << earlier;
        // The panel's own edge columns must stay green, so text reaching them counts as cut.
        EXPECT_GT(first, left) << shown.toStdString() << " is cut on the left";
        EXPECT_LT(last, left + width - 1) << shown.toStdString() << " is cut on the right";
    }
}

// A whole practice from the keyboard alone, in each question type, as a
// screen reader follows it: the answer control has the focus and is named by
// what is asked; after the answer the focus is on the next-question button,
// which tells the verdict and the score.
TEST_F(MainWindow, KeyboardOnlyPracticeInEachQuestionType)
{
    // The window's own focus is checked: on the offscreen platform the
    // application's focus stays with a closed pop-up list.
    QApplication::setActiveWindow(window.get());
    // Gives the control that should hold the focus for the marked question type; for multichoice,
    // the first answer box.
    const auto answerControl = [this]() -> QWidget * {
        switch (static_cast<QuestionType>(controls(*window).radQnType()->itemIndex())) {
        case QuestionType::TextBox:
            return controls(*window).txtResponse();
        case QuestionType::DropDown:
            return controls(*window).cboESymbol();
        case QuestionType::Multichoice:
            break;
        }
        return controls(*window).chkChoices()[0];
    };
    int attempted = 0;
    // Drop Down first, then with the arrow keys Multichoice, then (Left twice) Text Box.
    for (const Qt::Key move : {Qt::Key_unknown, Qt::Key_Right, Qt::Key_Left}) {
        if (move != Qt::Key_unknown) {
            // Each press goes to the currently marked button, which first gets the focus back; two
            // Left presses go from multichoice to the text box.
            for (int presses = move == Qt::Key_Left ? 2 : 1; presses > 0; --presses) {
                QWidget *marked =
                    controls(*window).radQnType()->button(controls(*window).radQnType()->itemIndex());
                marked->setFocus();
                QTest::keyClick(marked, move);
            }
        }
        for (int question = 0; question < 2; ++question) {
            QWidget *control = answerControl();
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(window->focusWidget(), control)
                << "the answer control has the focus, not "
                << window->focusWidget()->metaObject()->className() << " in type "
                << controls(*window).radQnType()->itemIndex() << " question " << question;
            // The spoken name of the answer control, or of the group for multichoice, states what
            // is asked.
            const QString prompt = QStringLiteral("Symbol of ") + shown();
            EXPECT_EQ(controls(*window).radQnType()->itemIndex() == 2
                    ? controls(*window).grpChoices()->accessibleName()
                    : control->accessibleName(),
                prompt);
            // The first question of each type is answered right and the second wrong.
            const bool answerRight = question == 0;
            const QString right = answer();
            switch (static_cast<QuestionType>(controls(*window).radQnType()->itemIndex())) {
            case QuestionType::TextBox:
                QTest::keyClicks(control, answerRight ? right : QStringLiteral("Xx"));
                QTest::keyClick(control, Qt::Key_Return);
                break;
            case QuestionType::DropDown: {
                auto *list = controls(*window).cboESymbol();
                const QString pick = answerRight ? right : list->itemText(list->itemText(0) == right ? 1 : 0);
                // Home opens the list; the Down presses then move the highlight findText(pick)
                // rows from the first entry.
                QTest::keyClick(list, Qt::Key_Home);
                ASSERT_TRUE(list->view()->isVisible());
                for (int row = 0; row < list->findText(pick); ++row)
                    QTest::keyClick(list->view(), Qt::Key_Down);
                QTest::keyClick(list->view(), Qt::Key_Return);
                break;
            }
            case QuestionType::Multichoice: {
                int box = 0;
                // Finds the right box for a right answer, or the first other box for a wrong one.
                while ((controls(*window).chkChoices()[box]->caption() == right) != answerRight)
                    ++box;
                EXPECT_EQ(controls(*window).chkChoices()[box]->accessibleDescription(),
                    QStringLiteral("Press %1 to answer with this choice").arg(box + 1));
                // The digit one more than the box's index answers with that box.
                QTest::keyClick(window->focusWidget(), Qt::Key(Qt::Key_1 + box));
                break;
            }
            }
            ++attempted;
            ASSERT_EQ(state->counters.Attempted, attempted);
            EXPECT_EQ(window->focusWidget(), controls(*window).btnNext())
                << "the verdict is read from the button";
            const PracticeCounters &counters = state->counters;
            // The score text; after one right and one wrong it reads "1 of 2, 50 %".
            const QString score = QStringLiteral("%1 of %2, %3 %")
                                      .arg(counters.Correct)
                                      .arg(counters.Attempted)
                                      .arg(qRound(100.0 * counters.Correct / counters.Attempted));
            EXPECT_EQ(controls(*window).btnNext()->accessibleDescription(),
                answerRight ? QStringLiteral("Right. ") + score
                            : QStringLiteral("Wrong: the answer is ") + right + QStringLiteral(". ") + score);
            QTest::keyClick(controls(*window).btnNext(), Qt::Key_Return);
            // The next question clears the verdict from the button.
            EXPECT_TRUE(controls(*window).btnNext()->accessibleDescription().isEmpty());
        }
    }
    EXPECT_EQ(controls(*window).radQnType()->itemIndex(), 0) << "the walk ended on Text Box";
}

// Tab passes the results view as one control, and leaving the view, by its
// button or by Enter, hands the focus back to the question.
TEST_F(MainWindow, ResultsViewIsOneTabStopAndLeavingItReturnsToTheQuestion)
{
    // Non-zero counters are set before the results are opened; the test needs at least one row in
    // the results model.
    state->counters = {3, 2, 100};
    QApplication::setActiveWindow(window.get());
    controls(*window).btnResults()->setFocus();
    // Space presses the focused results button.
    QTest::keyClick(controls(*window).btnResults(), Qt::Key_Space);
    ASSERT_TRUE(controls(*window).LV()->isVisible());
    ASSERT_GT(window->results()->rowCount(), 0);
    controls(*window).btnInfo()->setFocus();
    QTest::keyClick(controls(*window).btnInfo(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), controls(*window).LV());
    // Tab from the table moves to another control rather than through its cells.
    QTest::keyClick(controls(*window).LV(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), controls(*window).LV()) << "Tab leaves the table, not its cells";

    controls(*window).LV()->setFocus();
    // Return in the table closes the results and gives the focus to the symbol list.
    QTest::keyClick(controls(*window).LV(), Qt::Key_Return);
    EXPECT_FALSE(controls(*window).LV()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), controls(*window).cboESymbol())
        << "the question has the focus again";

    controls(*window).btnResults()->setFocus();
    QTest::keyClick(controls(*window).btnResults(), Qt::Key_Return);
    EXPECT_TRUE(controls(*window).LV()->isVisible()) << "Enter on a picture button presses it";
    // Return on the focused results button toggles the results again.
    QTest::keyClick(controls(*window).btnResults(), Qt::Key_Return);
    EXPECT_FALSE(controls(*window).LV()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), controls(*window).cboESymbol());
}

TEST_F(MainWindow, ScreenReaderNamesFollowWhatIsShown)
{
    chooseQuestionType(QuestionType::DropDown);
    pickFromList(controls(*window).cboESymbol(), answer());
    ASSERT_EQ(state->counters.Attempted, 1) << answer().toStdString();
    ASSERT_EQ(state->counters.Correct, 1)
        << answer().toStdString() << " " << controls(*window).lblAnswer()->text().toStdString();
    // The status bar's first child widget carries panel 0's text as its accessible name.
    EXPECT_EQ(controls(*window).sBar()->findChildren<QWidget *>().at(0)->accessibleName(),
        QStringLiteral("1 / 1 = 100%"));
}

} // namespace
