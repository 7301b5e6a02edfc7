#include "GroupsU.h"

#include "ControlNames.h"
#include "DesignFonts.h"
#include "ErrorBox.h"
#include "FixedDialog.h"
#include "GroupButtonPictures.h"
#include "HelpPages.h"
#include "PendingSelection.h"
#include "ProgramState.h"
#include "UserGroupFile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QToolButton>

namespace {

constexpr int RowHeight = 14;
// Wide enough for a window manager's title bar to show the whole title
// beside its buttons, and the longest group's name with room to spare.
constexpr int DialogWidth = 251;
constexpr int ListWidth = DialogWidth - 2;
constexpr int HalfButtonWidth = (ListWidth - 5) / 2;

// Ticks a row at a click anywhere on it, its name as well as its box, as
// the learner expects of a list of things to tick.
class WholeRowTicks : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override
    {
        const bool click = event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
            option.rect.contains(static_cast<QMouseEvent *>(event)->position().toPoint());
        if (!click || !(index.flags() & Qt::ItemIsUserCheckable))
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
};

QPushButton *makePictureButton(
    QWidget *parent, const QRect &geometry, const QString &caption, const QIcon &picture, const QString &hint)
{
    auto *button = new QPushButton(picture, caption, parent);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    button->setToolTip(hint);
    return button;
}

} // namespace

TfrmGroups::TfrmGroups(QWidget *parent, PendingSelection &selection, ProgramState &state)
    : QDialog(parent)
    , m_selection(selection)
    , m_state(state)
{
    setObjectName(QStringLiteral("frmGroups"));
    setWindowTitle(QStringLiteral("Groups and Periods"));
    makeFixedDialog(this, QSize(DialogWidth, 318));
    setFont(dialogFont());
    setHelpContext(this, HelpContext::Groups);
    // Hints show as tips here; this dialog has no status bar of its own.
    setProperty("ShowHint", true);
    QPalette face = palette();
    face.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    setPalette(face);

    chkBox = new QListWidget(this);
    chkBox->setGeometry(1, 1, ListWidth, 256);
    chkBox->setItemDelegate(new WholeRowTicks(chkBox));
    chkBox->setSelectionMode(QAbstractItemView::NoSelection);
    chkBox->setUniformItemSizes(true);
    chkBox->setAccessibleName(QStringLiteral("Groups"));
    const QPalette desktop = QApplication::palette();
    const auto addRow = [&](const QString &text) {
        auto *item = new QListWidgetItem(text, chkBox);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setSizeHint(QSize(0, RowHeight));
        // Alternate rows in the tip colours, to guide the eye along a row.
        if (chkBox->row(item) % 2 == 1) {
            item->setBackground(desktop.toolTipBase());
            item->setForeground(desktop.toolTipText());
        }
    };
    for (const PredefinedGroup &group : PredefinedGroups())
        addRow(QString::fromLatin1(group.text.data(), static_cast<qsizetype>(group.text.size())));
    addRow(QStringLiteral("User Defined"));
    connect(chkBox, &QListWidget::itemChanged, this, &TfrmGroups::chkBoxClickCheck);

    btnAll = makePictureButton(this, {1, 261, HalfButtonWidth, 25}, QStringLiteral("&All"), allPicture(),
        QStringLiteral("Select all Elements"));
    connect(btnAll, &QPushButton::clicked, this, &TfrmGroups::btnAllClick);
    btnNone = makePictureButton(this, {DialogWidth - 1 - HalfButtonWidth, 261, HalfButtonWidth, 25},
        QStringLiteral("&None"), nonePicture(), QStringLiteral("Deselect all Elements"));
    connect(btnNone, &QPushButton::clicked, this, &TfrmGroups::btnNoneClick);

    btnSave = new QToolButton(this);
    btnSave->setGeometry(1, 290, ListWidth, 25);
    btnSave->setText(QStringLiteral("Save User Defined Group"));
    btnSave->setToolTip(QStringLiteral("Save the selected elements as a User Defined Group"));
    // A stop of the Tab key, after None; a click gives it no focus.
    btnSave->setFocusPolicy(Qt::TabFocus);
    connect(btnSave, &QToolButton::clicked, this, reportingErrors(this, &TfrmGroups::btnSaveClick));

    nameControls({{chkBox, "chkBox"}, {btnAll, "btnAll"}, {btnNone, "btnNone"}, {btnSave, "btnSave"}});
    QWidget::setTabOrder(chkBox, btnAll);
    QWidget::setTabOrder(btnAll, btnNone);
    QWidget::setTabOrder(btnNone, btnSave);
    move(189, 104);
    // The ticks stay as the learner left them; a change from elsewhere (the
    // grid) ticks the groups it completes.
    connect(&m_selection, &PendingSelection::changed, this, [this] {
        if (isVisible() && !m_changingSelection)
            RefreshGroupChecks();
    });
    FormCreate();
}

void TfrmGroups::FormCreate()
{
    GroupsChanged = false;
    // Made while the program starts, outside any event: its error goes to the
    // error box here, and the program starts with an empty group.
    reportingErrors([this] { LoadUserGroup(); });
}

void TfrmGroups::LoadUserGroup()
{
    // Emptied first, so a file that cannot be read leaves no group behind.
    m_state.userGroup.clear();
    m_state.userGroup = readUserGroupFile(m_state.learnerFile(QString::fromLatin1(UserGroupFileName)));
}

ElementSet TfrmGroups::UserGroup() const
{
    return elementSet(m_state.userGroup);
}

ElementSet TfrmGroups::GridSelection() const
{
    return m_selection.members();
}

void TfrmGroups::SetGridSelection(const ElementSet &selection)
{
    m_changingSelection = true;
    m_selection.setMembers(selection);
    m_changingSelection = false;
}

void TfrmGroups::RefreshGroupChecks()
{
    const ElementSet grid = GridSelection();
    for (int item = 0; item < PredefinedGroupCount; ++item)
        setTicked(item, isSubset(PredefinedGroups()[std::size_t(item)].members, grid));
    // An empty own group is in every selection, but it is no group the
    // learner has chosen: it shows unticked.
    const ElementSet own = UserGroup();
    setTicked(UserDefinedItem, own.any() && isSubset(own, grid));
}

void TfrmGroups::setTicked(int item, bool ticked)
{
    const QSignalBlocker notTheLearner(chkBox);
    chkBox->item(item)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

bool TfrmGroups::isTicked(int item) const
{
    return chkBox->item(item)->checkState() == Qt::Checked;
}

void TfrmGroups::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        RefreshGroupChecks();
}

void TfrmGroups::keyPressEvent(QKeyEvent *event)
{
    // Esc is the None button's key, and does not close the dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        btnNone->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmGroups::chkBoxClickCheck()
{
    ElementSet selection;
    for (int item = 0; item < PredefinedGroupCount; ++item) {
        if (isTicked(item))
            selection |= PredefinedGroups()[std::size_t(item)].members;
    }
    if (isTicked(UserDefinedItem))
        selection |= UserGroup();
    SetGridSelection(selection);
    GroupsChanged = true;
}

void TfrmGroups::btnAllClick()
{
    SetGridSelection(elementRange(1, ElementCount));
    RefreshGroupChecks();
    GroupsChanged = true;
}

void TfrmGroups::btnNoneClick()
{
    SetGridSelection({});
    RefreshGroupChecks();
    GroupsChanged = true;
}

void TfrmGroups::btnSaveClick()
{
    SaveUserGroup();
}

void TfrmGroups::SaveUserGroup()
{
    m_state.userGroup = atomicNumbers(GridSelection());
    writeUserGroupFile(m_state.learnerFileToWrite(QString::fromLatin1(UserGroupFileName)), m_state.userGroup);
    setTicked(UserDefinedItem, UserGroup().any());
}
