#pragma once

#include "ElementTable.h"
#include "PendingSelection.h"
#include "ProgressPage.h"

#include <QDialog>

#include <array>

class ElementButton;
class ProgramState;
class QColorDialog;
class QComboBox;
class QFileDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class MasteryTile;
class StatusPanels;
class TdxfCheckBox;
class TdxfColorButton;
class TfrmGroups;
class WallpaperLoader;

// The configuration dialog: a periodic-table grid of toggles that chooses the
// elements the drill may ask, and a page for the windows' colours and
// wallpaper. It is made once, after the main window, and shown modally; the
// main window hides while it shows.
//
// The grid is a working copy: it is loaded from the element table at every
// showing and written back only by OK, with at least MinimumSelection
// elements pressed, after something changed (ConfigChanged). The appearance
// page works on a preview that Apply, or OK after a change, carries over to
// the main window and to this dialog; Cancel does not undo an Apply.
//
// Keyboard: Tab walks the page buttons, the page shown (the grid is one stop,
// walked with the arrow keys; Space presses an element as a click does) and
// Cancel and OK. Enter presses the focused command button, and OK from
// anywhere else, the page buttons included; Esc is Cancel. The control
// reached shows its hint in the status bar as pointing at it does, an element
// its number, symbol and name.
class TfrmConfig : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmConfig(ProgramState &state, QWidget *parent = nullptr);

    static constexpr int MinimumSelection = 10;

    // Whether the learner changed something since the dialog showed; decides
    // whether OK writes anything back.
    bool configChanged() const { return ConfigChanged; }

    // The toggle of an element; atomicNumber 1..118.
    ElementButton *elementButton(int atomicNumber) const;
    // The elements the grid shows chosen, which the groups dialog changes too.
    PendingSelection &selection() { return m_selection; }

    // The groups dialog, which this dialog shows beside itself and keeps in
    // step with the grid. Set once at start-up.
    void setGroupsDialog(TfrmGroups *groups);

    // Whether at least MinimumSelection element buttons are pressed.
    bool HasMinimumSelection() const;

    // The preview the appearance page works on, as the settings file keeps
    // colours (see StoredColor.h).
    int previewColour() const { return m_previewColour; }
    int previewTextColour() const { return m_previewTextColour; }

    // Places the preview picture in the middle of its box, or at the box's
    // top left where the picture is larger than the box.
    void CenterPreview();

    // Carries the preview's colours and the file named in txtWallpaper over
    // to the main window and this dialog. A file that exists is read first,
    // on a worker thread: once its picture arrives everything is carried
    // over; if it cannot be read, its reader's message shows in the error box
    // and the pictures and colours stay as they were.
    void btnApplyClick();

    // OK runs the close query, which may refuse; any other result closes.
    void done(int result) override;

signals:
    // The dialog has shown, with the selection loaded into its grid.
    void opened();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The controls, each named (objectName) as here.
    TdxfColorButton *btnElements = nullptr;
    TdxfColorButton *btnSkins = nullptr;
    QFrame *pnlElements = nullptr;
    QWidget *pnlSBlock = nullptr;
    QWidget *pnlDBlock = nullptr;
    QWidget *pnlPBlock = nullptr;
    QWidget *pnlFBlock = nullptr;
    TdxfColorButton *btnGroups = nullptr;
    TdxfColorButton *btnCancel = nullptr;
    TdxfColorButton *btnOK = nullptr;
    StatusPanels *sBar = nullptr;

    TdxfColorButton *btnProgress = nullptr;

    // The appearance page.
    QFrame *pnlColors = nullptr;
    QToolButton *btnFormColor = nullptr;
    QToolButton *btnTextColor = nullptr;
    QGroupBox *gpPreview = nullptr;
    QLabel *lblSample = nullptr;
    TdxfColorButton *btnSample = nullptr;
    QScrollArea *scrBox = nullptr;
    QLabel *imgPreview = nullptr;
    QLineEdit *txtWallpaper = nullptr;
    QLabel *lblElementNames = nullptr;
    QComboBox *cboElementNames = nullptr;
    QToolButton *btnWallpaper = nullptr;
    TdxfColorButton *btnApply = nullptr;
    QColorDialog *CD = nullptr;

    // The progress page, and the learning options shown with it.
    ProgressPage *pnlProgress = nullptr;
    QLabel *lblProgressDirection = nullptr; // which way round the map's questions go
    TdxfCheckBox *chkWeakElements = nullptr;
    TdxfCheckBox *chkMixUps = nullptr;
    TdxfCheckBox *chkOtherSpellings = nullptr;
    QFileDialog *OPD = nullptr;

    // Set by every change the learner makes while the dialog shows.
    bool ConfigChanged = false;

    void showHint(const QString &hint);
    void buildElementPage();
    void buildAppearancePage();
    void FormCreate();
    void FormShow();
    bool FormCloseQuery(bool ok);
    void FormHide();

    void SetupElementButtons();
    void LoadSelection();
    void btnHClick();
    void showSelection();
    void showElementNames();
    void btnHMouseMove(const ElementButton *button);
    void btnElementsClick(const TdxfColorButton *sender);
    void btnGroupsClick();

    void buildProgressPage();
    // Colours the map by what the learner knows now, in the direction of
    // the current test.
    void showProgress();
    void progressChoice(KnowledgeChoice choice);
    // The element's number and symbol in the status bar, beside its hint.
    void progressTileReached(const MasteryTile *tile);

    void setDialogColours(int colour, int textColour);
    void SetPreviewColor(int colour);
    void SetPreviewTextColor(int textColour);
    void setPreviewPicture(const QImage &picture);
    void ShowWallpaperPreview(const QString &fileName);
    void previewLoaded(const QString &fileName, const QImage &picture);
    // Carries the wallpaper 'fileName' with its picture, and the colours,
    // over to the main window and this dialog.
    void applyAppearance(const QString &fileName, const QImage &picture);
    void applyFailed(const QString &message);
    void btnFormColorClick();
    void btnTextColorClick();
    void btnWallpaperClick();
    void txtWallpaperChange();
    // Asks the colour dialog, starting at `colour`; false when cancelled.
    bool chooseColour(int &colour);

    ProgramState &m_state;
    TfrmGroups *m_groups = nullptr;
    PendingSelection m_selection;
    std::array<ElementButton *, ElementCount> m_elementButtons {};
    int m_colour = 0;
    int m_textColour = 0;
    int m_previewColour = 0;
    int m_previewTextColour = 0;
    WallpaperLoader *m_previewLoader = nullptr;
    WallpaperLoader *m_applyLoader = nullptr;
    // OK waits for the picture being applied, and closes once it is.
    bool m_closeWhenApplied = false;
};
