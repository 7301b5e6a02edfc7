/*
 * Gives tests typed access to a window's named controls. Each accessor calls findControl with a
 * fixed name every time it is called, so nothing is cached: a control the window makes later is
 * found by a later call, and null is returned before then. The untyped findControl searches, the
 * template checks the type, and the controls overloads pick the view class from the window's type.
 * The views hold only a reference, so none may outlive its window.
 */
#pragma once

#include "ProgressPage.h"
#include "RadioGroup.h"
#include "ResultsChart.h"
#include "ResultsViewBar.h"
#include "StatusPanels.h"
#include "dxfCheckBox.h"
#include "dxfColorButton.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <stdexcept>
#include <string>

// Only declared here; the overloads at the end take these window types by reference.
class TfrmConfig;
class TfrmGroups;
class TfrmMain;

// A window's controls seen from outside, as a learner's tools see them: each
// found by its name among the window's own controls, not in the windows it
// owns. The windows keep their members to themselves.
//
// Null while the window has not made the control yet (some are made when
// first needed); a name that two controls share, or a control of another
// type than asked, fails the test.
QObject *findControl(const QWidget &window, QLatin1StringView name);

// Null passes through unchanged. A found object that qobject_cast cannot turn into a Control
// throws logic_error, so the static_cast is reached only for null or a checked object.
template<class Control> Control *findControl(const QWidget &window, const char *name)
{
    // A duplicate name already throws in the untyped lookup, before the type is checked.
    QObject *found = findControl(window, QLatin1StringView(name));
    if (found && !qobject_cast<Control *>(found))
        throw std::logic_error(std::string("control of another type: ") + name);
    return static_cast<Control *>(found);
}

class MainWindowControls
{
public:
    // Keeps a reference to window and searches it anew on every call.
    explicit MainWindowControls(const QWidget &window)
        : m_window(window)
    { }

    // Every accessor below follows this pattern: a fixed name and the type the test expects,
    // checked on each call.
    QWidget *pnlTop() const { return findControl<QWidget>(m_window, "pnlTop"); }
    RadioGroup *radTest() const { return findControl<RadioGroup>(m_window, "radTest"); }
    RadioGroup *radQnType() const { return findControl<RadioGroup>(m_window, "radQnType"); }
    QTableView *LV() const { return findControl<QTableView>(m_window, "LV"); }
    ResultsViewBar *barResults() const { return findControl<ResultsViewBar>(m_window, "barResults"); }
    QToolButton *btnTable() const { return findControl<QToolButton>(m_window, "btnTable"); }
    QToolButton *btnChart() const { return findControl<QToolButton>(m_window, "btnChart"); }
    QComboBox *cboLearner() const { return findControl<QComboBox>(m_window, "cboLearner"); }
    ResultsChart *chtResults() const { return findControl<ResultsChart>(m_window, "chtResults"); }
    QFrame *pnlMain() const { return findControl<QFrame>(m_window, "pnlMain"); }
    QLabel *lblQn() const { return findControl<QLabel>(m_window, "lblQn"); }
    QLabel *lblQnElement() const { return findControl<QLabel>(m_window, "lblQnElement"); }
    QLineEdit *txtResponse() const { return findControl<QLineEdit>(m_window, "txtResponse"); }
    QComboBox *cboEName() const { return findControl<QComboBox>(m_window, "cboEName"); }
    QComboBox *cboESymbol() const { return findControl<QComboBox>(m_window, "cboESymbol"); }
    QGroupBox *grpChoices() const { return findControl<QGroupBox>(m_window, "grpChoices"); }
    // The answer boxes A to E, in grpChoices.
    std::array<TdxfCheckBox *, 5> chkChoices() const;
    QLabel *imgTick() const { return findControl<QLabel>(m_window, "imgTick"); }
    QLabel *imgCross() const { return findControl<QLabel>(m_window, "imgCross"); }
    QLabel *imgZembrel() const { return findControl<QLabel>(m_window, "imgZembrel"); }
    QLabel *lblAnswer() const { return findControl<QLabel>(m_window, "lblAnswer"); }
    QWidget *pnlBottom() const { return findControl<QWidget>(m_window, "pnlBottom"); }
    TdxfCheckBox *chkFlash() const { return findControl<TdxfCheckBox>(m_window, "chkFlash"); }
    QSlider *trkFlash() const { return findControl<QSlider>(m_window, "trkFlash"); }
    TdxfCheckBox *chkTricky() const { return findControl<TdxfCheckBox>(m_window, "chkTricky"); }
    QToolButton *btnResults() const { return findControl<QToolButton>(m_window, "btnResults"); }
    QToolButton *btnConfig() const { return findControl<QToolButton>(m_window, "btnConfig"); }
    QToolButton *btnHelp() const { return findControl<QToolButton>(m_window, "btnHelp"); }
    QToolButton *btnInfo() const { return findControl<QToolButton>(m_window, "btnInfo"); }
    QWidget *Panel1() const { return findControl<QWidget>(m_window, "Panel1"); }
    TdxfColorButton *btnNext() const { return findControl<TdxfColorButton>(m_window, "btnNext"); }
    StatusPanels *sBar() const { return findControl<StatusPanels>(m_window, "sBar"); }
    // A QTimer is no widget. It is found because the search walks every QObject child, not only
    // widgets.
    QTimer *tmrFlash() const { return findControl<QTimer>(m_window, "tmrFlash"); }

private:
    // Bound at construction, so the view is valid only while the window lives.
    const QWidget &m_window;
};

class ConfigControls
{
public:
    // Same scheme as MainWindowControls: a reference is kept and each accessor is a fresh lookup
    // by name.
    explicit ConfigControls(const QWidget &dialog)
        : m_dialog(dialog)
    { }

    // Several buttons share the TdxfColorButton type and are told apart only by name.
    TdxfColorButton *btnElements() const { return findControl<TdxfColorButton>(m_dialog, "btnElements"); }
    TdxfColorButton *btnSkins() const { return findControl<TdxfColorButton>(m_dialog, "btnSkins"); }
    QFrame *pnlElements() const { return findControl<QFrame>(m_dialog, "pnlElements"); }
    QWidget *pnlSBlock() const { return findControl<QWidget>(m_dialog, "pnlSBlock"); }
    QWidget *pnlDBlock() const { return findControl<QWidget>(m_dialog, "pnlDBlock"); }
    QWidget *pnlPBlock() const { return findControl<QWidget>(m_dialog, "pnlPBlock"); }
    QWidget *pnlFBlock() const { return findControl<QWidget>(m_dialog, "pnlFBlock"); }
    TdxfColorButton *btnGroups() const { return findControl<TdxfColorButton>(m_dialog, "btnGroups"); }
    TdxfColorButton *btnCancel() const { return findControl<TdxfColorButton>(m_dialog, "btnCancel"); }
    TdxfColorButton *btnOK() const { return findControl<TdxfColorButton>(m_dialog, "btnOK"); }
    StatusPanels *sBar() const { return findControl<StatusPanels>(m_dialog, "sBar"); }
    QFrame *pnlColors() const { return findControl<QFrame>(m_dialog, "pnlColors"); }
    QToolButton *btnFormColor() const { return findControl<QToolButton>(m_dialog, "btnFormColor"); }
    QToolButton *btnTextColor() const { return findControl<QToolButton>(m_dialog, "btnTextColor"); }
    QGroupBox *gpPreview() const { return findControl<QGroupBox>(m_dialog, "gpPreview"); }
    QLabel *lblSample() const { return findControl<QLabel>(m_dialog, "lblSample"); }
    TdxfColorButton *btnSample() const { return findControl<TdxfColorButton>(m_dialog, "btnSample"); }
    QScrollArea *scrBox() const { return findControl<QScrollArea>(m_dialog, "scrBox"); }
    QLabel *imgPreview() const { return findControl<QLabel>(m_dialog, "imgPreview"); }
    QLineEdit *txtWallpaper() const { return findControl<QLineEdit>(m_dialog, "txtWallpaper"); }
    QToolButton *btnWallpaper() const { return findControl<QToolButton>(m_dialog, "btnWallpaper"); }
    TdxfColorButton *btnApply() const { return findControl<TdxfColorButton>(m_dialog, "btnApply"); }
    // A dialog owned by this one is itself a window. collect checks its name before stopping, so
    // it is found, but nothing inside it is searched.
    QColorDialog *CD() const { return findControl<QColorDialog>(m_dialog, "CD"); }
    QFileDialog *OPD() const { return findControl<QFileDialog>(m_dialog, "OPD"); }
    TdxfColorButton *btnProgress() const { return findControl<TdxfColorButton>(m_dialog, "btnProgress"); }
    // If the control under this name is of another class than ProgressPage, the type check throws.
    ProgressPage *pnlProgress() const { return findControl<ProgressPage>(m_dialog, "pnlProgress"); }
    QLabel *lblProgressDirection() const { return findControl<QLabel>(m_dialog, "lblProgressDirection"); }
    TdxfCheckBox *chkWeakElements() const { return findControl<TdxfCheckBox>(m_dialog, "chkWeakElements"); }
    TdxfCheckBox *chkMixUps() const { return findControl<TdxfCheckBox>(m_dialog, "chkMixUps"); }
    TdxfCheckBox *chkOtherSpellings() const
    {
        return findControl<TdxfCheckBox>(m_dialog, "chkOtherSpellings");
    }
    QLabel *lblElementNames() const { return findControl<QLabel>(m_dialog, "lblElementNames"); }
    QComboBox *cboElementNames() const { return findControl<QComboBox>(m_dialog, "cboElementNames"); }

private:
    const QWidget &m_dialog;
};

class GroupsControls
{
public:
    // Same scheme again, for the four names asked of this dialog.
    explicit GroupsControls(const QWidget &dialog)
        : m_dialog(dialog)
    { }

    // chkBox is asked for as a QListWidget; a control of another class under that name throws.
    QListWidget *chkBox() const { return findControl<QListWidget>(m_dialog, "chkBox"); }
    QPushButton *btnAll() const { return findControl<QPushButton>(m_dialog, "btnAll"); }
    QPushButton *btnNone() const { return findControl<QPushButton>(m_dialog, "btnNone"); }
    QToolButton *btnSave() const { return findControl<QToolButton>(m_dialog, "btnSave"); }

private:
    const QWidget &m_dialog;
};

// The overload is chosen by the window's static type, so a test gets the view that matches the
// window it holds. Each passes the window on as a QWidget.
MainWindowControls controls(const TfrmMain &window);
ConfigControls controls(const TfrmConfig &dialog);
GroupsControls controls(const TfrmGroups &dialog);
