/*
 * Drives the configuration window's progress page end to end through the ProgressPage fixture,
 * built on ConfigFixture. Answers come either from clicks in the main window or from answered(),
 * which appends records straight to the history file and is always called before openProgress() so
 * the page sees them when it opens. Each test then checks the page's tiles, status bar and labels,
 * how its choice buttons change the element selection, and that its learning options reach the
 * stored preferences only through OK. The last tests check that the history is read only on demand
 * and that the options change how questions are drawn and judged.
 */
#include "AnswerHistoryFile.h"
#include "ConfigFixture.h"
#include "MasteryScale.h"
#include "MasteryTile.h"
#include "ModalWatcher.h"
#include "SettingsFile.h"
#include "StatusPanels.h"
#include "WindowControls.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QFile>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// 24 hours of 60 minutes of 60 seconds, in milliseconds.
constexpr std::int64_t DayMs = 86'400'000;

class ProgressPage : public ConfigFixture
{
protected:
    QString historyPath() const { return appDir() + QString::fromLatin1(AnswerHistoryFileName); }

    // Answers to `element`'s symbol, typed, `daysAgo` days before now.
    void answered(int element, bool right, double daysAgo, int given = 0)
    {
        AnswerRecord answer;
        // The moment is set back from now by the fraction of days: 0.1 days is 8,640,000 ms, about
        // two hours and twenty-four minutes.
        answer.moment = QDateTime::currentMSecsSinceEpoch() - std::int64_t(daysAgo * DayMs);
        answer.element = std::uint8_t(element);
        // A given of 0 marks a right answer; the first test shows a right answer is kept with 0.
        answer.given = std::uint8_t(given);
        answer.testType = TestType::Symbols;
        answer.questionType = QuestionType::TextBox;
        answer.right = right;
        appendAnswerToFile(historyPath(), answer);
    }

    void openProgress()
    {
        openConfig();
        // The page is reached as a user reaches it, by the Progress button once the window is
        // open.
        click(controls(config()).btnProgress());
    }

    MasteryTile *tile(int atomicNumber) const { return controls(config()).pnlProgress()->tile(atomicNumber); }

    QWidget *choice(const char *name) const
    {
        return findControl<QWidget>(*controls(config()).pnlProgress(), name);
    }

    std::string statusTexts() const
    {
        const StatusPanels *bar = controls(config()).sBar();
        // The three panels are joined with " | ", so "9 | F " means panel 0 shows the number and
        // panel 1 begins with the symbol.
        return QStringList({bar->text(0), bar->text(1), bar->text(2)})
            .join(QStringLiteral(" | "))
            .toStdString();
    }
};

TEST_F(ProgressPage, EachJudgedAnswerIsKeptWithTheElementGivenInstead)
{
    MainWindowControls on = controls(*main);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int asked = state->engine().LastElement();
        const QString right = QString::fromLatin1(state->engine().current().CurrentAnswer.c_str());
        // Wrong the first time, with another listed symbol; right the second.
        QString pick = right;
        // On the first attempt the pick walks the combo's rows from the top until it reaches a
        // symbol other than the right one; on the second the loop never runs.
        for (int row = 0; attempt == 0 && pick == right; ++row)
            pick = on.cboESymbol()->itemText(row);
        // The item is clicked in the open popup, as a pointer would, so the combo's own selection
        // handling judges the answer.
        on.cboESymbol()->showPopup();
        QAbstractItemView *view = on.cboESymbol()->view();
        const QModelIndex index = view->model()->index(on.cboESymbol()->findText(pick), 0);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());

        const AnswerHistory history = readAnswerHistoryFile(historyPath());
        // Exactly one record is appended per judged answer, so the count grows by one each
        // attempt.
        ASSERT_EQ(history.records.size(), std::size_t(attempt + 1));
        const AnswerRecord &kept = history.records.back();
        EXPECT_EQ(kept.element, asked);
        EXPECT_EQ(kept.right, attempt == 1);
        EXPECT_EQ(kept.testType, TestType::Symbols);
        // Chosen from the drop-down, the record says DropDown, unlike the TextBox records
        // answered() writes.
        EXPECT_EQ(kept.questionType, QuestionType::DropDown);
        if (attempt == 0) {
            ASSERT_GT(kept.given, 0);
            EXPECT_EQ(QString::fromLatin1(state->elements[kept.given].Symbol.view()), pick);
        } else {
            EXPECT_EQ(kept.given, 0);
        }
        // The stored moment must be within a minute of now.
        EXPECT_LE(std::abs(kept.moment - QDateTime::currentMSecsSinceEpoch()), 60'000);
        click(on.btnNext());
    }
}

TEST_F(ProgressPage, TilesShowWhatTheLearnerKnowsAndTellItWhenReached)
{
    // Element 26 gets three right answers about two hours ago, the case that should reach the top
    // mastery band.
    for (int time = 0; time < 3; ++time)
        answered(26, true, 0.1);
    // Fluorine gets two wrong answers giving element 26 and one right, all two days ago, which the
    // status text reports as "1 of 3 right" and "Fe (2)".
    answered(9, false, 2, 26); // asked fluorine, gave Fe
    answered(9, false, 2, 26);
    answered(9, true, 2);
    openProgress();
    ASSERT_TRUE(controls(config()).pnlProgress()->isVisible());
    EXPECT_FALSE(controls(config()).pnlElements()->isVisible());
    // Only the help page opened by F1 is kept, so the check below sees that one document and
    // nothing from opening the window.
    documents.opened.clear();
    QTest::keyClick(&config(), Qt::Key_F1);
    EXPECT_EQ(documents.opened, QStringList(appDir() + QStringLiteral("help/progress.htm")));

    // A tile's face colour is read from a pixel near its top-left corner.
    const auto faceOf = [](QWidget *tile) { return tile->grab().toImage().pixelColor(3, 3); };
    EXPECT_EQ(faceOf(tile(26)), masteryBands().back().face) << "answered right three times, today";
    const QColor never = faceOf(tile(1));
    EXPECT_NE(never, masteryBands().front().face);
    const QImage hatched = tile(1)->grab().toImage();
    QSet<QRgb> colours;
    // Along row 2, from x 1 to 7, a hatched face shows at least two distinct colours where a plain
    // face shows one.
    for (int x = 1; x < 8; ++x)
        colours.insert(hatched.pixel(x, 2));
    EXPECT_GE(colours.size(), 2) << "a never-asked tile is hatched";
    EXPECT_LT(faceOf(tile(9)).lightness(), faceOf(tile(26)).lightness()) << "fluorine is known less";

    // The pointer moves twice within fluorine's tile before the status bar is read.
    QTest::mouseMove(tile(9), QPoint(5, 5));
    QTest::mouseMove(tile(9), QPoint(6, 6));
    const std::string status = statusTexts();
    EXPECT_EQ(status.substr(0, 6), "9 | F ") << status;
    EXPECT_NE(
        status.find("Fluorine: 1 of 3 right, last asked 2 days ago, often given: Fe (2)"), std::string::npos)
        << status;
    EXPECT_EQ(tile(9)->accessibleName(), QStringLiteral("Fluorine"));
    EXPECT_TRUE(tile(9)->accessibleDescription().startsWith(
        QStringLiteral("1 of 3 right, last asked 2 days ago, often given: Fe (2); ")));
    EXPECT_EQ(tile(1)->accessibleDescription(), QStringLiteral("never asked"));

    // The map is one stop of Tab after the page buttons, walked by arrows.
    controls(config()).btnProgress()->setFocus();
    // One Tab from the Progress button lands on hydrogen's tile.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tile(1));
    // Down to lithium, then along the period over the gap: Be, B, C, N, O, F.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
             Qt::Key_Right, Qt::Key_Right})
        QTest::keyClick(QApplication::focusWidget(), key);
    ASSERT_EQ(QApplication::focusWidget(), tile(9));
    // Focus by keyboard fills the status bar just as hovering does.
    EXPECT_EQ(statusTexts().substr(0, 6), "9 | F ") << "as when the pointer reaches it";
}

TEST_F(ProgressPage, ChoicesChangeTheSelectionAsTheGridWouldAndOkStoresIt)
{
    // Twelve elements answered ten days ago: even numbers right, odd numbers wrong.
    for (int element = 1; element <= 12; ++element)
        answered(element, element % 2 == 0, 10);
    openProgress();
    const std::vector<int> before = pressedElements();

    click(choice("btnMissed"));
    EXPECT_EQ(pressedElements(), before) << "nothing was missed in this practice";
    EXPECT_NE(statusTexts().find("You have answered no element wrong in this practice"), std::string::npos);
    // Nothing was pressed or released, so the window does not count as changed.
    EXPECT_FALSE(config().configChanged());

    click(choice("btnNotPractised"));
    // Not Practised presses exactly elements 1 to 12, and that changes the window.
    EXPECT_EQ(pressedElements(), numbers(1, 12));
    EXPECT_TRUE(config().configChanged());

    click(choice("btnWeakest"));
    const std::vector<int> weakest = pressedElements();
    // Weakest picks ten, and the six odd elements, wrong last time, must all be among them.
    ASSERT_EQ(weakest.size(), 10u);
    for (int odd : {1, 3, 5, 7, 9, 11})
        EXPECT_NE(std::find(weakest.begin(), weakest.end(), odd), weakest.end())
            << "wrong last time: " << odd;

    click(controls(config()).btnOK());
    EXPECT_FALSE(config().isVisible());
    // OK closes the window and carries the pressed elements into the table's selection.
    EXPECT_EQ(selectedInTable(), weakest);
}

// A choice that finds fewer than ten elements is made up to ten with the
// next weakest, says so, and OK takes it without a word.
TEST_F(ProgressPage, ASmallChoiceIsMadeUpToTenWithTheNextWeakest)
{
    // All right except element 5, each answered 10 + element days ago, so element 12 was last
    // asked 22 days ago.
    for (int element = 1; element <= 12; ++element)
        answered(element, element != 5, 10 + element);
    // Missed in this practice, which began when the program state was made.
    answered(3, false, 0);
    answered(7, false, 0);
    openProgress();
    click(choice("btnMissed"));
    const std::vector<int> chosen = pressedElements();
    // Two misses are made up to ten: elements 3 and 7, then eight more, among which element 5, the
    // only older wrong answer, must be.
    ASSERT_EQ(chosen.size(), 10u);
    for (int missed : {3, 7, 5})
        EXPECT_NE(std::find(chosen.begin(), chosen.end(), missed), chosen.end()) << missed;
    EXPECT_NE(statusTexts().find("2 elements selected, and the next 8 weakest to make 10"), std::string::npos)
        << statusTexts();

    // The watcher counts any modal window that opens while OK is handled.
    ModalWatcher watcher;
    click(controls(config()).btnOK());
    EXPECT_EQ(watcher.seen(), 0) << "no \"at least 10\" refusal";
    EXPECT_FALSE(config().isVisible());
    EXPECT_EQ(selectedInTable(), chosen);
}

// The map is of one direction, the test the main window asks, and says
// which; the other pages do not show it.
TEST_F(ProgressPage, OneElementIsOneElement)
{
    answered(8, false, 0);
    openProgress();
    click(choice("btnMissed"));
    // With one miss the status text uses the singular and fills with the next nine.
    EXPECT_NE(statusTexts().find("1 element selected, and the next 9 weakest to make 10"), std::string::npos)
        << statusTexts();
}

TEST_F(ProgressPage, SaysWhichWayRoundItsQuestionsGo)
{
    openProgress();
    QLabel *direction = controls(config()).lblProgressDirection();
    ASSERT_TRUE(direction->isVisible());
    EXPECT_EQ(direction->text(), QStringLiteral("Symbols asked from names"));
    // The panel's accessible description carries the same direction text as the label.
    EXPECT_EQ(controls(config()).pnlProgress()->accessibleDescription(), direction->text());
    click(controls(config()).btnElements());
    EXPECT_FALSE(direction->isVisible());
    click(controls(config()).btnCancel());

    // The main window's test type is switched to names through its radio group, found by the
    // enum's value as button id.
    click(controls(*main).radTest()->button(static_cast<int>(TestType::Names)));
    openProgress();
    EXPECT_TRUE(direction->isVisible());
    EXPECT_EQ(direction->text(), QStringLiteral("Names asked from symbols"));
}

TEST_F(ProgressPage, LearningOptionsAreOffAndTakeEffectWithOkOnly)
{
    openProgress();
    ConfigControls on = controls(config());
    ASSERT_TRUE(on.chkWeakElements()->isVisible());
    EXPECT_FALSE(on.chkWeakElements()->isChecked());
    EXPECT_FALSE(on.chkMixUps()->isChecked());

    click(on.chkWeakElements());
    click(on.btnCancel());
    // Cancel throws the ticked box away: the stored setting stays false.
    EXPECT_FALSE(state->preferences.settings().weakElementsMoreOften)
        << "Cancel keeps the options as they were";

    openProgress();
    EXPECT_FALSE(on.chkWeakElements()->isChecked()) << "shown again as stored";
    click(on.chkMixUps());
    click(on.btnOK());
    // OK stores the one option ticked and leaves the other off.
    EXPECT_TRUE(state->preferences.settings().mixUpsAsTrickyChoices);
    EXPECT_FALSE(state->preferences.settings().weakElementsMoreOften);

    click(on.btnElements());
    EXPECT_FALSE(on.chkMixUps()->isVisible()) << "the options belong to the progress page";
}

// A learner who never turns the options on never has the history read:
// drawing questions leaves answers.dat alone, damaged or not.
TEST_F(ProgressPage, HistoryIsReadOnlyWhenAskedFor)
{
    QFile damaged(historyPath());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The file gets one record's length of 0xFF bytes, a record the reader cannot accept.
    damaged.write(QByteArray(AnswerRecordSize, char(0xFF)));
    damaged.close();
    int boxes = 0;
    // Each modal window is counted and closed at once, so a message box cannot block the clicks
    // that follow.
    ModalWatcher watcher([&](QWidget *modal) {
        ++boxes;
        modal->close();
    });
    // Five questions are drawn with the options off, which must not read the file.
    for (int question = 0; question < 5; ++question)
        click(controls(*main).btnNext());
    EXPECT_EQ(boxes, 0);

    openProgress();
    EXPECT_EQ(boxes, 1) << "the damage is told once, when the page needs the history";
    click(controls(config()).btnElements());
    click(controls(config()).btnProgress());
    // Leaving the page and coming back does not tell the damage again.
    EXPECT_EQ(boxes, 1);
}

// With the option on, the next question is drawn from what the history
// tells: the learner who has always known everything but helium and lithium
// is asked those two far more often than the other 31 default elements.
TEST_F(ProgressPage, WeakElementsOptionDrawsFromTheHistory)
{
    // Every element except helium and lithium is answered right four times about fourteen minutes
    // ago, 0.01 days being 864,000 ms.
    for (int element = 1; element <= ElementCount; ++element) {
        if (element != 2 && element != 3) {
            for (int time = 0; time < 4; ++time)
                answered(element, true, 0.01);
        }
    }
    // The option is set on the preferences directly, taking effect for the next draws without the
    // window.
    state->preferences.setWeakElementsMoreOften(true);
    int weak = 0;
    constexpr int Questions = 60;
    for (int question = 0; question < Questions; ++question) {
        click(controls(*main).btnNext());
        const int asked = state->engine().LastElement();
        weak += asked == 2 || asked == 3 ? 1 : 0;
    }
    // Uniform draws would ask one of the two about once in sixteen.
    EXPECT_GT(weak, Questions / 4);
}

// Taught "Aluminum" or "Sulphur", the learner is marked right once the
// option is on; the answer shown is still the program's own name.
TEST_F(ProgressPage, OtherSpellingsAreRightWithTheOption)
{
    openProgress();
    click(controls(config()).chkOtherSpellings());
    click(controls(config()).btnOK());
    ASSERT_TRUE(state->preferences.settings().acceptOtherSpellings);
    // An element with another spelling, 13 or 16, is brought up as a typed-name question; 0 means
    // neither came up.
    const int asked = askTypedNameOf({13, 16});
    ASSERT_NE(asked, 0);
    const MainWindowControls on = controls(*main);
    QTest::keyClicks(on.txtResponse(), asked == 13 ? QStringLiteral("Aluminum") : QStringLiteral("sulphur"));
    QTest::keyClick(on.txtResponse(), Qt::Key_Return);
    // The other spelling counts as one correct answer.
    EXPECT_EQ(state->counters.Correct, 1);
    EXPECT_EQ(on.lblAnswer()->text(), asked == 13 ? QStringLiteral("Aluminium") : QStringLiteral("Sulfur"));
}

} // namespace
