/*
 * Builds and runs the configuration dialog. Three page buttons switch between the element grid,
 * the appearance page and the progress page, which share one status bar fed by status tips,
 * hovered elements and hints. Element choices gather in a pending selection, loaded from the
 * program state each time the program shows the dialog and written back only when OK passes
 * FormCloseQuery. OK with changes stores the options and applies the appearance; while a wallpaper
 * is still being read, the dialog closes only once applyAppearance finishes.
 */
#include "ConfigU.h"

#include "ColourButtons.h"
#include "ControlNames.h"
#include "DesignFonts.h"
#include "ElementButton.h"
#include "ElementGridKeys.h"
#include "ElementGridLayout.h"
#include "EnclosingHint.h"
#include "ErrorBox.h"
#include "FixedDialog.h"
#include "FocusHint.h"
#include "GroupsU.h"
#include "HelpPages.h"
#include "MasteryTile.h"
#include "ProgramState.h"
#include "Settings.h"
#include "StatusPanels.h"
#include "TableText.h"
#include "Wallpaper.h"
#include "WallpaperLoader.h"
#include "dxfCheckBox.h"
#include "dxfColorButton.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolButton>

namespace {

// The status bar sits along the bottom, at y 335 − 19 = 316, across the full 460 pixels.
constexpr QSize ClientSize(460, 335);
constexpr int StatusBarHeight = 19;

// The busy pointer until the end of the scope, then the normal pointer,
// whoever asked for the busy one: the main window shows it while this dialog
// comes up.
[[nodiscard]] auto showBusyPointer()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return qScopeGuard([] {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    });
}

} // namespace

// Order matters: the page builders make btnGroups and btnApply, which the Tab-focus loop needs,
// and FormCreate comes last because it names elements on the progress page and colours the status
// bar and buttons.
TfrmConfig::TfrmConfig(ProgramState &state, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("frmConfig"));
    setWindowTitle(QStringLiteral("Configure"));
    makeFixedDialog(this, ClientSize);
    setFont(dialogFont());
    setHelpContext(this, HelpContext::Elements);
    // Closing this dialog leaves only the hidden main window, which shows
    // again at once: that is no reason to end the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    btnElements = makeColourButton(this, {24, 18, 75, 25}, QStringLiteral("Elements"),
        QStringLiteral("Select elements for the Zembrel"));
    btnSkins = makeColourButton(
        this, {112, 18, 75, 25}, QStringLiteral("Skins"), QStringLiteral("Change Colors and Wallpaper"));
    btnProgress = makeColourButton(this, {200, 18, 75, 25}, QStringLiteral("Progress"),
        QStringLiteral("See how well you know each element"));
    for (TdxfColorButton *page : {btnElements, btnSkins, btnProgress}) {
        page->setGroupIndex(-1);
        connect(page, &TdxfColorButton::clicked, this, [this, page] { btnElementsClick(page); });
    }
    // The Elements page opens first; its panel is the one page not hidden when built.
    btnElements->setDown(true);

    buildElementPage();
    buildAppearancePage();
    buildProgressPage();

    btnCancel = makeColourButton(this, {272, 282, 75, 25}, QStringLiteral("Cancel"),
        QStringLiteral("Return without applying any changes"));
    connect(btnCancel, &TdxfColorButton::clicked, this, &TfrmConfig::reject);
    btnOK = makeColourButton(
        this, {352, 282, 75, 25}, QStringLiteral("OK"), QStringLiteral("Apply Changes and Return"));
    connect(btnOK, &TdxfColorButton::clicked, this, &TfrmConfig::accept);

    // The page and command buttons are stops of the Tab key, in the order
    // they were made: page buttons, the page's controls, Cancel, OK. A click
    // gives them no focus.
    for (TdxfColorButton *button :
        {btnElements, btnSkins, btnProgress, btnGroups, btnApply, btnCancel, btnOK})
        button->setFocusPolicy(Qt::TabFocus);

    // Three panels: the first two hold an element's number and symbol, the third a hint, as
    // btnHMouseMove and showHint write them.
    sBar = new StatusPanels({30, 30, 0}, {}, this);
    sBar->setAccessibleName(QStringLiteral("Status"));
    sBar->setGeometry(0, ClientSize.height() - StatusBarHeight, ClientSize.width(), StatusBarHeight);

    nameControls({{btnElements, "btnElements"}, {btnSkins, "btnSkins"}, {pnlElements, "pnlElements"},
        {pnlSBlock, "pnlSBlock"}, {pnlDBlock, "pnlDBlock"}, {pnlPBlock, "pnlPBlock"},
        {pnlFBlock, "pnlFBlock"}, {btnGroups, "btnGroups"}, {btnCancel, "btnCancel"}, {btnOK, "btnOK"},
        {sBar, "sBar"}, {pnlColors, "pnlColors"}, {btnFormColor, "btnFormColor"},
        {btnTextColor, "btnTextColor"}, {gpPreview, "gpPreview"}, {lblSample, "lblSample"},
        {btnSample, "btnSample"}, {scrBox, "scrBox"}, {imgPreview, "imgPreview"},
        {txtWallpaper, "txtWallpaper"}, {btnWallpaper, "btnWallpaper"}, {btnApply, "btnApply"}, {CD, "CD"},
        {OPD, "OPD"}, {btnProgress, "btnProgress"}, {pnlProgress, "pnlProgress"},
        {lblProgressDirection, "lblProgressDirection"}, {chkWeakElements, "chkWeakElements"},
        {chkMixUps, "chkMixUps"}, {chkOtherSpellings, "chkOtherSpellings"},
        {lblElementNames, "lblElementNames"}, {cboElementNames, "cboElementNames"}});
    FormCreate();
}

void TfrmConfig::buildElementPage()
{
    pnlElements = new QFrame(this);
    pnlElements->setGeometry(21, 51, 417, 217);
    pnlElements->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlElements->setLineWidth(1);
    pnlElements->setAutoFillBackground(true);

    const auto makeBlock = [this](GridBlock block) {
        auto *panel = new QWidget(pnlElements);
        panel->setGeometry(blockGeometry(block));
        return panel;
    };
    pnlSBlock = makeBlock(GridBlock::S);
    pnlDBlock = makeBlock(GridBlock::D);
    pnlDBlock->setStatusTip(QStringLiteral("Transition Metals"));
    pnlPBlock = makeBlock(GridBlock::P);
    pnlFBlock = makeBlock(GridBlock::F);
    const auto panelOf = [this](GridBlock block) {
        switch (block) {
        case GridBlock::S:
            return pnlSBlock;
        case GridBlock::D:
            return pnlDBlock;
        case GridBlock::P:
            return pnlPBlock;
        case GridBlock::F:
            break;
        }
        return pnlFBlock;
    };

    int made = 0;
    for (const ElementPlace &place : elementPlaces()) {
        auto *button = new ElementButton(place.atomicNumber, panelOf(place.block));
        // Names follow the order of elementPlaces, not atomic numbers: the first placed is btnH,
        // the next SpeedButton1, and so on. The array slot is the atomic number less one.
        button->setObjectName(made == 0 ? QStringLiteral("btnH") : QStringLiteral("SpeedButton%1").arg(made));
        button->move(place.topLeft);
        m_elementButtons[std::size_t(place.atomicNumber - 1)] = button;
        ++made;
    }
    new ElementGridKeys(m_elementButtons, this);

    // Its coordinates are relative to the transition-metal panel it sits in.
    btnGroups = makeColourButton(pnlDBlock, {78, 11, 75, 25}, QStringLiteral("Groups..."),
        QStringLiteral("Select Named Groups all at once"));
    btnGroups->setFont(dialogFont());
    connect(btnGroups, &TdxfColorButton::clicked, this, &TfrmConfig::btnGroupsClick);
}

// Centres the dialog on the primary screen's free area and colours it from the applied settings.
void TfrmConfig::FormCreate()
{
    setGeometry(QStyle::alignedRect(
        Qt::LeftToRight, Qt::AlignCenter, ClientSize, QGuiApplication::primaryScreen()->availableGeometry()));
    SetupElementButtons();
    const Settings &applied = m_state.preferences.settings();
    setDialogColours(applied.formColor, applied.textColor);
    new EnclosingHint(this);
    // An element reached by keyboard shows its number and symbol too, as
    // after a movement of the pointer over it.
    auto *focusHint = new FocusHint(this);
    connect(focusHint, &FocusHint::shown, this, [this](QWidget *control) {
        if (auto *button = qobject_cast<ElementButton *>(control))
            btnHMouseMove(button);
        else if (auto *tile = qobject_cast<MasteryTile *>(control))
            progressTileReached(tile);
    });
}

void TfrmConfig::SetupElementButtons()
{
    const auto normalPointer = showBusyPointer();
    showElementNames();
    connect(&m_state, &ProgramState::namesChanged, this, &TfrmConfig::showElementNames);
    for (ElementButton *button : m_elementButtons) {
        // The clicked button's state goes into the pending selection, whose changed signal redraws
        // the whole grid through showSelection.
        connect(button, &ElementButton::clicked, this, [this, button] {
            m_selection.setMember(button->tag(), button->isChecked());
            btnHClick();
        });
        connect(button, &ElementButton::pointerMoved, this, [this, button] { btnHMouseMove(button); });
    }
    // The grid shows the selection, whoever changed it.
    connect(&m_selection, &PendingSelection::changed, this, &TfrmConfig::showSelection);
}

// Labels each button from the element table by its tag, the atomic number, which indexes the table
// directly; it also passes symbol and name to the progress page, so that page must exist first.
// Reruns whenever the program's names change.
void TfrmConfig::showElementNames()
{
    for (ElementButton *button : m_elementButtons) {
        const ElementRecord &element = m_state.elements[button->tag()];
        const QString name = fromTableText(element.Name);
        const QString symbol = fromTableText(element.Symbol);
        button->setText(symbol);
        button->setStatusTip(name);
        button->setAccessibleName(name);
        button->setAccessibleDescription(
            QStringLiteral("Symbol %1, atomic number %2").arg(symbol).arg(button->tag()));
        pnlProgress->setElement(button->tag(), symbol, name);
    }
}

void TfrmConfig::showSelection()
{
    // The selection's bits are indexed by atomic number itself, unlike the button array, which
    // holds number 1 in slot 0.
    for (ElementButton *button : m_elementButtons)
        button->setChecked(m_selection.members().test(std::size_t(button->tag())));
}

ElementButton *TfrmConfig::elementButton(int atomicNumber) const
{
    // at() throws std::out_of_range for a number outside the grid, including 0, whose slot wraps
    // to a huge index.
    return m_elementButtons.at(std::size_t(atomicNumber - 1));
}

void TfrmConfig::setGroupsDialog(TfrmGroups *groups)
{
    m_groups = groups;
}

bool TfrmConfig::event(QEvent *event)
{
    // Status tips of every child land here and go to the hint panel instead of Qt's default
    // handling.
    if (event->type() == QEvent::StatusTip) {
        showHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}

void TfrmConfig::showHint(const QString &hint)
{
    // A hint replaces an element's number and symbol.
    sBar->setText(0, {});
    sBar->setText(1, {});
    sBar->setText(2, hint);
}

// A spontaneous show from the window system, such as restoring the window, keeps the learner's
// pending changes instead of reloading them.
void TfrmConfig::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmConfig::FormShow()
{
    LoadSelection();
    ConfigChanged = false;
    m_closeWhenApplied = false;
    const Settings &settings = m_state.preferences.settings();
    chkWeakElements->setChecked(settings.weakElementsMoreOften);
    chkMixUps->setChecked(settings.mixUpsAsTrickyChoices);
    chkOtherSpellings->setChecked(settings.acceptOtherSpellings);
    cboElementNames->setCurrentIndex(
        std::max(0, cboElementNames->findData(QString::fromStdString(settings.elementNames))));
    // The map is rebuilt here only when its page is showing; btnElementsClick rebuilds it when the
    // page opens.
    if (pnlProgress->isVisibleTo(this))
        showProgress();
    // The preview starts from the applied colours, dropping any choice left unapplied at the last
    // close.
    SetPreviewColor(m_colour);
    SetPreviewTextColor(m_textColour);
    ShowWallpaperPreview(m_state.preferences.settings().wallpaperFile);
    // ConfigDialogs hides the main window on this signal.
    emit opened();
}

void TfrmConfig::LoadSelection()
{
    const auto normalPointer = showBusyPointer();
    m_selection.setMembers(m_state.selection());
    showSelection();
}

bool TfrmConfig::HasMinimumSelection() const
{
    return m_selection.members().count() >= std::size_t(MinimumSelection);
}

void TfrmConfig::btnHClick()
{
    ConfigChanged = true;
}

void TfrmConfig::btnHMouseMove(const ElementButton *button)
{
    sBar->setText(0, QString::number(button->tag()));
    sBar->setText(1, button->text());
}

void TfrmConfig::btnElementsClick(const TdxfColorButton *sender)
{
    // Refreshed before it shows, so the map reflects answers given since the last visit.
    const bool progress = sender == btnProgress;
    if (progress)
        showProgress();
    pnlElements->setVisible(sender == btnElements);
    pnlColors->setVisible(sender == btnSkins);
    for (QWidget *part : std::initializer_list<QWidget *> {
             pnlProgress, lblProgressDirection, chkWeakElements, chkMixUps, chkOtherSpellings})
        part->setVisible(progress);
    setHelpContext(this,
        progress                 ? HelpContext::Progress
            : sender == btnSkins ? HelpContext::Skins
                                 : HelpContext::Elements);
}

void TfrmConfig::btnGroupsClick()
{
    // Nothing happens until setGroupsDialog has given a groups dialog; it is shown without
    // blocking and brought to the front.
    if (!m_groups)
        return;
    m_groups->show();
    m_groups->raise();
    m_groups->activateWindow();
}

// accept and reject both end here. The dialog closes only when FormCloseQuery returns true; if it
// does not complete under reportingErrors, canClose stays false and the dialog stays open.
void TfrmConfig::done(int result)
{
    bool canClose = false;
    reportingErrors([&] { canClose = FormCloseQuery(result == Accepted); });
    if (canClose)
        QDialog::done(result);
}

// Cancel always closes without storing anything. OK below MinimumSelection stops with a message;
// with changes it stores selection and options, applies the appearance, and returns false while a
// wallpaper read runs, leaving applyAppearance to close. OK without changes closes at once.
bool TfrmConfig::FormCloseQuery(bool ok)
{
    // Changes made in the groups dialog count as changes of this dialog.
    if (m_groups && m_groups->groupsChanged())
        ConfigChanged = true;
    if (!ok)
        return true;
    if (!HasMinimumSelection()) {
        QMessageBox message(QMessageBox::NoIcon, QApplication::applicationName(),
            QStringLiteral("You must select at least %1 elements").arg(MinimumSelection), QMessageBox::Ok,
            this);
        message.exec();
        return false;
    }
    if (ConfigChanged) {
        m_state.setSelection(m_selection.members());
        m_state.preferences.setWeakElementsMoreOften(chkWeakElements->isChecked());
        m_state.preferences.setMixUpsAsTrickyChoices(chkMixUps->isChecked());
        m_state.preferences.setAcceptOtherSpellings(chkOtherSpellings->isChecked());
        m_state.preferences.setElementNames(cboElementNames->currentData().toString().toStdString());
        btnApplyClick();
        // A picture still being read closes the dialog once it is applied,
        // or leaves it open with its error.
        m_closeWhenApplied = m_applyLoader->isLoading();
        return !m_closeWhenApplied;
    }
    return true;
}

void TfrmConfig::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // A spontaneous hide from the window system, such as minimising, leaves the groups dialog as
    // it is.
    if (!event->spontaneous())
        FormHide();
}

void TfrmConfig::FormHide()
{
    if (m_groups && m_groups->isVisible())
        m_groups->hide();
}

void TfrmConfig::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Paints the stored wallpaper and window colour, not the preview, so a new choice shows here
    // only once applied.
    PaintWallpaper(
        painter, rect(), m_state.preferences.wallpaperPicture(), m_state.preferences.windowColour());
}

void TfrmConfig::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the focused command button, and OK from anywhere else
    // (the page buttons, which Space switches as tabs, the grid, the file
    // name box). Esc is Cancel: the dialog rejects, as Cancel's click does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto *button = qobject_cast<TdxfColorButton *>(focusWidget());
        // Enter on a page button falls through to OK rather than switching pages.
        if (button && button != btnElements && button != btnSkins && button != btnProgress)
            button->click();
        else if (auto *picture = qobject_cast<QToolButton *>(focusWidget()))
            picture->click();
        else
            btnOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
