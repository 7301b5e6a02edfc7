/*
 * Tests the groups dialog (TfrmGroups) opened beside the configuration grid, built on
 * ConfigFixture's helpers for opening dialogs, clicking grid elements and reading which elements
 * are pressed. Ticking a group's row presses exactly the elements of all ticked groups, while the
 * ticks are worked out again from the pressed elements only on grid clicks, All, None and showing.
 * The last row is the learner's own group, read from Custom.dat when the dialogs are first made
 * and written back by Save. The fixture's shared state persists across restart(), so a test can
 * save and then read the file back.
 */
#include "ConfigFixture.h"
#include "DocumentCatcher.h"
#include "FileError.h"
#include "HelpPages.h"
#include "ModalWatcher.h"
#include "WindowControls.h"
#include "dxfColorButton.h"

#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

// Row indices in the groups list, which has 18 rows numbered 0 to 17.
enum Item {
    First20 = 0,
    AlkaliMetals = 1,
    Halogens = 10,
    InertGases = 11,
    Transuranium = 14,
    Transactinides = 15,
    Synthetic = 16,
    UserDefined = 17,
};

class GroupsDialog : public ConfigFixture
{
protected:
    // The configuration dialog with nothing pressed, and the groups dialog
    // beside it.
    void openBoth()
    {
        openConfig();
        releaseAll();
        openGroups();
    }

    // Ticks or unticks an item as the learner does: Space on the current row.
    void toggle(int item) const
    {
        // Space toggles the check state of the current row, so the row is made current first.
        controls(groups()).chkBox()->setCurrentRow(item);
        QTest::keyClick(controls(groups()).chkBox(), Qt::Key_Space);
    }

    bool ticked(int item) const
    {
        return controls(groups()).chkBox()->item(item)->checkState() == Qt::Checked;
    }

    std::vector<int> tickedItems() const
    {
        std::vector<int> items;
        // UserDefined is the last row, so this loop covers all 18 rows.
        for (int item = 0; item <= UserDefined; ++item) {
            if (ticked(item))
                items.push_back(item);
        }
        return items;
    }

    QByteArray customFile() const
    {
        QFile file(appDir() + QStringLiteral("Custom.dat"));
        // A missing file gives the marker "(none)", so a check for an empty file cannot pass when
        // no file was written.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
};

// Takes a by value so the caller's vector is left alone. The result is sorted but keeps
// duplicates, so callers pass lists that do not overlap.
std::vector<int> join(std::vector<int> a, const std::vector<int> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    return a;
}

TEST_F(GroupsDialog, OpensBesideTheGridWithItsListAndButtons)
{
    openBoth();
    TfrmGroups &dialog = groups();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Groups and Periods"));
    // Wider than the window of its design, for the title to show whole.
    EXPECT_EQ(dialog.size(), QSize(251, 318));
    EXPECT_EQ(controls(dialog).chkBox()->geometry(), QRect(1, 1, 249, 256));
    EXPECT_EQ(controls(dialog).btnAll()->geometry(), QRect(1, 261, 122, 25));
    EXPECT_EQ(controls(dialog).btnNone()->geometry(), QRect(128, 261, 122, 25));
    EXPECT_EQ(controls(dialog).btnSave()->geometry(), QRect(1, 290, 249, 25));
    ASSERT_EQ(controls(dialog).chkBox()->count(), 18);
    EXPECT_EQ(controls(dialog).chkBox()->item(0)->text(), QStringLiteral("First 20 Elements"));
    EXPECT_EQ(controls(dialog).chkBox()->item(17)->text(), QStringLiteral("User Defined"));
    // Every row shows without scrolling.
    EXPECT_LE(controls(dialog).chkBox()->visualItemRect(controls(dialog).chkBox()->item(17)).bottom(),
        controls(dialog).chkBox()->viewport()->height());
    // With 14-pixel rows, the 18 rows need 252 pixels, which fits in the list's 256.
    EXPECT_EQ(controls(dialog).chkBox()->visualItemRect(controls(dialog).chkBox()->item(1)).height(), 14);
    EXPECT_EQ(dialog.parentWidget(), &config());
    EXPECT_EQ(controls(dialog).btnAll()->toolTip(), QStringLiteral("Select all Elements"));
}

TEST_F(GroupsDialog, TickingAGroupPressesExactlyTheTickedGroups)
{
    openConfig();
    releaseAll();
    // Thirty elements that make up no whole group.
    for (const int number : join(join(numbers(21, 29), numbers(39, 47)), numbers(57, 68)))
        clickElement(number);
    // Stored and shown again, so that nothing has changed yet.
    click(controls(config()).btnOK());
    // Reopening reloads the stored selection, so configChanged starts false and only the groups
    // dialog can change it.
    openConfig();
    openGroups();
    ASSERT_FALSE(config().configChanged());
    toggle(Halogens);
    // The thirty earlier elements are released: ticking presses the ticked groups' elements and
    // nothing else.
    EXPECT_EQ(pressedElements(), std::vector<int>({9, 17, 35, 53, 85, 117}));
    EXPECT_TRUE(groups().groupsChanged());
    EXPECT_FALSE(config().configChanged()) << "the grid's click handling is not involved";

    toggle(Halogens);
    toggle(AlkaliMetals);
    toggle(Synthetic);
    const std::vector<int> alkali {3, 11, 19, 37, 55, 87};
    EXPECT_EQ(pressedElements(), join(join(alkali, {43, 61, 85}), numbers(93, 118)));
    toggle(Synthetic);
    EXPECT_EQ(pressedElements(), alkali) << "87 stays: another ticked group holds it";
}

TEST_F(GroupsDialog, TicksAreRederivedOnlyByGridClicksAllNoneAndShowing)
{
    openBoth();
    // Ticking Transuranium presses the Transactinides too, yet that row stays unticked until a
    // grid click makes the ticks be worked out again.
    toggle(Transuranium);
    EXPECT_FALSE(ticked(Transactinides));
    clickElement(1);
    EXPECT_TRUE(ticked(Transactinides));

    controls(groups()).btnNone()->click();
    EXPECT_EQ(tickedItems(), std::vector<int>()) << "an empty own group is no group chosen";
    EXPECT_TRUE(pressedElements().empty());
    controls(groups()).btnAll()->click();
    // All ticks 17 rows; User Defined stays unticked because the own group is empty.
    EXPECT_EQ(tickedItems().size(), 17u);
    EXPECT_EQ(pressedElements(), numbers(1, 118));

    groups().hide();
    // While the dialog is hidden, 1 and 2 are released; reopening works out the ticks again and
    // drops the two groups holding them.
    clickElements({1, 2});
    openGroups();
    EXPECT_FALSE(ticked(First20));
    EXPECT_FALSE(ticked(InertGases));
    EXPECT_EQ(tickedItems().size(), 15u);
}

TEST_F(GroupsDialog, EscapeReleasesEveryElementAndKeepsTheDialogOpen)
{
    openConfig();
    openGroups();
    ASSERT_FALSE(pressedElements().empty());
    // Escape releases every element here and does not close the dialog.
    QTest::keyClick(controls(groups()).chkBox(), Qt::Key_Escape);
    EXPECT_TRUE(pressedElements().empty());
    EXPECT_TRUE(groups().isVisible());
    EXPECT_TRUE(groups().groupsChanged());
}

// On a first start there is no own group: "User Defined" shows unticked,
// whatever is pressed, and ticking it adds nothing.
TEST_F(GroupsDialog, WithoutAnOwnGroupUserDefinedIsUntickedAndAddsNothing)
{
    openConfig();
    openGroups();
    EXPECT_FALSE(ticked(UserDefined)) << "with the default elements pressed";
    controls(groups()).btnNone()->click();
    EXPECT_FALSE(ticked(UserDefined)) << "with nothing pressed";
    toggle(UserDefined);
    EXPECT_TRUE(ticked(UserDefined));
    EXPECT_TRUE(pressedElements().empty());
    toggle(UserDefined);
    EXPECT_TRUE(pressedElements().empty());
    click(controls(groups()).btnSave());
    // Saving with nothing pressed stores an empty group, which still counts as no own group.
    EXPECT_FALSE(ticked(UserDefined)) << "an empty group saved is still none";
}

// A click on a group's name ticks it as a click in its box does, once.
TEST_F(GroupsDialog, AClickOnTheNameOrTheBoxTicksTheGroup)
{
    openBoth();
    QListWidget *list = controls(groups()).chkBox();
    const QRect row = list->visualItemRect(list->item(Halogens));
    for (const QPoint at :
        {QPoint(row.center().x(), row.center().y()), QPoint(row.left() + 7, row.center().y())}) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        EXPECT_TRUE(ticked(Halogens)) << "at " << at.x();
        EXPECT_EQ(pressedElements(), std::vector<int>({9, 17, 35, 53, 85, 117}));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        EXPECT_FALSE(ticked(Halogens)) << "at " << at.x();
        EXPECT_TRUE(pressedElements().empty());
    }
}

TEST_F(GroupsDialog, SaveWritesThePressedElementsAndTheyComeBackAfterARestart)
{
    // An older one-byte file is written first, so Save must replace it and not add to it.
    writeBeside(QStringLiteral("Custom.dat"), QByteArray("\x05", 1));
    restart();
    openBoth();
    for (const int number : {118, 1, 2, 3, 50, 60, 70, 80, 90, 100, 110, 26})
        clickElement(number);
    EXPECT_FALSE(ticked(UserDefined));
    click(controls(groups()).btnSave());
    // After Save, the pressed elements equal the new own group, so its row is ticked.
    EXPECT_TRUE(ticked(UserDefined));
    EXPECT_EQ(customFile(), QByteArray("\x01\x02\x03\x1a\x32\x3c\x46\x50\x5a\x64\x6e\x76"));

    restart();
    openBoth();
    toggle(UserDefined);
    // Read back after a restart, the group comes out as the twelve clicked numbers in ascending
    // order.
    EXPECT_EQ(pressedElements(), std::vector<int>({1, 2, 3, 26, 50, 60, 70, 80, 90, 100, 110, 118}));
}

TEST_F(GroupsDialog, SaveWithNothingPressedWritesAnEmptyFile)
{
    writeBeside(QStringLiteral("Custom.dat"), QByteArray("\x05\x06", 2));
    restart();
    openBoth();
    click(controls(groups()).btnSave());
    EXPECT_EQ(customFile(), QByteArray());
    restart();
    EXPECT_TRUE(state->userGroup.empty());
}

struct CustomFile
{
    const char *name;
    QByteArray bytes;
    std::vector<int> group;
};

// Gives gtest the case name to print instead of the raw bytes.
void PrintTo(const CustomFile &file, std::ostream *out)
{
    *out << file.name;
}

class ReadingCustomFile : public GroupsDialog, public testing::WithParamInterface<CustomFile>
{
};

TEST_P(ReadingCustomFile, GivesTheOwnGroupThatTickingPresses)
{
    writeBeside(QStringLiteral("Custom.dat"), GetParam().bytes);
    restart();
    groups(); // the dialogs are made, and the file read, when first asked for
    EXPECT_EQ(state->userGroup, GetParam().group);
    openBoth();
    toggle(UserDefined);
    EXPECT_EQ(pressedElements(), GetParam().group);
}

// The expected groups are sorted with repeats removed, and bytes that name no element are dropped.
// Four megabytes of one byte give a single element, and an empty file gives an empty group.
INSTANTIATE_TEST_SUITE_P(Cases, ReadingCustomFile,
    testing::Values(CustomFile {"RepeatsAndAnyOrder", QByteArray("\x06\x06\x01", 3), {1, 6}},
        CustomFile {"BytesThatAreNoElement", QByteArray("\x00\x77\xff\x06\x01", 5), {1, 6}},
        CustomFile {"Huge", QByteArray(4 * 1024 * 1024, '\x07'), {7}},
        CustomFile {"Empty", QByteArray(), {}}),
    [](const testing::TestParamInfo<CustomFile> &info) { return std::string(info.param.name); });

TEST_F(GroupsDialog, UnreadableCustomFileIsReportedWhenTheDialogsAreMadeAndTheGroupIsEmpty)
{
    // A folder at the file's path makes reading Custom.dat fail.
    QDir().mkpath(appDir() + QStringLiteral("Custom.dat"));
    stop();
    // The watcher is made before start(), so any box opened at start-up would be counted.
    ModalWatcher watcher;
    start();
    EXPECT_EQ(watcher.seen(), 0) << "nothing is read before the configuration is asked for";
    groups();
    EXPECT_EQ(watcher.seen(), 1);
    EXPECT_TRUE(watcher.lastText().contains(QStringLiteral("Custom.dat")))
        << watcher.lastText().toStdString();
    EXPECT_TRUE(state->userGroup.empty());

    // Save cannot replace it either: its error ends the click, before the
    // group's item is ticked.
    openBoth();
    EXPECT_FALSE(ticked(UserDefined));
    // Calling SaveUserGroup directly shows the FileError that a click would report.
    EXPECT_THROW(groups().SaveUserGroup(), FileError);
    EXPECT_FALSE(ticked(UserDefined));
}

TEST_F(GroupsDialog, NothingReachesTheTableWhenTheConfigurationIsCancelled)
{
    const std::vector<int> stored = selectedInTable();
    openBoth();
    controls(groups()).btnAll()->click();
    click(controls(config()).btnCancel());
    EXPECT_EQ(selectedInTable(), stored);
    EXPECT_FALSE(groups().isVisible());

    // Once the groups were used, every later OK writes back.
    openConfig();
    // Flipping the stored flag makes the table differ from the grid, so the check below shows that
    // OK wrote the grid back.
    state->elements[1].Selected = !state->elements[1].Selected;
    const std::vector<int> grid = pressedElements();
    click(controls(config()).btnOK());
    EXPECT_EQ(selectedInTable(), grid);
}

TEST_F(GroupsDialog, HelpKeyOpensTheGroupsPage)
{
    // Earlier opens are cleared so the count below sees only the F1 press.
    documents.opened.clear();
    openBoth();
    QTest::keyClick(controls(groups()).chkBox(), Qt::Key_F1);
    ASSERT_EQ(documents.opened.size(), 1);
    EXPECT_EQ(documents.opened.first(), appDir() + QStringLiteral("help/groups.htm"));
}

} // namespace
