// The configuration and groups dialogs from the keyboard alone: every
// control reached by Tab, the grid walked with the arrow keys, the focus seen
// and its hint read, and nothing changed for the mouse.
#include "ConfigFixture.h"
#include "MasteryTile.h"
#include "ModalWatcher.h"
#include "StatusPanels.h"
#include "WindowControls.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <functional>

namespace {

// Adds helpers that send keys to whatever has the focus and read the focus back, as a learner
// without a mouse meets the dialog.
class ConfigKeyboard : public ConfigFixture
{
protected:
    void openConfig()
    {
        ConfigFixture::openConfig();
        // The dialog's own focus is checked: on the offscreen platform the
        // window shown last is not made active by itself.
        QApplication::setActiveWindow(&config());
    }

    // A key as the learner presses it: to the control that has the focus.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to the focused widget rather than to the dialog, so the control's own key
        // handling runs; with no focus the test stops here.
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key, modifiers);
    }

    // Presses Tab until `control` has the focus; false when Tab goes round
    // the window without reaching it.
    static bool tabTo(const QWidget *control)
    {
        // Twenty presses cover every page's stops (thirteen at most) with room to spare; the loop
        // ends as soon as the control is reached.
        for (int stops = 0; stops < 20 && QApplication::focusWidget() != control; ++stops)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget() == control;
    }

    // The status bar's three panels, as "92 | U | Uranium".
    std::string statusTexts() const
    {
        return QStringList({controls(config()).sBar()->text(0), controls(config()).sBar()->text(1),
                               controls(config()).sBar()->text(2)})
            .join(QStringLiteral(" | "))
            .toStdString();
    }

    // Null when the focus is on anything other than an element button.
    ElementButton *focusedElement() const
    {
        return qobject_cast<ElementButton *>(QApplication::focusWidget());
    }
};

// Name used in comparisons and failure messages: the accessible name, else a button's text, else
// the class name; a null widget gives "nothing".
std::string nameOf(const QWidget *widget)
{
    if (!widget)
        return "nothing";
    QString name = widget->accessibleName();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget); button && name.isEmpty())
        name = button->text();
    return (name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name).toStdString();
}

// Comparing names instead of pointers makes a wrong stop show up readably in the failure.
std::vector<std::string> namesOf(const std::vector<QWidget *> &widgets)
{
    std::vector<std::string> names;
    for (const QWidget *widget : widgets)
        names.push_back(nameOf(widget));
    return names;
}

TEST_F(ConfigKeyboard, TabWalksEachPageInOrderWithTheGridAsOneStop)
{
    openConfig();
    TfrmConfig &dialog = config();
    const ConfigControls on = controls(dialog);
    // The grid is a single stop, at hydrogen on first opening.
    const std::vector<QWidget *> elementsPage {on.btnElements(), on.btnSkins(), on.btnProgress(),
        dialog.elementButton(1), on.btnGroups(), on.btnCancel(), on.btnOK()};
    const std::vector<QWidget *> skinsPage {on.btnElements(), on.btnSkins(), on.btnProgress(),
        on.btnFormColor(), on.btnTextColor(), on.txtWallpaper(), on.btnWallpaper(), on.cboElementNames(),
        on.btnApply(), on.btnCancel(), on.btnOK()};
    // The progress map is a separate widget, so its first tile and its buttons are looked up
    // beneath it by name.
    const ProgressPage &map = *on.pnlProgress();
    const std::vector<QWidget *> progressPage {on.btnElements(), on.btnSkins(), on.btnProgress(), map.tile(1),
        findControl<QWidget>(map, "btnMissed"), findControl<QWidget>(map, "btnWeakest"),
        findControl<QWidget>(map, "btnNotPractised"), findControl<QWidget>(map, "btnMixUps"),
        on.chkWeakElements(), on.chkMixUps(), on.chkOtherSpellings(), on.btnCancel(), on.btnOK()};
    for (const auto &[page, stops] : {std::pair(on.btnElements(), elementsPage),
             std::pair(on.btnSkins(), skinsPage), std::pair(on.btnProgress(), progressPage)}) {
        click(page);
        // Focus is set by hand, so each walk starts from the same first stop whatever the page
        // click left.
        controls(dialog).btnElements()->setFocus();
        std::vector<QWidget *> reached {QApplication::focusWidget()};
        // stops.size() presses from the first stop should go round the page and land on it again,
        // so the expected list ends with the first stop repeated.
        for (std::size_t stop = 1; stop <= stops.size(); ++stop) {
            press(Qt::Key_Tab);
            reached.push_back(QApplication::focusWidget());
        }
        std::vector<QWidget *> round = stops;
        round.push_back(stops.front());
        EXPECT_EQ(namesOf(reached), namesOf(round)) << "Tab goes round the page " << nameOf(page);

        // One Shift+Tab from the first stop must reach the page's last stop, which is OK on all
        // three pages.
        press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(nameOf(QApplication::focusWidget()), nameOf(stops.back())) << "Shift+Tab goes back";
    }
}

// The walk of the learner who wants Uranium too: Tab to the grid, the arrow
// keys to Uranium, Space, Tab to OK, Enter.
TEST_F(ConfigKeyboard, LearnerChoosesUraniumWithTheKeysAlone)
{
    // The symbol list's size before, to check that OK adds exactly one entry.
    const int listed = controls(*main).cboESymbol()->count();
    openConfig();
    ASSERT_FALSE(pressed(92));
    controls(config()).btnElements()->setFocus();
    ASSERT_TRUE(tabTo(config().elementButton(1)));
    // Down the first column to francium, along the seventh period over the
    // gap of the f-block, and down into the actinides' row.
    for (const auto &[key, times] :
        {std::pair(Qt::Key_Down, 6), std::pair(Qt::Key_Right, 5), std::pair(Qt::Key_Down, 2)}) {
        for (int time = 0; time < times; ++time)
            press(key);
    }
    // The focus must still be on an element after the arrow keys; an arrow that left the grid
    // would make this null.
    ASSERT_NE(focusedElement(), nullptr);
    EXPECT_EQ(focusedElement()->tag(), 92);
    EXPECT_EQ(statusTexts(), "92 | U | Uranium") << "as when the mouse points at it";

    // Space on the focused element toggles it.
    press(Qt::Key_Space);
    EXPECT_TRUE(pressed(92));
    EXPECT_TRUE(config().configChanged()) << "the click handler ran";

    ASSERT_TRUE(tabTo(controls(config()).btnOK()));
    // Panels are joined with " | ", so " |  | " means the number and symbol panels are empty.
    EXPECT_EQ(statusTexts(), " |  | Apply Changes and Return");
    press(Qt::Key_Return);
    EXPECT_FALSE(config().isVisible());
    EXPECT_TRUE(state->elements[92].Selected);
    EXPECT_EQ(controls(*main).cboESymbol()->count(), listed + 1)
        << "the answer list has Uranium's symbol too";
}

TEST_F(ConfigKeyboard, TheGridKeepsItsStopWhereTheLearnerLeftIt)
{
    openConfig();
    controls(config()).btnElements()->setFocus();
    ASSERT_TRUE(tabTo(config().elementButton(1)));
    // From hydrogen, Right skips the empty cells of the first period and goes straight to helium.
    press(Qt::Key_Right);
    EXPECT_EQ(focusedElement()->tag(), 2) << "over the gap of the first period";
    press(Qt::Key_Right);
    EXPECT_EQ(focusedElement()->tag(), 2) << "the edge of the table keeps the focus in the grid";
    // Down from 2 gives 10, then Left gives 9.
    press(Qt::Key_Down);
    press(Qt::Key_Left);
    EXPECT_EQ(focusedElement()->tag(), 9);

    // Tab leaves the grid for the next stop, the groups button.
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), controls(config()).btnGroups());
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedElement(), config().elementButton(9)) << "back to the element last reached";
    // Only the element last reached keeps Tab focus, which keeps the grid a single stop.
    for (int number = 1; number <= ElementCount; ++number) {
        EXPECT_EQ(config().elementButton(number)->focusPolicy(), number == 9 ? Qt::TabFocus : Qt::NoFocus)
            << number;
    }
}

// The learner sees which control has the focus: its face differs plainly
// from the unfocused one, in a frame of dots inside its edge.
TEST_F(ConfigKeyboard, FocusedControlsAreVisiblyMarked)
{
    struct Row
    {
        const char *name;
        std::function<QWidget *(TfrmConfig &)> control;
        // Whether the control is on the colours page, which must be shown before Tab can reach the
        // control.
        bool skinsPage;
    };
    // The element is listed twice, released and pressed, because the mark must show on both faces.
    const Row rows[] = {
        {"element",
            [](TfrmConfig &dialog) {
                dialog.elementButton(1)->setChecked(false);
                return dialog.elementButton(1);
            },
            false},
        {"pressed element",
            [](TfrmConfig &dialog) {
                dialog.elementButton(1)->setChecked(true);
                return dialog.elementButton(1);
            },
            false},
        {"page button", [](TfrmConfig &dialog) { return controls(dialog).btnSkins(); }, false},
        {"Groups...", [](TfrmConfig &dialog) { return controls(dialog).btnGroups(); }, false},
        {"Cancel", [](TfrmConfig &dialog) { return controls(dialog).btnCancel(); }, false},
        {"OK", [](TfrmConfig &dialog) { return controls(dialog).btnOK(); }, false},
        {"Color", [](TfrmConfig &dialog) { return controls(dialog).btnFormColor(); }, true},
        {"Select Wallpaper", [](TfrmConfig &dialog) { return controls(dialog).btnWallpaper(); }, true},
        {"Apply", [](TfrmConfig &dialog) { return controls(dialog).btnApply(); }, true},
    };
    openConfig();
    for (const Row &row : rows) {
        click(row.skinsPage ? controls(config()).btnSkins() : controls(config()).btnElements());
        QWidget *control = row.control(config());
        controls(config()).btnElements()->setFocus();
        ASSERT_TRUE(tabTo(control)) << row.name;
        // The focused image is taken before Tab moves the focus on, and the plain one after.
        const QImage focused = control->grab().toImage();
        press(Qt::Key_Tab);
        ASSERT_FALSE(control->hasFocus());
        const QImage plain = control->grab().toImage();
        ASSERT_EQ(focused.size(), plain.size());

        // Counts every pixel that differs at all, and the largest difference summed over red,
        // green and blue, which ranges from 0 to 765.
        int changed = 0;
        int strongest = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                const QColor before = plain.pixelColor(x, y);
                const QColor after = focused.pixelColor(x, y);
                const int difference = std::abs(before.red() - after.red()) +
                    std::abs(before.green() - after.green()) + std::abs(before.blue() - after.blue());
                changed += difference > 0 ? 1 : 0;
                strongest = std::max(strongest, difference);
            }
        }
        // At least a dotted line along half the edge of the smallest control,
        // in a colour far from the face's (the toolkit's own buttons take the
        // desktop's focus colour).
        EXPECT_GE(changed, 16) << row.name;
        EXPECT_GE(strongest, 150) << row.name << ": the mark stands out from the face";
        // Back to the elements page, so the next row starts from the same page.
        click(controls(config()).btnElements());
    }
}

TEST_F(ConfigKeyboard, TheMouseUserSeesNeitherFocusMarksNorHints)
{
    openConfig();
    // Opening puts the focus on the first stop without any key press.
    ASSERT_EQ(QApplication::focusWidget(), controls(config()).btnElements())
        << "the first stop has the focus";
    const QImage opened = controls(config()).btnElements()->grab().toImage();
    EXPECT_EQ(statusTexts(), " |  | ");
    // Clicking iron must not move the focus away from the elements button.
    clickElement(26);
    EXPECT_EQ(QApplication::focusWidget(), controls(config()).btnElements())
        << "a click gives an element no focus";
    // With the focus gone the button draws its plain face; matching the first grab shows that grab
    // had no mark either, though the button held the focus.
    controls(config()).btnElements()->clearFocus();
    EXPECT_EQ(controls(config()).btnElements()->grab().toImage(), opened)
        << "no focus mark until a key moves the focus";
}

TEST_F(ConfigKeyboard, EnterPressesTheFocusedCommandButtonAndOkFromAnywhereElse)
{
    struct Row
    {
        const char *name;
        std::function<QWidget *(TfrmConfig &)> focused;
        QDialog::DialogCode result; // of the closed dialog; Rejected for one left open
        // Whether the dialog is still visible after Enter.
        bool stillOpen;
    };
    const Row rows[] = {
        {"grid", [](TfrmConfig &dialog) { return dialog.elementButton(1); }, QDialog::Accepted, false},
        {"page button", [](TfrmConfig &dialog) { return controls(dialog).btnSkins(); }, QDialog::Accepted,
            false},
        {"Cancel", [](TfrmConfig &dialog) { return controls(dialog).btnCancel(); }, QDialog::Rejected, false},
        {"OK", [](TfrmConfig &dialog) { return controls(dialog).btnOK(); }, QDialog::Accepted, false},
        {"Groups...", [](TfrmConfig &dialog) { return controls(dialog).btnGroups(); }, QDialog::Rejected,
            true},
    };
    // Each row opens the dialog anew; the result is set to Rejected first, so an Accepted left by
    // an earlier row cannot pass.
    for (const Row &row : rows) {
        openConfig();
        config().setResult(QDialog::Rejected);
        controls(config()).btnElements()->setFocus();
        ASSERT_TRUE(tabTo(row.focused(config()))) << row.name;
        // Enter on the grid or on a page button falls through to OK; on Cancel or Groups... it
        // presses that button.
        press(Qt::Key_Return);
        EXPECT_EQ(config().isVisible(), row.stillOpen) << row.name;
        EXPECT_EQ(config().result(), row.result) << row.name;
        EXPECT_EQ(groups().isVisible(), row.stillOpen) << row.name << ": Enter on Groups... opens the groups";
        // Hidden directly, so the next row's showing starts fresh.
        config().hide();
    }
}

TEST_F(ConfigKeyboard, SpaceCountsTowardsTheMinimumAsAClickDoes)
{
    openConfig();
    releaseAll();
    // Eight are clicked, so the first Space makes nine and the second makes ten.
    clickElements({1, 2, 3, 4, 5, 6, 7, 8});
    controls(config()).btnElements()->setFocus();
    ASSERT_TRUE(tabTo(config().elementButton(1)));
    // Right goes to 2, then Down twice reaches 10 and then 18.
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(focusedElement()->tag(), 18);
    press(Qt::Key_Space);
    {
        // The watcher is scoped to the refused OK, so its text is read before the next key.
        ModalWatcher watcher;
        press(Qt::Key_Return);
        EXPECT_EQ(watcher.lastText(), QStringLiteral("You must select at least 10 elements"));
    }
    EXPECT_TRUE(config().isVisible()) << "nine pressed";
    // The message box took activation, so the dialog is made active again and the focus is put
    // back on 18.
    QApplication::setActiveWindow(&config());
    config().elementButton(18)->setFocus();
    // Left from 18 gives 17.
    press(Qt::Key_Left);
    press(Qt::Key_Space);
    EXPECT_EQ(focusedElement()->tag(), 17);
    press(Qt::Key_Return);
    EXPECT_FALSE(config().isVisible()) << "ten pressed";
    EXPECT_EQ(selectedInTable(), std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 17, 18}));
}

TEST_F(ConfigKeyboard, GroupsDialogIsWalkedByTabAndUsedWithSpace)
{
    openConfig();
    releaseAll();
    openGroups();
    // The groups dialog is made active, so Tab and the other keys reach it.
    QApplication::setActiveWindow(&groups());
    controls(groups()).chkBox()->setFocus();
    std::vector<QWidget *> reached {QApplication::focusWidget()};
    // Four Tabs from the list should go round its four stops and back to the list.
    for (int stop = 0; stop < 4; ++stop) {
        press(Qt::Key_Tab);
        reached.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(namesOf(reached),
        namesOf({controls(groups()).chkBox(), controls(groups()).btnAll(), controls(groups()).btnNone(),
            controls(groups()).btnSave(), controls(groups()).chkBox()}));

    // Down moves the list to row 1 and Space ticks it, which presses that group's elements on the
    // grid.
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    EXPECT_EQ(controls(groups()).chkBox()->currentRow(), 1);
    EXPECT_EQ(pressedElements(), std::vector<int>({3, 11, 19, 37, 55, 87})) << "Alkali Metals ticked";
    ASSERT_TRUE(tabTo(controls(groups()).btnSave()));
    // Space on Save writes Custom.dat into the program folder, and its bytes are then compared.
    press(Qt::Key_Space);
    QFile custom(appDir() + QStringLiteral("Custom.dat"));
    ASSERT_TRUE(custom.open(QIODevice::ReadOnly));
    EXPECT_EQ(custom.readAll(), QByteArray("\x03\x0b\x13\x25\x37\x57"));
    press(Qt::Key_Escape);
    EXPECT_TRUE(pressedElements().empty()) << "Esc is None";
    // Esc does not close the groups dialog.
    EXPECT_TRUE(groups().isVisible());
}

} // namespace
