/*
 * The drill's main window: it asks questions one at a time, takes the answer, shows the verdict,
 * and keeps the practice's results and settings. The constructor builds the top, question and
 * bottom bars and the status bar, then FormCreate loads the corrections and the settings and
 * connects the preferences, so every later change of them reaches the controls. Each question
 * passes through btnNextClick: it clears the last feedback, shows the answer control the question
 * type needs, hands the learning options to the engine, asks, and shows the question. The text
 * box, the lists and the choice boxes all end in RecordAnswer, which stores the answer, scores it
 * and shows tick or cross, answer line and flash. The window filters the whole application's
 * events, for status tips, hints and keys, and a close goes through FormCloseQuery, which stores
 * the result once and saves the settings.
 */
#include "QuizU.h"

#include "AboutU.h"
#include "AddNameU.h"
#include "AnswerList.h"
#include "AnswerLists.h"
#include "AnswerRecord.h"
#include "CloseFlow.h"
#include "Contrast.h"
#include "ControlNames.h"
#include "CorrectionsFile.h"
#include "DayCount.h"
#include "DesignFonts.h"
#include "ErrorBox.h"
#include "HelpPages.h"
#include "Judging.h"
#include "NameOrder.h"
#include "NameSets.h"
#include "PracticeSeries.h"
#include "ProgramPictures.h"
#include "ProgramState.h"
#include "RadioGroup.h"
#include "ResultsChart.h"
#include "ResultsFile.h"
#include "ResultsModel.h"
#include "ResultsViewBar.h"
#include "SettingsFile.h"
#include "ShellServices.h"
#include "StatusPanels.h"
#include "TableText.h"
#include "TrackBar.h"
#include "Wallpaper.h"
#include "WallpaperLoader.h"
#include "Windows1252.h"
#include "dxfCheckBox.h"
#include "dxfColorButton.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSlider>
#include <QStatusTipEvent>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

namespace {

// The window's size as designed, which is also its least size.
constexpr QSize ClientSize(518, 349);
constexpr int TopBarHeight = 41;
constexpr int BottomBarHeight = 30;
constexpr int StatusBarHeight = 19;
constexpr QSize QuestionPanelSize(428, 217);
// Right edge of the shown element's label, so its text ends just before the answer controls, which
// start at x 182.
constexpr int ShownElementRight = 166;
constexpr int AnswerLineSize = 19;
const QColor Navy(0, 0, 128);
const QColor Maroon(128, 0, 0);
const QColor AnswerGreen(0, 128, 0);

// All three text roles are set, so labels, boxes and button captions alike take the colour.
void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

// Text in one of the design's colours where it is readable on what it is
// drawn on (the widget's face, and the base of its boxes and lists), and in
// the nearest colour that is readable where it is not, as on a dark desktop.
void setReadableTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // Each role is checked against the background it is drawn on: the face, the buttons' colour
    // and the base of boxes and lists.
    const QColor onFace = readableOn(colour, palette.color(QPalette::Window));
    palette.setColor(QPalette::WindowText, onFace);
    palette.setColor(QPalette::ButtonText, readableOn(colour, palette.color(QPalette::Button)));
    palette.setColor(QPalette::Text, readableOn(colour, palette.color(QPalette::Base)));
    widget->setPalette(palette);
}

void setBackgroundColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without the fill a child widget does not paint its Window colour, and the colour set just
    // above would never show.
    widget->setAutoFillBackground(true);
}

QLabel *makePicture(QWidget *parent, QLatin1StringView picture, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setGeometry(geometry);
    // The picture is fetched for the screen's pixel ratio, and scaled contents stretch it to the
    // label's geometry.
    label->setPixmap(programPixmap(picture, label->devicePixelRatioF()));
    label->setScaledContents(true);
    return label;
}

QToolButton *makeFlatButton(
    QWidget *parent, QLatin1StringView picture, int x, const QString &hint, const QString &accessibleName)
{
    auto *button = new QToolButton(parent);
    button->setGeometry(x, 4, 24, 22);
    button->setIcon(programIcon(picture));
    // The inside of the button's frame, which its picture fills: at any
    // other size the picture would be resampled.
    button->setIconSize(QSize(20, 18));
    button->setAutoRaise(true);
    button->setStatusTip(hint);
    button->setAccessibleName(accessibleName);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QComboBox *makeAnswerList(QWidget *parent, int width)
{
    auto *list = new AnswerList(parent);
    // Both lists and the text box share this place; showAnswerControls shows only one of them at a
    // time.
    list->setGeometry(182, 96, width, 24);
    list->setMaxVisibleItems(12);
    return list;
}

std::string toTableText(const QString &text)
{
    // Entries and captions came from table text, so converting back gives the bytes the answer is
    // judged against.
    return toWindows1252Lossy(text).toStdString();
}

// A question with the buttons "&Yes" and "&No"; Escape answers No. True
// when the learner chose Yes.
bool askYesNo(
    QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text, bool yesByDefault)
{
    // No standard buttons: the two added below carry the &Y and &N mnemonics.
    QMessageBox question(icon, caption, text, QMessageBox::NoButton, parent);
    QPushButton *yes = question.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton *no = question.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    question.setDefaultButton(yesByDefault ? yes : no);
    question.setEscapeButton(no);
    question.exec();
    // Escape clicks the No button, so it returns false like No does.
    return question.clickedButton() == yes;
}

bool isEnter(const QKeyEvent *event)
{
    // Both the main Return key and the keypad Enter count.
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

TfrmMain::TfrmMain(ProgramState &state, ShellServices &shell, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_shell(shell)
{
    // The order below matters: the controls exist before they are named and put in tab order, and
    // FormCreate, last, fills them from the settings.
    setObjectName(QStringLiteral("frmMain"));
    setFont(designFont(QStringLiteral("Verdana"), 11));
    resize(ClientSize);
    setMinimumSize(ClientSize);
    setHelpContext(this, HelpContext::MainWindow);

    buildTopBar();
    buildQuestionPanel();
    buildBottomBar();

    sBar = new StatusPanels(
        {100, 70, 50}, {fromTableText(NoneAttemptedText), fromTableText(ScorePanelInitialText), {}}, this);
    sBar->setAccessibleName(QStringLiteral("Status"));

    tmrFlash = new QTimer(this);
    tmrFlash->setInterval(300);
    connect(tmrFlash, &QTimer::timeout, this, &TfrmMain::tmrFlashTimer);

    // The text box, the choices and the results view are missing here because they are made later;
    // each sets its own object name when it is built.
    nameControls({{pnlTop, "pnlTop"}, {radTest, "radTest"}, {radQnType, "radQnType"}, {pnlMain, "pnlMain"},
        {lblQn, "lblQn"}, {lblQnElement, "lblQnElement"}, {cboEName, "cboEName"}, {cboESymbol, "cboESymbol"},
        {imgTick, "imgTick"}, {imgCross, "imgCross"}, {imgZembrel, "imgZembrel"}, {lblAnswer, "lblAnswer"},
        {pnlBottom, "pnlBottom"}, {chkFlash, "chkFlash"}, {trkFlash, "trkFlash"}, {chkTricky, "chkTricky"},
        {btnResults, "btnResults"}, {btnConfig, "btnConfig"}, {btnHelp, "btnHelp"}, {btnInfo, "btnInfo"},
        {Panel1, "Panel1"}, {btnNext, "btnNext"}, {sBar, "sBar"}, {tmrFlash, "tmrFlash"}});
    setTabOrder();
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    // Removes the filter FormCreate put on the application, so events no longer reach a destroyed
    // window.
    qApp->removeEventFilter(this);
}

void TfrmMain::buildTopBar()
{
    pnlTop = new QWidget(this);
    radTest = new RadioGroup(
        QStringLiteral("Test"), {QStringLiteral("Names"), QStringLiteral("Symbols")}, 2, pnlTop);
    radTest->setStatusTip(QStringLiteral("Ask Questions about Names or Symbols"));
    // The design's first state, Symbols and Drop Down, until showSettings sets the loaded
    // settings.
    radTest->setItemIndex(1);
    radQnType = new RadioGroup(QStringLiteral("Question Type"),
        {QStringLiteral("Text Box"), QStringLiteral("Drop Down"), QStringLiteral("Multichoice")}, 3, pnlTop);
    radQnType->setStatusTip(QStringLiteral("Set the way questions are asked"));
    radQnType->setItemIndex(1);
    Preferences &preferences = m_state.preferences;
    connect(radTest, &RadioGroup::changed, this, [this, &preferences] {
        // A change of test or question type stores it and asks a new question at once, since the
        // one on show was made for the old controls.
        preferences.setTestType(radTest->itemIndex());
        btnNextClick();
    });
    connect(radQnType, &RadioGroup::changed, this, [this, &preferences] {
        preferences.setQuestionType(radQnType->itemIndex());
        btnNextClick();
    });
}

// Most practices never look at the results, so the view is made when the
// learner first asks for it and the window opens without its cost.
void TfrmMain::buildResultsView()
{
    LV = new QTableView(this);
    LV->setObjectName(QStringLiteral("LV"));
    LV->setStatusTip(QStringLiteral("Click the Title to Sort"));
    LV->setFont(designFont(QStringLiteral("Verdana"), 11));
    LV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LV->setSelectionBehavior(QAbstractItemView::SelectRows);
    LV->setCursor(Qt::PointingHandCursor);
    LV->verticalHeader()->hide();
    LV->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed rows one font height plus 4 pixels tall.
    LV->verticalHeader()->setDefaultSectionSize(LV->fontMetrics().height() + 4);
    LV->setShowGrid(false);
    // Tab leaves the table for the next control instead of walking its cells.
    LV->setTabKeyNavigation(false);
    LV->setWordWrap(false);
    m_results = new ResultsModel(LV);
    LV->setModel(m_results);
    // One width for each of the model's columns; the loop reads ColumnCount of them, so
    // ColumnCount must stay at most six.
    const int widths[] = {160, 84, 60, 75, 60, 75};
    for (int column = 0; column < ResultsModel::ColumnCount; ++column)
        LV->setColumnWidth(column, widths[column]);
    LV->horizontalHeader()->setSectionsClickable(true);
    LV->horizontalHeader()->setHighlightSections(false);
    connect(LV->horizontalHeader(), &QHeaderView::sectionClicked, this, &TfrmMain::LVColumnClick);
    barResults = new ResultsViewBar(this);
    barResults->setObjectName(QStringLiteral("barResults"));
    // reportingErrors wraps the handler, so an error it throws is shown to the learner rather than
    // passed on.
    connect(barResults, &ResultsViewBar::changed, this, reportingErrors(this, &TfrmMain::barResultsChange));
    chtResults = new ResultsChart(this);
    chtResults->setObjectName(QStringLiteral("chtResults"));
    placeResultsView();
    // The results share the area of the question panel and sit under it; btnResultsClick hides the
    // panel while they show.
    for (QWidget *part : std::initializer_list<QWidget *> {LV, barResults, chtResults})
        part->stackUnder(pnlMain);
    // The table stays the stop after the About button; the bar and the chart
    // follow it.
    QWidget::setTabOrder(btnInfo, LV);
    QWidget::setTabOrder(barResults->placeInTabOrder(LV), chtResults);
}

void TfrmMain::placeResultsView()
{
    // The bar takes the top strip of the results area; the table and the chart share the rest and
    // only one of them is visible.
    const QRect area = resultsArea();
    barResults->setGeometry(area.x(), area.y(), area.width(), ResultsViewBar::Height);
    const QRect below = area.adjusted(0, ResultsViewBar::Height, 0, 0);
    LV->setGeometry(below);
    chtResults->setGeometry(below);
}

void TfrmMain::buildQuestionPanel()
{
    pnlMain = new QFrame(this);
    pnlMain->resize(QuestionPanelSize);
    pnlMain->setFrameShape(QFrame::Panel);
    pnlMain->setFrameShadow(QFrame::Sunken);
    pnlMain->setLineWidth(1);
    pnlMain->setFont(designFont(QStringLiteral("Verdana"), 13));
    // The panel's face is the window's button colour, whatever the chosen window colour; the
    // design's navy text is then made readable on it.
    setBackgroundColour(pnlMain, palette().color(QPalette::Button));
    setReadableTextColour(pnlMain, Navy);

    lblQn = new QLabel(pnlMain);
    lblQn->setGeometry(1, 1, 426, 16);
    lblQn->setFont(designFont(QStringLiteral("Arial"), 13));
    setReadableTextColour(lblQn, Maroon);
    lblQn->setStatusTip(QStringLiteral("Question instruction"));

    // The placeholder text is replaced by showQuestion before the window shows.
    lblQnElement = new QLabel(QStringLiteral("lblQnElement"), pnlMain);
    lblQnElement->setFont(designFont(QStringLiteral("MS Sans Serif"), 19));
    lblQnElement->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setReadableTextColour(lblQnElement, Navy);
    placeShownElement();

    cboEName = makeAnswerList(pnlMain, 105);
    cboEName->setAccessibleName(QStringLiteral("Names"));
    cboESymbol = makeAnswerList(pnlMain, 49);
    cboESymbol->setAccessibleName(QStringLiteral("Symbols"));
    for (QComboBox *list : {cboEName, cboESymbol})
        connect(list, &QComboBox::activated, this, [this, list](int index) { cboESymbolClick(list, index); });

    // Tick and cross sit at almost the same spot; RecordAnswer shows only one of them.
    imgTick = makePicture(pnlMain, "tick"_L1, QRect(334, 93, 32, 32));
    imgTick->setStatusTip(QStringLiteral("You got it Right!"));
    imgTick->setAccessibleName(QStringLiteral("You got it Right!"));
    imgTick->hide();
    imgCross = makePicture(pnlMain, "cross"_L1, QRect(344, 100, 16, 16));
    imgCross->hide();
    imgZembrel = makePicture(pnlMain, "mascot"_L1, QRect(382, 64, 32, 32));
    imgZembrel->setAccessibleName(QStringLiteral("Zembrel"));

    lblAnswer = new QLabel(pnlMain);
    // The answer line runs along the bottom inside the panel's one-pixel frame: y is 217 - 1 - 23
    // = 193 and width 426.
    lblAnswer->setGeometry(1, QuestionPanelSize.height() - 1 - 23, QuestionPanelSize.width() - 2, 23);
    lblAnswer->setAlignment(Qt::AlignCenter);
    lblAnswer->setFont(designFont(QStringLiteral("Verdana"), AnswerLineSize));
    setReadableTextColour(lblAnswer, AnswerGreen);
    lblAnswer->setStatusTip(QStringLiteral("Answer"));
    lblAnswer->hide();
}

// The text box and the answer boxes are made when a question first asks for
// them, so the window opens with only the controls it shows. A line edit,
// besides, lays out its text in the desktop's default font before it takes
// the panel's, a font nothing else the window opens with needs. Either way
// round, the tab order runs lists, answer boxes, text box.
void TfrmMain::buildTextBox()
{
    txtResponse = new QLineEdit(pnlMain);
    txtResponse->setObjectName(QStringLiteral("txtResponse"));
    txtResponse->setGeometry(182, 96, 105, 24);
    txtResponse->setAccessibleName(QStringLiteral("Answer"));
    // When the choices exist the text box follows the last choice box, otherwise the symbol list.
    QWidget::setTabOrder(grpChoices ? chkChoices.back() : static_cast<QWidget *>(cboESymbol), txtResponse);
}

void TfrmMain::buildChoices()
{
    grpChoices = new QGroupBox(QStringLiteral("Choices"), pnlMain);
    grpChoices->setObjectName(QStringLiteral("grpChoices"));
    grpChoices->setGeometry(182, 25, 145, 161);
    const QString designCaptions = QStringLiteral("ABCDE");
    for (int box = 0; box < ChoiceCount; ++box) {
        auto *choice = new TdxfCheckBox(grpChoices);
        choice->setObjectName(QStringLiteral("chk") + designCaptions.at(box));
        choice->setCaption(designCaptions.at(box));
        // The boxes stand 25 pixels apart, at y 25, 50, 75, 100 and 125.
        choice->setGeometry(20, 25 * (box + 1), box == 1 || box == 4 ? 30 : 31, 18);
        choice->setGroupIndex(1);
        connect(choice, &TdxfCheckBox::mouseDown, this, [this, choice] { chkAMouseDown(choice); });
        // Boxes 0 to 4 are announced as "Press 1" to "Press 5", the digits FormKeyPress maps back
        // to them.
        choice->setAccessibleDescription(QStringLiteral("Press %1 to answer with this choice").arg(box + 1));
        chkChoices[box] = choice;
    }
    QWidget *previous = cboESymbol;
    for (TdxfCheckBox *choice : chkChoices) {
        QWidget::setTabOrder(previous, choice);
        previous = choice;
    }
}

void TfrmMain::showAnswerControls(QuestionType type, TestType test)
{
    // Built first, shown after: the visibility checks below find the control already made when the
    // question type needs it.
    if (type == QuestionType::TextBox && !txtResponse)
        buildTextBox();
    if (type == QuestionType::Multichoice && !grpChoices)
        buildChoices();
    if (txtResponse)
        txtResponse->setVisible(type == QuestionType::TextBox);
    // A drop-down question shows only the list of its test: names for Names, symbols for Symbols.
    cboEName->setVisible(type == QuestionType::DropDown && test == TestType::Names);
    cboESymbol->setVisible(type == QuestionType::DropDown && test == TestType::Symbols);
    if (grpChoices)
        grpChoices->setVisible(type == QuestionType::Multichoice);
}

bool TfrmMain::textBoxHasFocus() const
{
    // False too while the text box was never built.
    return txtResponse && txtResponse->hasFocus();
}

void TfrmMain::buildBottomBar()
{
    pnlBottom = new QWidget(this);

    chkFlash = new TdxfCheckBox(pnlBottom);
    chkFlash->setCaption(QStringLiteral("Flash Effect"));
    chkFlash->setGeometry(6, 7, 87, 18);
    // These starting values hold only until showSettings puts the loaded settings in.
    chkFlash->setChecked(true);
    chkFlash->setStatusTip(QStringLiteral("Flash when the Correct Answer is chosen"));
    connect(chkFlash, &TdxfCheckBox::clicked, this, &TfrmMain::chkFlashClick);

    trkFlash = new TrackBar(pnlBottom);
    trkFlash->setGeometry(99, 1, 97, 25);
    // The value is the flash interval in milliseconds, which trkFlashChange gives to the flash
    // timer.
    trkFlash->setRange(100, 800);
    trkFlash->setValue(300);
    trkFlash->setSingleStep(50);
    trkFlash->setPageStep(100);
    trkFlash->setTickInterval(100);
    trkFlash->setTickPosition(QSlider::TicksBothSides);
    trkFlash->setAccessibleName(QStringLiteral("Flash Interval"));
    connect(trkFlash, &QSlider::valueChanged, this, &TfrmMain::trkFlashChange);

    chkTricky = new TdxfCheckBox(pnlBottom);
    chkTricky->setCaption(QStringLiteral("Tricky"));
    chkTricky->setGeometry(206, 7, 57, 18);
    chkTricky->setStatusTip(QStringLiteral("Make the multichoice questions harder"));
    connect(chkTricky, &TdxfCheckBox::clicked, this,
        [this] { m_state.preferences.setTricky(chkTricky->isChecked()); });

    btnResults =
        makeFlatButton(pnlBottom, "results"_L1, 274, QStringLiteral("Results"), QStringLiteral("Results"));
    // Checked while the results view is shown instead of the question panel.
    btnResults->setCheckable(true);
    connect(btnResults, &QToolButton::clicked, this, reportingErrors(this, &TfrmMain::btnResultsClick));
    btnConfig = makeFlatButton(pnlBottom, "config"_L1, 300,
        QStringLiteral("Configure Elements and Appearance"), QStringLiteral("Configure"));
    connect(btnConfig, &QToolButton::clicked, this, reportingErrors(this, &TfrmMain::btnConfigClick));
    btnHelp =
        makeFlatButton(pnlBottom, "help"_L1, 326, QStringLiteral("Help Contents"), QStringLiteral("Help"));
    connect(btnHelp, &QToolButton::clicked, this, &TfrmMain::btnHelpClick);
    btnInfo = makeFlatButton(pnlBottom, "info"_L1, 352, QStringLiteral("Version and Contact Information"),
        QStringLiteral("About"));
    connect(btnInfo, &QToolButton::clicked, this, &TfrmMain::btnInfoClick);

    Panel1 = new QWidget(pnlBottom);
    btnNext = new TdxfColorButton(Panel1);
    btnNext->setGeometry(0, 1, 120, 28);
    btnNext->setCaption(QStringLiteral("?"));
    btnNext->setFont(designFont(QStringLiteral("Verdana"), 27));
    btnNext->setStatusTip(QStringLiteral("Next Question"));
    btnNext->setAccessibleName(QStringLiteral("Next Question"));
    // Answers leave the focus here; Tab goes on from here in the order of
    // the bar, to "Tricky".
    btnNext->setFocusPolicy(Qt::TabFocus);
    connect(btnNext, &TdxfColorButton::clicked, this, &TfrmMain::btnNextClick);
}

void TfrmMain::setTabOrder()
{
    // Question panel first, then the option bar, the results and the top bar.
    const QList<QWidget *> order {cboEName, cboESymbol, chkFlash, trkFlash, btnNext, chkTricky, btnResults,
        btnConfig, btnHelp, btnInfo, radTest->button(0), radQnType->button(0)};
    for (int index = 1; index < order.size(); ++index)
        QWidget::setTabOrder(order.at(index - 1), order.at(index));
}

void TfrmMain::FormCreate()
{
    setWindowTitle(QApplication::applicationName());
    qApp->installEventFilter(this);
    m_help = new ShowHelpPage(m_state.dataFile({}), m_shell, this);
    qApp->installEventFilter(m_help);

    // The table is set up first, because the corrections and the settings are read into it.
    m_state.elements.InitElementTable();
    // A file refused here is shown while the program starts, which then goes
    // on without it.
    reportingErrors([this] {
        LoadCorrections(m_state.learnerFile(QString::fromLatin1(CorrectionsFileName)), m_state.elements);
    });
    reportingErrors([this] { LoadSettings(); });
    // Run by hand once: the preferences' signals are connected only below, so the settings just
    // loaded have not yet reached the controls.
    showSettings();
    showColours();
    // From here on the controls follow the preferences, whoever changes them.
    Preferences &preferences = m_state.preferences;
    for (const auto changed : {&Preferences::testTypeChanged, &Preferences::questionTypeChanged,
             &Preferences::flashChanged, &Preferences::flashIntervalChanged, &Preferences::trickyChanged})
        connect(&preferences, changed, this, &TfrmMain::showSettings);
    connect(&preferences, &Preferences::coloursChanged, this, &TfrmMain::showColours);
    // qOverload picks the argument-free update, which repaints the window with its new wallpaper.
    connect(&preferences, &Preferences::wallpaperPictureChanged, this, qOverload<>(&QWidget::update));
    RebuildAnswerLists();
    connect(&m_state, &ProgramState::selectionChanged, this, &TfrmMain::RebuildAnswerLists);
    // The question on show was put in the names of before.
    connect(&m_state, &ProgramState::namesChanged, this, [this] {
        reportingErrors([this] {
            RebuildAnswerLists();
            btnNextClick();
        });
    });
    // Starts without a picture, so the window paints in its plain colour until the loader
    // delivers.
    preferences.setWallpaperPicture(QImage());
    // The wallpaper comes after the window has shown in its colour; a file
    // chosen meanwhile wins over the one that was being read.
    m_wallpaperLoader = new WallpaperLoader(this);
    connect(m_wallpaperLoader, &WallpaperLoader::loaded, this,
        [&preferences](const QString &file, const QImage &picture) {
            // A result for a file that is no longer the chosen wallpaper is dropped.
            if (file == preferences.settings().wallpaperFile)
                preferences.setWallpaperPicture(picture);
        });
    connect(m_wallpaperLoader, &WallpaperLoader::failed, this,
        [&preferences](const QString &file, const QString &message) {
            if (file == preferences.settings().wallpaperFile)
                showErrorBox(message);
        });
    // Pushes the slider's value into the preferences, the timer and the hint, also when
    // showSettings left the slider's value unchanged and no valueChanged arrived.
    trkFlashChange();
}

void TfrmMain::RebuildAnswerLists()
{
    // The lists follow the order of the chosen name set.
    const AnswerLists lists = buildAnswerLists(
        m_state.elements, nameOrder(findNameSet(m_state.preferences.settings().elementNames)));
    // In the order given: the lists never sort themselves.
    const auto fill = [](QComboBox *list, const std::vector<std::string> &entries) {
        list->clear();
        for (const std::string &entry : entries)
            list->addItem(fromTableText(entry));
        // No entry is selected, so no answer looks already chosen.
        list->setCurrentIndex(-1);
    };
    fill(cboEName, lists.names);
    fill(cboESymbol, lists.symbols);
}

void TfrmMain::btnNextClick()
{
    // The feedback of the previous question goes first.
    tmrFlash->stop();
    btnResults->setChecked(false);
    // The results view exists only once the learner first asked for it.
    if (LV)
        showResultsView(false);
    pnlMain->show();
    // The last flash may have left the answering control hidden.
    if (FlashControl)
        FlashControl->show();
    FlashControl = nullptr;
    m_flash.clear();
    lblAnswer->clear();
    lblAnswer->hide();
    imgTick->hide();
    imgCross->hide();

    const QuestionType type = m_state.preferences.questionType();
    const TestType test = m_state.preferences.testType();
    showAnswerControls(type, test);
    // The learning options reach the engine before it draws the next question.
    useKnowledge();

    // A selection the engine cannot ask from is handled by restoreUsableSelection, which can
    // itself ask again through btnNextClick.
    if (const SelectionProblem problem =
            m_state.engine().askNext(m_state.elements, test, type, m_state.preferences.settings().tricky);
        problem != SelectionProblem::None)
        restoreUsableSelection(problem);
    showQuestion();
}

void TfrmMain::useKnowledge()
{
    const Settings &settings = m_state.preferences.settings();
    KnowledgeUse use;
    use.weightedDraw = settings.weakElementsMoreOften;
    use.trickyFromMixUps = settings.mixUpsAsTrickyChoices;
    // The history is read only once a learning option asks for it.
    if (use.weightedDraw || use.trickyFromMixUps) {
        // The engine keeps a pointer into the learner's progress; without a learning option it
        // stays unset and the history is never read.
        use.mastery = &m_state.progress.mastery();
        use.now = m_state.progress.now();
    }
    m_state.engine().useKnowledge(use);
}

void TfrmMain::restoreUsableSelection(SelectionProblem problem)
{
    const auto ask = [this] {
        return m_state.engine().askNext(m_state.elements, m_state.preferences.testType(),
            m_state.preferences.questionType(), m_state.preferences.settings().tricky);
    };
    QStringList told;
    // The first remedy is the default selection, unless it is already the one in use; the question
    // is then asked again with it.
    if (!m_state.elements.hasDefaultSelection()) {
        m_state.elements.restoreDefaultSelection();
        RebuildAnswerLists();
        told << (problem == SelectionProblem::TooFewElements
                ? QStringLiteral("The elements chosen for the questions were too few to ask them, so the "
                                 "default elements are chosen again.")
                : QStringLiteral(
                      "The names or symbols of the elements chosen for the questions are too alike "
                      "for five different choices, so the default elements are chosen again."));
        problem = ask();
    }
    // Still unaskable, or already the defaults: switching to drop-down lists asks again, and the
    // question-type signal brings the radio group along.
    if (problem != SelectionProblem::None) {
        // Even the default elements have too few different answers: only the
        // corrections file can do that. Lists still work, so ask from a list.
        m_state.preferences.setQuestionType(static_cast<int>(QuestionType::DropDown));
        btnNextClick();
        told << (told.isEmpty()
                ? QStringLiteral("The names or symbols of the elements chosen for the questions "
                                 "are too alike for five different choices, so the questions are "
                                 "asked with a drop-down list.")
                : QStringLiteral("Their names or symbols are too alike for five choices, so the "
                                 "questions are asked with a drop-down list."));
    }
    // The message is shown once per run; later remedies happen silently.
    if (m_toldOfSelection)
        return;
    m_toldOfSelection = true;
    QMessageBox::information(this, QApplication::applicationName(), told.join(u' '));
}

void TfrmMain::showQuestion()
{
    // The answer time counts from here until RecordAnswer reads it.
    m_answerClock.start();
    const Question &question = m_state.engine().current();
    const auto text = fromTableText;
    lblQnElement->setText(text(question.shownElement));
    placeShownElement();

    // btnNextClick has already built the control this question type needs, so the pointers used
    // below are not null.
    switch (m_state.preferences.questionType()) {
    case QuestionType::TextBox:
        txtResponse->clear();
        txtResponse->setEnabled(true);
        break;
    case QuestionType::DropDown:
        for (QComboBox *list : {cboEName, cboESymbol}) {
            list->setCurrentIndex(-1);
            list->setEnabled(true);
        }
        break;
    case QuestionType::Multichoice:
        // Each box takes one of the question's choices as its caption, in order.
        for (int box = 0; box < ChoiceCount; ++box) {
            chkChoices[box]->setChecked(false);
            chkChoices[box]->setCaption(text(question.choices[box]));
        }
        grpChoices->setEnabled(true);
        break;
    }
    lblQn->setText(text(question.instruction));

    // A screen reader names the answer controls by what is asked.
    const QString prompt = text(question.prompt);
    for (QWidget *control : {static_cast<QWidget *>(txtResponse), static_cast<QWidget *>(cboEName),
             static_cast<QWidget *>(cboESymbol), static_cast<QWidget *>(grpChoices)}) {
        // The text box and the choice group may not exist yet and are skipped.
        if (control)
            control->setAccessibleName(prompt);
    }
    // The previous question's verdict no longer describes the button.
    btnNext->setAccessibleDescription({});
    // Focus is moved only when the window is visible; FormShow asks a question once it is.
    if (isVisible())
        focusQuestion();
}

QWidget *TfrmMain::answerControl() const
{
    switch (m_state.preferences.questionType()) {
    case QuestionType::TextBox:
        return txtResponse;
    case QuestionType::DropDown:
        return m_state.preferences.testType() == TestType::Names ? cboEName : cboESymbol;
    case QuestionType::Multichoice:
        break;
    }
    // A multichoice question starts at the first box.
    return chkChoices.front();
}

void TfrmMain::focusQuestion()
{
    QWidget *control = answerControl();
    // An answered question leaves its control disabled, so focus falls back to the next-question
    // button.
    if (control && control->isVisible() && control->isEnabled())
        control->setFocus();
    else
        btnNext->setFocus();
}

void TfrmMain::placeShownElement()
{
    // The label is as wide as its text plus two pixels and ends at x 166: text 40 pixels wide
    // gives width 42 at x 124.
    const int width = lblQnElement->fontMetrics().horizontalAdvance(lblQnElement->text()) + 2;
    lblQnElement->setGeometry(ShownElementRight - width, 96, width, 24);
}

bool TfrmMain::txtResponseKeyPress()
{
    const QString typed = txtResponse->text();
    // An empty box is no answer; FormKeyPress then swallows the Enter.
    if (typed.isEmpty())
        return false;
    // A character that has no byte in the table's text can match no answer.
    const std::optional<QByteArray> bytes = toWindows1252(typed);
    const std::string_view given =
        bytes ? std::string_view(bytes->constData(), std::size_t(bytes->size())) : std::string_view();
    const Settings &settings = m_state.preferences.settings();
    const NameSet *names = findNameSet(settings.elementNames);
    // The name set decides the case rules, A to Z when it is not found; spellingsOf names the
    // element whose other spellings count, 0 when that option is off.
    const NameRules rules {.nameCase = names ? names->nameCase : NameCase::AToZ,
        .spellingsOf = settings.acceptOtherSpellings ? m_state.engine().LastElement() : 0,
        .nameSet = settings.elementNames};
    const auto verdict = bytes ? judgeTypedAnswer(given, m_state.engine().current().CurrentAnswer,
                                     m_state.preferences.testType(), rules)
                               : TypedVerdict {};
    // Explanations are shown before the answer is recorded and scored.
    if (verdict->explainSymbolCase)
        showPlainMessage(SymbolCaseMessage);
    if (verdict->strayBlanks != StrayBlanks::None)
        showPlainMessage(strayBlanksMessage(verdict->strayBlanks));
    // An answer with stray blanks is recorded as a slip.
    RecordAnswer(txtResponse, verdict->right, given,
        {.almost = verdict->almost, .olderName = verdict->olderName},
        verdict->strayBlanks != StrayBlanks::None);
    // Disabled, so a second Enter cannot answer the same question again.
    txtResponse->setEnabled(false);
    return true;
}

void TfrmMain::showPlainMessage(std::string_view text)
{
    QMessageBox plain(QMessageBox::NoIcon, QApplication::applicationName(),
        fromTableText(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), QMessageBox::Ok, this);
    plain.setTextFormat(Qt::PlainText);
    plain.exec();
}

void TfrmMain::cboESymbolClick(QComboBox *list, int index)
{
    // A list already answered, disabled, or an index of -1 is ignored.
    if (!list->isEnabled() || index < 0)
        return;
    const std::string chosen = toTableText(list->itemText(index));
    RecordAnswer(list, judgeChosenAnswer(chosen, m_state.engine().current().CurrentAnswer), chosen);
    list->setEnabled(false);
}

void TfrmMain::chkAMouseDown(TdxfCheckBox *box)
{
    // Ignored once answered, when the group is disabled, and while it is hidden.
    if (!grpChoices->isEnabled() || !grpChoices->isVisible())
        return;
    const std::string chosen = toTableText(box->caption());
    RecordAnswer(box, judgeChosenAnswer(chosen, m_state.engine().current().CurrentAnswer), chosen);
    grpChoices->setEnabled(false);
}

void TfrmMain::answerByKey(int box)
{
    chkAMouseDown(chkChoices[box]);
}

void TfrmMain::RecordAnswer(
    QWidget *control, bool right, std::string_view given, const AnswerNote &note, bool slip)
{
    const bool tricky = m_state.preferences.settings().tricky;
    // How much the answer counts depends on question type, test and the tricky option.
    const int weight =
        QuestionWeight(m_state.preferences.questionType(), m_state.preferences.testType(), tricky);
    const Question &question = m_state.engine().current();
    AnswerRecord answer;
    answer.moment = m_state.progress.now();
    // The elapsed milliseconds are clamped to the largest value an unsigned 32-bit field holds.
    answer.milliseconds = std::uint32_t(std::min<qint64>(m_answerClock.elapsed(), UINT32_MAX));
    answer.element = std::uint8_t(m_state.engine().LastElement());
    // A right answer stores 0; a wrong one stores the element givenElement finds for the given
    // text.
    answer.given = std::uint8_t(
        right ? 0 : givenElement(m_state.elements, m_state.preferences.testType(), given, answer.element));
    answer.testType = m_state.preferences.testType();
    answer.questionType = m_state.preferences.questionType();
    answer.tricky = tricky;
    answer.right = right;
    answer.slip = slip;
    // Each answer goes into the learner's history before the practice's counters are updated.
    m_state.progress.record(answer);
    const AnswerFeedback feedback =
        ::RecordAnswer(m_state.counters, right, question.CurrentAnswer, weight, cboESymbol->count(), note);

    // The focus goes straight to the next-question button, which then tells
    // a screen reader the verdict and the score; the answer control is
    // disabled only after, so the focus never passes through another control.
    btnNext->setAccessibleDescription(fromTableText(feedback.spokenVerdict));
    btnNext->setFocus();

    showAnswerLine(fromTableText(feedback.answerLine));
    if (right) {
        // The answering control is what the flash shows and hides.
        FlashControl = control;
        m_flash.start(m_state.preferences.settings().flash);
        showFlash();
    }
    // The cross takes its hint before it shows: a pointer resting where it
    // appears reads the hint at once, and must read this question's.
    if (!right) {
        const QString hint = fromTableText(feedback.crossHint);
        imgCross->setStatusTip(hint);
        imgCross->setAccessibleName(hint);
    }
    // Exactly one of tick and cross is visible after an answer.
    imgTick->setVisible(right);
    imgCross->setVisible(!right);

    sBar->setText(0, QString::fromStdString(feedback.percentText));
    const QFontMetrics metrics = sBar->fontMetrics();
    const int scoreWidth = sBar->panelWidth(1);
    // The score text is chosen by whether a candidate is narrower than the score panel.
    sBar->setText(1, QString::fromStdString(scorePanelText(feedback.score, [&](std::string_view text) {
        return metrics.horizontalAdvance(QString::fromStdString(std::string(text))) < scoreWidth;
    })));
}

void TfrmMain::showAnswerLine(const QString &text)
{
    // The answer alone always fits; a note beside it may need a smaller size.
    constexpr int SmallestSize = 11;
    QFont font = designFont(QStringLiteral("Verdana"), AnswerLineSize);
    const int room = lblAnswer->contentsRect().width() - 4;
    // Shrinks one pixel at a time from 19 down to 11; text still too wide at 11 is shown at 11.
    while (font.pixelSize() > SmallestSize && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    lblAnswer->setFont(font);
    lblAnswer->setText(text);
    lblAnswer->show();
}

void TfrmMain::showSettings()
{
    const Settings &settings = m_state.preferences.settings();
    radTest->setItemIndex(settings.testType);
    radQnType->setItemIndex(settings.questionType);
    chkFlash->setChecked(settings.flash);
    trkFlash->setValue(settings.flashInterval);
    chkTricky->setChecked(settings.tricky);
}

void TfrmMain::showColours()
{
    const QColor windowColour = m_state.preferences.windowColour();
    const QColor textColour = m_state.preferences.textColour();
    QPalette colours = palette();
    colours.setColor(QPalette::Window, windowColour);
    colours.setColor(QPalette::WindowText, textColour);
    setPalette(colours);
    // The bars take the window colour; the question panel keeps its own face.
    for (QWidget *bar : {pnlTop, pnlBottom, Panel1})
        setBackgroundColour(bar, windowColour);
    for (QWidget *follower : std::initializer_list<QWidget *> {radTest, radQnType, chkFlash, chkTricky})
        setTextColour(follower, textColour);
    sBar->setColours(windowColour, textColour);
    btnNext->setColorValue(m_state.preferences.settings().formColor);
    btnNext->setTextColor(textColour);
    update();
}

void TfrmMain::LoadSettings()
{
    // The file is read into a copy, and setSettings then applies all of it in one call.
    Settings settings = m_state.preferences.settings();
    ::LoadSettings(m_state.learnerFile(QString::fromLatin1(SettingsFileName)), settings, m_state.elements,
        [](const QString &name) { return QFileInfo(name).isFile(); });
    m_state.preferences.setSettings(settings);
}

void TfrmMain::SaveSettings()
{
    ::SaveSettings(m_state.learnerFileToWrite(QString::fromLatin1(SettingsFileName)),
        m_state.preferences.settings(), m_state.elements);
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore from minimised; only the
    // program's own show asks a question.
    if (!event->spontaneous())
        reportingErrors([this] { FormShow(); });
}

void TfrmMain::FormShow()
{
    // The first question is asked once the window shows, so focusQuestion can focus its control.
    btnNextClick();
    const QString &wallpaper = m_state.preferences.settings().wallpaperFile;
    // The wallpaper is read only when its file exists, and arrives later through the loader.
    if (QFileInfo(wallpaper).isFile())
        m_wallpaperLoader->load(wallpaper);
}

void TfrmMain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    // With height 349 the status bar starts at 330 and the bottom bar at 300.
    pnlTop->setGeometry(0, 0, w, TopBarHeight);
    radTest->setGeometry(0, 0, 185, TopBarHeight);
    radQnType->setGeometry(185, 0, w - 185, TopBarHeight);
    sBar->setGeometry(0, h - StatusBarHeight, w, StatusBarHeight);
    pnlBottom->setGeometry(0, h - StatusBarHeight - BottomBarHeight, w, BottomBarHeight);
    Panel1->setGeometry(w - 120, 0, 120, BottomBarHeight);
    if (LV)
        placeResultsView();
    FormResize();
}

// The window manager frames the window after it is shown, and may change
// the frame later; either way the window moves, and the panel follows the new
// outer width.
void TfrmMain::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    FormResize();
}

QRect TfrmMain::resultsArea() const
{
    // Between the two bars: with height 349, y 41 and height 300 - 41 = 259.
    return QRect(0, TopBarHeight, width(), pnlBottom->y() - TopBarHeight);
}

void TfrmMain::FormResize()
{
    // Centred between the bars, and on the window's outer width.
    const int outerWidth = frameGeometry().width();
    // An outer width of 526 gives left (526 - 428) / 2 = 49; top is (41 + 300 - 217) / 2 = 62.
    const int left = (outerWidth - pnlMain->width()) / 2;
    const int top = (TopBarHeight + pnlBottom->y() - pnlMain->height()) / 2;
    pnlMain->move(left, top);
}

void TfrmMain::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The wallpaper covers the whole window, with the window colour where it leaves room.
    PaintWallpaper(
        painter, rect(), m_state.preferences.wallpaperPicture(), m_state.preferences.windowColour());
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // A window placed before it was shown is framed where it stands: the
    // frame's width arrives without a move or a resize of the window, only
    // with the exposing of its surface.
    if (watched == static_cast<QObject *>(windowHandle()) &&
        (event->type() == QEvent::Expose || event->type() == QEvent::Resize))
        FormResize();
    auto *widget = qobject_cast<QWidget *>(watched);
    // Objects that are not widgets go on unfiltered.
    if (!widget)
        return QWidget::eventFilter(watched, event);
    // Hints of the program's windows are read in a status bar, never shown
    // as pop-up tips, except in a window that asks for them ("ShowHint").
    if (event->type() == QEvent::ToolTip && !widget->window()->property("ShowHint").toBool())
        return true;
    // Status tips of this window's widgets go to the third panel of the status bar; other windows
    // keep theirs.
    if (event->type() == QEvent::StatusTip && widget->window() == this) {
        sBar->setText(2, static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    // The filter sits on the application, so this window's keys reach FormKeyPress before the
    // widget that has focus.
    if (widget->window() == this && event->type() == QEvent::KeyPress &&
        FormKeyPress(static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool TfrmMain::FormKeyPress(QKeyEvent *event)
{
    if (isEnter(event)) {
        // In the text box Enter answers, and is swallowed either way.
        if (textBoxHasFocus())
            return txtResponseKeyPress() || txtResponse->text().isEmpty();
        // Enter on a focused picture button presses that button.
        if (auto *button = qobject_cast<QToolButton *>(QApplication::focusWidget());
            button && button->window() == this) {
            button->click();
            return true;
        }
        // Anywhere else in the window Enter asks the next question.
        btnNextClick();
        return true;
    }
    // The digits 1 to 5 press the answer boxes, so a multichoice question can
    // be answered without a mouse.
    const int box = event->key() - Qt::Key_1;
    if (box >= 0 && box < ChoiceCount && grpChoices && grpChoices->isVisible() && !textBoxHasFocus()) {
        answerByKey(box);
        return true;
    }
    return false;
}

void TfrmMain::trkFlashChange()
{
    m_state.preferences.setFlashInterval(trkFlash->value());
    tmrFlash->setInterval(trkFlash->value());
    // The locale's decimal separator goes to flashIntervalHint as UTF-8 bytes.
    const QString separator = QLocale().decimalPoint();
    const QByteArray separatorBytes = separator.toUtf8();
    trkFlash->setStatusTip(QString::fromStdString(flashIntervalHint(
        trkFlash->value(), std::string_view(separatorBytes.constData(), separatorBytes.size()))));
}

void TfrmMain::chkFlashClick()
{
    m_state.preferences.setFlash(chkFlash->isChecked());
    // The flash state takes the change, and showFlash applies it to the timer and the controls.
    m_flash.setFlashChecked(chkFlash->isChecked());
    showFlash();
}

void TfrmMain::tmrFlashTimer()
{
    m_flash.tick();
    showFlash();
}

void TfrmMain::showFlash()
{
    // The timer runs only while the flash state says so.
    if (m_flash.timerRunning())
        tmrFlash->start();
    else
        tmrFlash->stop();
    // Visibility changes only while a flash owns an answering control.
    if (FlashControl && m_flash.hasControl()) {
        FlashControl->setVisible(m_flash.controlVisible());
        lblAnswer->setVisible(m_flash.answerVisible());
    }
}

void TfrmMain::btnConfigClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard runs when the signal's handlers return or throw, so the window comes back focused
    // and the cursor is always restored.
    const auto showAgain = qScopeGuard([this] {
        show();
        focusQuestion();
        QApplication::restoreOverrideCursor();
    });
    emit configurationRequested();
}

void TfrmMain::btnHelpClick()
{
    m_help->showFor(this);
}

void TfrmMain::btnInfoClick()
{
    TAboutBox box(m_shell, this);
    box.exec();
}

void TfrmMain::btnResultsClick()
{
    // A history that cannot be read leaves the question view, with the
    // button up again, and the error in the error box.
    auto backToQuestions = qScopeGuard([this] { btnResults->setChecked(false); });
    if (btnResults->isChecked()) {
        if (!LV)
            buildResultsView();
        FillResultsView();
    }
    backToQuestions.dismiss();
    // Unchecked, the views hide and the question panel returns.
    showResultsView(btnResults->isChecked());
    pnlMain->setVisible(!btnResults->isChecked());
    if (!btnResults->isChecked())
        focusQuestion();
}

void TfrmMain::showResultsView(bool shown)
{
    if (shown)
        barResults->start(m_state.PlayerName, m_results->learnerNames());
    barResults->setVisible(shown);
    LV->setVisible(shown);
    // The table shows first; the chart appears only once the bar asks for it.
    chtResults->hide();
}

void TfrmMain::FillResultsView()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // The rows come back in file order, whatever the last sort was.
    LV->horizontalHeader()->setSortIndicatorShown(false);
    // Read straight into the view's rows: a long history is never held twice.
    const QString path = m_state.learnerFile(QString::fromLatin1(ResultsFileName));
    // The count is read first so the model can size itself before readResultsFile streams the
    // records in.
    const auto expected = static_cast<std::size_t>(resultsFileRecordCount(path));
    m_results->fill([&path](const ResultRecordSink &take) { readResultsFile(path, take); }, expected,
        m_state.counters, toDayCount(QDateTime::currentDateTime()));
}

void TfrmMain::barResultsChange()
{
    const bool chart = barResults->chartChosen();
    if (chart)
        FillResultsChart();
    chtResults->setVisible(chart);
    LV->setVisible(!chart);
}

void TfrmMain::FillResultsChart()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const QString learner = barResults->learner();
    // The learner's name is turned into table text, as stored names are.
    PracticeSeries practices(toTableText(learner));
    // The stored practices the table was filled with: the history is read
    // once, and the chart and the table never tell different stories.
    practices.reserve(static_cast<std::size_t>(m_results->rowCount()));
    for (int index = 0; index < m_results->rowCount(); ++index) {
        const ResultsModel::Row &row = m_results->row(index);
        // Rows marked you are left out, so only stored practices reach the chart.
        if (!row.you)
            practices.take(ResultRecord {row.name, static_cast<std::uint16_t>(row.correct),
                static_cast<std::uint16_t>(row.attempted), row.moment, row.score});
    }
    chtResults->showPractices(practices.points(), learner);
}

void TfrmMain::LVColumnClick(int column)
{
    m_results->LVColumnClick(column);
    const int key = m_results->ResultsSortKey();
    // The first direction of Name is A to Z; of every other column, the
    // largest (or latest) first.
    const bool ascending = (column == ResultsModel::NameColumn) == (key > 0);
    LV->horizontalHeader()->setSortIndicatorShown(true);
    LV->horizontalHeader()->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // Ignored until the close handler has gone through: an error on the way
    // ends the close attempt, unless the learner then chooses to quit anyway.
    event->ignore();
    if (FormCloseQuery())
        event->accept();
}

bool TfrmMain::FormCloseQuery()
{
    // The count of answered questions decides both the warning and whether a result is stored.
    const std::int32_t attempted = m_state.counters.Attempted;
    // Saving a result hides the window; an error after that ends the close
    // attempt, and the learner must get the window back rather than be left
    // with an invisible program.
    auto showAgain = qScopeGuard([this, wasVisible = isVisible()] {
        if (wasVisible && !isVisible())
            show();
    });
    bool canClose = true;
    if (asksBeforeQuitting(attempted)) {
        // Yes is the default answer to the warning.
        canClose = askYesNo(this, QMessageBox::Warning, QStringLiteral("Warning"),
            QStringLiteral("You haven't had much practice yet.\n\nAre you sure you want to Quit now?"), true);
    }
    const bool saved = reportingErrors([&] {
        // The result is stored only when leaving after at least one answer; the settings are saved
        // even when the learner chose to stay.
        if (canClose && attempted > 0) {
            // A practice goes into the history once, however many close
            // attempts it takes to leave.
            if (savesResult(attempted) && !m_resultStored) {
                SaveResult();
                m_resultStored = true;
            }
            // Leaves the answering control and the answer line shown.
            stopFlash();
        }
        SaveSettings();
    });
    if (saved) {
        showAgain.dismiss();
        return canClose;
    }
    // What could not be written has been shown; a learner who wanted to
    // leave may still leave without it rather than be kept in the window.
    const bool leave = canClose && quitWithoutSaving();
    if (leave)
        showAgain.dismiss();
    return leave;
}

bool TfrmMain::quitWithoutSaving()
{
    // With the window hidden the box is made without a parent.
    return askYesNo(isVisible() ? this : nullptr, QMessageBox::Question, QApplication::applicationName(),
        QStringLiteral("Quit without saving?"), false);
}

void TfrmMain::SaveResult()
{
    // The window is hidden while the name dialog is open, and the dialog is gone before the result
    // is written.
    hide();
    {
        TfrmName frmName(this);
        frmName.exec();
        m_state.PlayerName = frmName.playerName();
    }
    // The record holds the practice's counters, the name just entered and the present time.
    appendResultToFile(m_state.learnerFileToWrite(QString::fromLatin1(ResultsFileName)),
        makeResultRecord(m_state.counters, m_state.PlayerName, QDateTime::currentDateTime()));
}

void TfrmMain::stopFlash()
{
    tmrFlash->stop();
    // A flash stopped midway could have left the control or the answer line hidden.
    if (FlashControl) {
        FlashControl->show();
        lblAnswer->show();
    }
    m_flash.clear();
    FlashControl = nullptr;
}
