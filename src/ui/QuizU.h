#pragma once

#include "FlashEffect.h"
#include "Practice.h"
#include "QuizTypes.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <array>

class ProgramState;
enum class SelectionProblem;
class ResultsChart;
class ResultsModel;
class ResultsViewBar;
struct Settings;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;
class QTableView;
class QTimer;
class QToolButton;
class RadioGroup;
class ShellServices;
class ShowHelpPage;
class StatusPanels;
class TdxfCheckBox;
class TdxfColorButton;
class WallpaperLoader;

// The main window: the learner practises here, from question to question.
// It wires the controls to the quiz core; the rules of the drill live there.
class TfrmMain : public QWidget
{
    Q_OBJECT

public:
    // Help pages and the about box's links open through `shell`.
    TfrmMain(ProgramState &state, ShellServices &shell, QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Asks the next question, dropping an unanswered one uncounted.
    void btnNextClick();
    // The settings file: read into the learner's preferences while the
    // window is made, written from them at every close attempt.
    void LoadSettings();
    void SaveSettings();

    // The results history shown in place of the question panel; none until
    // the learner first asks for it.
    ResultsModel *results() const { return m_results; }

signals:
    // The learner asked for the configuration dialog. The window shows
    // again, at its question, once the receivers return: a receiver shows
    // the dialog modally.
    void configurationRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls, each named (objectName) as here.
    QWidget *pnlTop = nullptr;
    RadioGroup *radTest = nullptr;
    RadioGroup *radQnType = nullptr;
    QTableView *LV = nullptr; // made when the learner first asks for the results
    ResultsViewBar *barResults = nullptr; // made with LV, above it
    ResultsChart *chtResults = nullptr; // made with LV, in its place when chosen
    QFrame *pnlMain = nullptr;
    QLabel *lblQn = nullptr;
    QLabel *lblQnElement = nullptr;
    QLineEdit *txtResponse = nullptr; // made when a question first asks for it
    QComboBox *cboEName = nullptr;
    QComboBox *cboESymbol = nullptr;
    QGroupBox *grpChoices = nullptr; // made when a question first asks for it
    std::array<TdxfCheckBox *, ChoiceCount> chkChoices {}; // chkA .. chkE, in grpChoices
    QLabel *imgTick = nullptr;
    QLabel *imgCross = nullptr;
    QLabel *imgZembrel = nullptr;
    QLabel *lblAnswer = nullptr;
    QWidget *pnlBottom = nullptr;
    TdxfCheckBox *chkFlash = nullptr;
    QSlider *trkFlash = nullptr;
    TdxfCheckBox *chkTricky = nullptr;
    QToolButton *btnResults = nullptr;
    QToolButton *btnConfig = nullptr;
    QToolButton *btnHelp = nullptr;
    QToolButton *btnInfo = nullptr;
    QWidget *Panel1 = nullptr;
    TdxfColorButton *btnNext = nullptr;
    StatusPanels *sBar = nullptr;
    QTimer *tmrFlash = nullptr;

    // Refills the drop-down answer lists from the selection.
    void RebuildAnswerLists();
    // Counts an answer given through control, keeps it in the learner's
    // history with the text given (table bytes), and shows how it went, with
    // what the note adds; slip: wrong only for blanks around it.
    void RecordAnswer(
        QWidget *control, bool right, std::string_view given, const AnswerNote &note = {}, bool slip = false);
    // A message with an OK button and no icon, of table text.
    void showPlainMessage(std::string_view text);
    // The answer line, in a smaller font where its text would not fit.
    void showAnswerLine(const QString &text);
    void buildTopBar();
    void buildQuestionPanel();
    void buildBottomBar();
    void buildResultsView();
    void placeResultsView();
    void buildTextBox();
    void buildChoices();
    void showAnswerControls(QuestionType type, TestType test);
    bool textBoxHasFocus() const;
    QRect resultsArea() const;
    void setTabOrder();
    // Show the learner's preferences: the test, question type, flash and
    // Tricky controls, and the colours.
    void showSettings();
    void showColours();
    void FormCreate();
    void FormShow();
    void FormResize();
    bool FormKeyPress(QKeyEvent *event);

    void showQuestion();
    QWidget *answerControl() const;
    // Gives the focus to the question's answer control, or to the
    // next-question button once the question is answered.
    void focusQuestion();
    void placeShownElement();
    bool txtResponseKeyPress();
    void cboESymbolClick(QComboBox *list, int index);
    void chkAMouseDown(TdxfCheckBox *box);
    void answerByKey(int box);
    void restoreUsableSelection(SelectionProblem problem);
    // Hands the question engine what the learning options take from the
    // learner's history.
    void useKnowledge();

    void trkFlashChange();
    void chkFlashClick();
    void tmrFlashTimer();
    void showFlash();
    void btnConfigClick();
    void btnHelpClick();
    void btnInfoClick();
    void btnResultsClick();
    // Shows or hides the results view, the table first.
    void showResultsView(bool shown);
    void FillResultsView();
    // The table or the chart, as chosen in the bar above them.
    void barResultsChange();
    void FillResultsChart();
    void LVColumnClick(int column);
    bool FormCloseQuery();
    bool quitWithoutSaving();
    void SaveResult();
    void stopFlash();

    ProgramState &m_state;
    ShellServices &m_shell;
    ShowHelpPage *m_help = nullptr;
    ResultsModel *m_results = nullptr;
    FlashEffect m_flash;
    QPointer<QWidget> FlashControl;
    bool m_toldOfSelection = false;
    bool m_resultStored = false;
    QElapsedTimer m_answerClock; // since the question showed
    WallpaperLoader *m_wallpaperLoader = nullptr;
};
