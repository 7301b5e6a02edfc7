#pragma once

#include "ElementGroups.h"

#include <QDialog>

class ProgramState;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;
class TfrmConfig;

// The groups dialog: selects whole families of elements at once on the
// configuration dialog's grid, and keeps the learner's own group. It is made
// once at start-up, as a child window of the configuration dialog, so that it
// takes input beside that modal dialog. It presses and releases the grid's
// buttons only; the element table is written by the configuration dialog's OK.
//
// Keyboard: Tab walks the list, All, None and Save; Space ticks or unticks
// the list's current row as a click in its box does; Esc is None.
class TfrmGroups : public QDialog
{
    Q_OBJECT

public:
    // Reads the learner's own group from "Custom.dat" beside the program; a
    // file that cannot be read is reported in the error box and leaves the
    // group empty.
    TfrmGroups(TfrmConfig &frmConfig, ProgramState &state);

    static constexpr int UserDefinedItem = PredefinedGroupCount;

    QListWidget *chkBox = nullptr;
    QPushButton *btnAll = nullptr;
    QPushButton *btnNone = nullptr;
    QToolButton *btnSave = nullptr;

    // Set by every tick and untick, All and None; never cleared.
    bool GroupsChanged = false;

    // The atomic numbers whose buttons are pressed on the grid.
    ElementSet GridSelection() const;
    // Presses exactly the buttons of `selection`, without clicking them.
    void SetGridSelection(const ElementSet &selection);
    // Ticks each group all of whose members are pressed on the grid.
    void RefreshGroupChecks();
    // Makes the pressed elements the learner's own group and writes it to
    // "Custom.dat"; throws FileError, with the group already replaced in
    // memory and its item left as it was, when the file cannot be written.
    void SaveUserGroup();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormCreate();
    void chkBoxClickCheck();
    void btnAllClick();
    void btnNoneClick();
    void btnSaveClick();
    void LoadUserGroup();
    // Ticks or unticks a row without it counting as the learner's tick.
    void setTicked(int item, bool ticked);
    bool isTicked(int item) const;
    ElementSet UserGroup() const;

    TfrmConfig &m_config;
    ProgramState &m_state;
};
