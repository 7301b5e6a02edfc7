#pragma once

#include "ElementGroups.h"

#include <QDialog>

class ProgramState;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;
class PendingSelection;

// The groups dialog: selects whole families of elements at once in the
// configuration dialog's pending selection, which that dialog's grid shows,
// and keeps the learner's own group. It is made once, as a child window of
// the configuration dialog, so that it takes input beside that modal dialog.
// The element table is written by the configuration dialog's OK only.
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
    // A child window of `parent`, changing `selection`.
    TfrmGroups(QWidget *parent, PendingSelection &selection, ProgramState &state);

    static constexpr int UserDefinedItem = PredefinedGroupCount;

    // Whether the learner ticked or unticked a group, or pressed All or
    // None, since the dialog was made.
    bool groupsChanged() const { return GroupsChanged; }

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
    // The controls, each named (objectName) as here.
    QListWidget *chkBox = nullptr;
    QPushButton *btnAll = nullptr;
    QPushButton *btnNone = nullptr;
    QToolButton *btnSave = nullptr;

    // Set by every tick and untick, All and None; never cleared.
    bool GroupsChanged = false;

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

    PendingSelection &m_selection;
    bool m_changingSelection = false;
    ProgramState &m_state;
};
