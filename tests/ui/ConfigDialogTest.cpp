/*
 * Drives the configuration dialog through the shared fixture with mouse clicks, key presses and a
 * watcher for modal message boxes. It checks the dialog's layout, element grid, status bar, help
 * pages and wallpaper, and what OK and Cancel do to the element table kept in the program state.
 * Each test starts from a freshly started program. The grid's pressed buttons are compared with
 * the table's Selected flags as read by selectedInTable(). Tests that press OK or Cancel record
 * any message box raised during the click before checking whether the dialog stayed open.
 */
#include "ConfigFixture.h"
#include "DocumentCatcher.h"
#include "HelpPages.h"
#include "ModalWatcher.h"
#include "StatusPanels.h"
#include "WindowControls.h"
#include "dxfColorButton.h"

#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// What OK or Cancel left behind.
struct Closing
{
    // Whether the dialog was still visible once the click returned; true in these tests means OK
    // refused to close it.
    bool stillOpen;
    // Text of the last message box the watcher saw during the click; empty when none appeared.
    QString message;
};

// Adds press(), so one call gives both outcomes of OK or Cancel: whether the dialog closed and
// what it said.
class ConfigDialog : public ConfigFixture
{
protected:
    // The watcher exists before the click, so a message box opened while the click is handled is
    // recorded. Visibility is read after the click returns, so a refused OK reads as still open.
    Closing press(TdxfColorButton *button)
    {
        ModalWatcher watcher;
        click(button);
        return {config().isVisible(), watcher.lastText()};
    }
};

TEST_F(ConfigDialog, OpensWithTheLayoutOfItsDesign)
{
    openConfig();
    TfrmConfig &dialog = config();
    // Sizes and positions are fixed pixel values, so any change to the dialog's form fails here.
    EXPECT_EQ(dialog.size(), QSize(460, 335));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Configure"));
    EXPECT_EQ(controls(dialog).btnElements()->geometry(), QRect(24, 18, 75, 25));
    EXPECT_EQ(controls(dialog).btnSkins()->geometry(), QRect(112, 18, 75, 25));
    EXPECT_EQ(controls(dialog).pnlElements()->geometry(), QRect(21, 51, 417, 217));
    EXPECT_EQ(controls(dialog).pnlColors()->geometry(), QRect(21, 70, 417, 179));
    EXPECT_EQ(controls(dialog).btnCancel()->geometry(), QRect(272, 282, 75, 25));
    EXPECT_EQ(controls(dialog).btnOK()->geometry(), QRect(352, 282, 75, 25));
    EXPECT_EQ(controls(dialog).sBar()->geometry(), QRect(0, 316, 460, 19));
    // Three panels: two narrow ones for number and symbol and a wide one for the name, as the
    // status-bar test reads them.
    EXPECT_EQ(controls(dialog).sBar()->panelWidth(0), 30);
    EXPECT_EQ(controls(dialog).sBar()->panelWidth(1), 30);
    EXPECT_EQ(controls(dialog).sBar()->panelWidth(2), 400);
    EXPECT_EQ(controls(dialog).btnGroups()->geometry(), QRect(78, 11, 75, 25));
    // The groups button is a child of the d-block panel, so its geometry is relative to that
    // panel, not to the dialog.
    EXPECT_EQ(controls(dialog).btnGroups()->parentWidget(), controls(dialog).pnlDBlock());

    // The elements page is the one shown first: its page button is held down and the colours panel
    // is hidden.
    EXPECT_TRUE(controls(dialog).btnElements()->isDown());
    EXPECT_FALSE(controls(dialog).btnSkins()->isDown());
    EXPECT_TRUE(controls(dialog).pnlElements()->isVisible());
    EXPECT_FALSE(controls(dialog).pnlColors()->isVisible());
    EXPECT_EQ(helpContextOf(&dialog), 20);
    EXPECT_FALSE(main->isVisible()) << "the main window hides while the dialog shows";

    // The upper blocks make one grid: group g of period p at 2 + 23 (g - 1),
    // 2 + 22 (p - 1) on the page.
    struct Spot
    {
        int number, group, period;
    };
    // Worked case: iron (26) is group 8, period 4, so it must sit at 2 + 23·7 = 163, 2 + 22·3 =
    // 68.
    for (const Spot spot : {Spot {1, 1, 1}, Spot {2, 18, 1}, Spot {26, 8, 4}, Spot {72, 4, 6},
             Spot {88, 2, 7}, Spot {112, 12, 7}, Spot {118, 18, 7}}) {
        const ElementButton *button = dialog.elementButton(spot.number);
        EXPECT_EQ(button->mapTo(controls(dialog).pnlElements(), QPoint(0, 0)),
            QPoint(2 + 23 * (spot.group - 1), 2 + 22 * (spot.period - 1)))
            << spot.number;
    }
    EXPECT_EQ(dialog.elementButton(1)->objectName(), QStringLiteral("btnH"));
    // Elements 57 and 103 lie outside the group-and-period grid: their y of 171 and 193 is below
    // the seventh period's row at 2 + 22·6 = 134.
    EXPECT_EQ(dialog.elementButton(57)->mapTo(controls(dialog).pnlElements(), QPoint(0, 0)),
        QPoint(57 + 15, 170 + 1));
    EXPECT_EQ(dialog.elementButton(103)->mapTo(controls(dialog).pnlElements(), QPoint(0, 0)),
        QPoint(57 + 336, 170 + 23));
}

TEST_F(ConfigDialog, ElementButtonsShowSymbolsAndTellAScreenReaderTheirElement)
{
    // Hydrogen is selected and helium is not, so the accessible checked state is tested both ways.
    state->elements[1].Selected = true;
    state->elements[2].Selected = false;
    openConfig();
    // Atomic numbers run from 1 to ElementCount inclusive, and the table is indexed by atomic
    // number.
    for (int number = 1; number <= ElementCount; ++number) {
        const ElementButton *button = config().elementButton(number);
        // A wrong tag ends the test, since every later check would compare against a different
        // element's table row.
        ASSERT_EQ(button->tag(), number);
        EXPECT_EQ(button->size(), QSize(22, 22));
        EXPECT_EQ(button->text(), QString::fromLatin1(state->elements[number].Symbol.str()));
        EXPECT_EQ(button->statusTip(), QString::fromLatin1(state->elements[number].Name.str()));
        // The name travels in the status tip and never as a tooltip.
        EXPECT_TRUE(button->toolTip().isEmpty());
        // A click gives no focus; the grid is one stop of the Tab key, at
        // hydrogen when the dialog first opens.
        EXPECT_EQ(button->focusPolicy(), number == 1 ? Qt::TabFocus : Qt::NoFocus) << number;
    }
    // The accessible interface must give the full element name and carry the symbol in its
    // description, so a screen reader announces both.
    QAccessibleInterface *hydrogen = QAccessible::queryAccessibleInterface(config().elementButton(1));
    ASSERT_NE(hydrogen, nullptr);
    EXPECT_EQ(hydrogen->text(QAccessible::Name), QStringLiteral("Hydrogen"));
    EXPECT_TRUE(hydrogen->text(QAccessible::Description).contains(QStringLiteral("Symbol H")));
    // The checked state reported to assistive tools follows the Selected flags set before opening.
    EXPECT_TRUE(hydrogen->state().checkable);
    EXPECT_TRUE(hydrogen->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(config().elementButton(2))->state().checked);
}

TEST_F(ConfigDialog, ButtonsShowCorrectedNamesAndSymbolsInTheTablesSingleByteText)
{
    // Overrides hydrogen's name and symbol from a file beside the program; the name is single-byte
    // text with an accented letter.
    writeBeside(QStringLiteral("correct.dat"), QByteArray("[1]\r\nName=Hydrog\xe8ne\r\nSymbol=Hy\r\n"));
    // A new program state is built from the folder that now holds the file, together with a new
    // main window and new dialogs.
    restart();
    EXPECT_EQ(config().elementButton(1)->text(), QStringLiteral("Hy"));
    // The accented letter must come through as one character, so the file's text is not read as
    // UTF-8.
    EXPECT_EQ(config().elementButton(1)->statusTip(), QStringLiteral("Hydrog\u00e8ne"));
}

TEST_F(ConfigDialog, PressedAndReleasedButtonsLookPlainlyDifferent)
{
    // Iron's button is grabbed released and then pressed, without the dialog being opened.
    const QImage up = config().elementButton(26)->grab().toImage();
    config().elementButton(26)->setChecked(true);
    const QImage down = config().elementButton(26)->grab().toImage();
    // The face between the bevel and the caption.
    const QColor upFace = up.pixelColor(3, 3);
    const QColor downFace = down.pixelColor(3, 3);
    // A lightness gap over 40 on the 0 to 255 scale keeps the two states apart at a glance.
    EXPECT_GT(std::abs(upFace.lightness() - downFace.lightness()), 40)
        << upFace.name().toStdString() << " " << downFace.name().toStdString();
    // Light bevel at the top left when up, dark when down.
    EXPECT_GT(up.pixelColor(0, 0).lightness(), down.pixelColor(0, 0).lightness());
}

TEST_F(ConfigDialog, ShowingLoadsTheGridFromTheTableAndClicksToggleOneButtonEach)
{
    // Read before showing, because the show handler loads the grid from the table.
    const std::vector<int> stored = selectedInTable();
    openConfig();
    EXPECT_EQ(pressedElements(), stored);
    // Loading the grid on show does not count as a change.
    EXPECT_FALSE(config().configChanged());

    const bool ironWas = pressed(26);
    clickElement(26);
    EXPECT_NE(pressed(26), ironWas);
    EXPECT_TRUE(config().configChanged());
    // A second click restores iron, so the grid must match the table exactly once more.
    clickElement(26);
    EXPECT_EQ(pressedElements(), stored) << "buttons never influence each other";
    EXPECT_EQ(selectedInTable(), stored) << "the table is written only by OK";
}

TEST_F(ConfigDialog, OkRefusesFewerThanTenWithAMessageAndTakesExactlyTen)
{
    openConfig();
    // Starts from nothing pressed, so the count is exactly what the clicks give.
    releaseAll();
    clickElements({1, 2, 3, 4, 5, 6, 7, 8, 9});
    const std::vector<int> before = selectedInTable();

    // With nine pressed, OK shows the minimum message and leaves both the dialog and the table as
    // they were.
    const Closing nine = press(controls(config()).btnOK());
    EXPECT_TRUE(nine.stillOpen);
    EXPECT_EQ(nine.message, QStringLiteral("You must select at least 10 elements"));
    EXPECT_EQ(selectedInTable(), before);
    EXPECT_EQ(pressedElements(), numbers(1, 9)) << "the grid stays as it was";

    // Ten is the smallest count OK accepts.
    clickElement(10);
    const Closing ten = press(controls(config()).btnOK());
    EXPECT_FALSE(ten.stillOpen);
    EXPECT_TRUE(ten.message.isEmpty());
    EXPECT_EQ(selectedInTable(), numbers(1, 10));
    // OK rebuilds the main window's symbol and name lists from the ten selected elements.
    EXPECT_EQ(controls(*main).cboESymbol()->count(), 10) << "the answer lists follow the new selection";
    EXPECT_EQ(controls(*main).cboEName()->count(), 10);
}

TEST_F(ConfigDialog, CancelLeavesTheTableEvenWithNothingPressed)
{
    const std::vector<int> stored = selectedInTable();
    openConfig();
    // Zero pressed would fail OK's minimum; Cancel must close anyway, without that check.
    releaseAll();
    const Closing cancelled = press(controls(config()).btnCancel());
    EXPECT_FALSE(cancelled.stillOpen);
    EXPECT_TRUE(cancelled.message.isEmpty());
    EXPECT_EQ(selectedInTable(), stored);

    // Showing again reloads the grid from the table, so the released buttons do not carry over.
    openConfig();
    EXPECT_EQ(pressedElements(), stored) << "the next showing presses the stored selection again";
}

TEST_F(ConfigDialog, OkWithoutAnyChangeWritesNothingBackAndAppliesNothing)
{
    openConfig();
    // Changed behind the dialog's back: an OK that wrote back would undo it.
    state->elements[1].Selected = !state->elements[1].Selected;
    state->preferences.setColours(255, 0);
    const std::vector<int> table = selectedInTable();
    // With no click configChanged() stays false, so OK closes without writing either the grid or
    // the colours back.
    press(controls(config()).btnOK());
    EXPECT_EQ(selectedInTable(), table);
    EXPECT_EQ(state->preferences.windowColour(), QColor(255, 0, 0));
}

TEST_F(ConfigDialog, OkAfterAClickWritesBackEvenWhenTheClickWasUndone)
{
    openConfig();
    const std::vector<int> grid = pressedElements();
    // Two clicks on iron leave the grid as it was but set configChanged(); OK goes by that flag,
    // not by comparing the grid with the table.
    clickElements({26, 26});
    state->elements[1].Selected = !state->elements[1].Selected;
    state->preferences.setColours(255, 0);
    press(controls(config()).btnOK());
    EXPECT_EQ(selectedInTable(), grid);
    // The colour held by the dialog replaces the one set behind its back.
    EXPECT_EQ(state->preferences.windowColour(), QColor(0, 128, 0)) << "the appearance is applied again";
}

TEST_F(ConfigDialog, EscapeCancelsEnterIsOkAndTheCloseBoxCancels)
{
    const std::vector<int> before = selectedInTable();
    openConfig();
    // Iron is clicked first, so each way of closing has a change it could write.
    clickElement(26);
    QTest::keyClick(&config(), Qt::Key_Escape);
    EXPECT_FALSE(config().isVisible()) << "Esc is Cancel";
    EXPECT_EQ(config().result(), QDialog::Rejected);
    EXPECT_EQ(selectedInTable(), before);

    openConfig();
    clickElement(26);
    QTest::keyClick(&config(), Qt::Key_Return);
    EXPECT_FALSE(config().isVisible()) << "Enter is OK";
    EXPECT_EQ(config().result(), QDialog::Accepted);
    EXPECT_NE(selectedInTable(), before);

    openConfig();
    clickElement(26);
    // The spy is attached before closing, so any lastWindowClosed emitted by close() is counted.
    QSignalSpy lastWindow(qApp, &QGuiApplication::lastWindowClosed);
    const std::vector<int> stored = selectedInTable();
    // close() takes the window's close path rather than either button.
    config().close();
    EXPECT_FALSE(config().isVisible());
    EXPECT_EQ(config().result(), QDialog::Rejected);
    EXPECT_EQ(selectedInTable(), stored);
    EXPECT_EQ(lastWindow.count(), 0) << "closing the dialog is no reason to end the program";
}

TEST_F(ConfigDialog, HelpPageFollowsThePageShownAcrossShowings)
{
    // Cleared, so the list holds only the help pages opened by this test's F1 presses.
    documents.opened.clear();
    openConfig();
    QTest::keyClick(&config(), Qt::Key_F1);
    click(controls(config()).btnSkins());
    EXPECT_TRUE(controls(config()).btnSkins()->isDown());
    EXPECT_FALSE(controls(config()).btnElements()->isDown());
    EXPECT_TRUE(controls(config()).pnlColors()->isVisible());
    EXPECT_FALSE(controls(config()).pnlElements()->isVisible());
    // After the switch, F1 opens skins.htm.
    QTest::keyClick(&config(), Qt::Key_F1);

    press(controls(config()).btnCancel());
    // The page switch survives Cancel and a new showing, so the next F1 still opens skins.htm.
    openConfig();
    EXPECT_TRUE(controls(config()).pnlColors()->isVisible()) << "the page stays as the learner left it";
    // F1 is sent to a control inside the colours page rather than to the dialog itself.
    QTest::keyClick(controls(config()).txtWallpaper(), Qt::Key_F1);
    click(controls(config()).btnElements());
    EXPECT_TRUE(controls(config()).pnlElements()->isVisible());
    QTest::keyClick(&config(), Qt::Key_F1);

    const QString help = appDir() + QStringLiteral("help/");
    // Four pages in press order: elements, skins, skins, elements.
    EXPECT_EQ(documents.opened,
        QStringList({help + QStringLiteral("elements.htm"), help + QStringLiteral("skins.htm"),
            help + QStringLiteral("skins.htm"), help + QStringLiteral("elements.htm")}));
}

TEST_F(ConfigDialog, PointingAtTheGridShowsNumberSymbolAndNameInTheStatusBar)
{
    openConfig();
    StatusPanels *bar = controls(config()).sBar();
    // Joins the three panels with '|', so one comparison checks number, symbol and name.
    const auto panels = [bar] {
        return QStringList({bar->text(0), bar->text(1), bar->text(2)}).join(u'|').toStdString();
    };
    // A second move one pixel further on, so the pointer moves within the widget and not only into
    // it.
    const auto pointAt = [](QWidget *widget, QPoint at) {
        QTest::mouseMove(widget, at);
        QTest::mouseMove(widget, at + QPoint(1, 1));
    };

    pointAt(config().elementButton(1), QPoint(10, 10));
    EXPECT_EQ(panels(), "1|H|Hydrogen");

    // The empty top of the d-block, between its button and the elements,
    // reached from outside the block and from one of its elements.
    for (const int from : {1, 26}) {
        pointAt(config().elementButton(from), QPoint(10, 10));
        pointAt(controls(config()).pnlDBlock(), QPoint(20, 50));
        // The number and symbol panels are emptied, not left over from the element pointed at
        // before, whether that was hydrogen or iron.
        EXPECT_EQ(panels(), "||Transition Metals") << "from " << from;
    }

    // OK's hint goes to the status bar and not to a tooltip.
    pointAt(controls(config()).btnOK(), QPoint(37, 12));
    EXPECT_EQ(panels(), "||Apply Changes and Return");
    EXPECT_TRUE(controls(config()).btnOK()->toolTip().isEmpty());
}

TEST_F(ConfigDialog, WallpaperIsTiledFromTheTopLeftCornerAroundThePanels)
{
    // A 7 x 5 picture whose every pixel differs.
    QImage picture(7, 5, QImage::Format_RGB32);
    // Each pixel gets its own colour from x and y, so a wrong tile offset shows up as a wrong
    // colour.
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 5; ++y)
            picture.setPixelColor(x, y, QColor(30 * x, 40 * y, 200));
    }
    // Set before showing, so the dialog paints with it when first exposed.
    state->preferences.setWallpaperPicture(picture);
    openConfig();
    // Expected colour is the picture's pixel at x mod 7, y mod 5, tiling from the dialog's corner:
    // (7, 0) wraps to (0, 0), and (459, 17) to (4, 2).
    const QImage shown = config().grab().toImage();
    // The strip above the page buttons, and the margin left of the grid.
    for (const QPoint at : {QPoint(0, 0), QPoint(6, 4), QPoint(7, 0), QPoint(300, 12), QPoint(459, 17),
             QPoint(3, 200), QPoint(12, 310)})
        EXPECT_EQ(shown.pixelColor(at), picture.pixelColor(at.x() % 7, at.y() % 5))
            << at.x() << "," << at.y();
    // Point (51, 231) lies inside the elements panel at (21, 51), which is painted in the plain
    // colour.
    EXPECT_EQ(shown.pixelColor(21 + 30, 51 + 180), QColor(0, 128, 0)) << "the grid shows the plain colour";

    // An empty picture turns the wallpaper off, so the next grab shows the plain colour where a
    // tile was.
    state->preferences.setWallpaperPicture(QImage());
    const QImage plain = config().grab().toImage();
    EXPECT_EQ(plain.pixelColor(6, 4), QColor(0, 128, 0));
}

TEST_F(ConfigDialog, ConfigureButtonShowsItModallyWithTheGroupsDialogTakingInputBesideIt)
{
    std::vector<int> grid;
    bool groupsTookTheClick = false;
    bool busyPointer = true;
    bool inside = false;
    // Called when a modal window appears, so the body runs inside the dialog's modal loop. The
    // inside flag stops a second entry.
    ModalWatcher watcher([&](QWidget *modal) {
        // Only the configuration dialog's own showing is handled; any other modal window returns
        // at once.
        if (modal != &config() || inside)
            return;
        inside = true;
        EXPECT_FALSE(main->isVisible());
        // Read as the dialog turns modal, so an override cursor left over from loading the grid
        // would still show here.
        busyPointer = QGuiApplication::overrideCursor() != nullptr;
        releaseAll();
        // Opened while the modal loop runs, to check that the groups dialog still takes mouse
        // input.
        openGroups();
        // Tick "Halogens" with the mouse on its check box.
        QListWidget *list = controls(groups()).chkBox();
        // Row 10's rectangle; the click lands 8 pixels in from its left edge, on the check box.
        const QRect row = list->visualItemRect(list->item(10));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 8, row.center().y()));
        groupsTookTheClick = groups().groupsChanged();
        clickElements({1, 2, 3, 4});
        grid = pressedElements();
        // OK ends the modal loop, which lets the click on the main window's button below return.
        click(controls(config()).btnOK());
    });
    QTest::mouseClick(controls(*main).btnConfig(), Qt::LeftButton);

    EXPECT_EQ(watcher.seen(), 1);
    EXPECT_TRUE(groupsTookTheClick) << "the groups dialog is not blocked by the modal dialog";
    // The four clicked elements plus the six pressed by the Halogens tick, in ascending order.
    EXPECT_EQ(grid, std::vector<int>({1, 2, 3, 4, 9, 17, 35, 53, 85, 117}));
    EXPECT_FALSE(busyPointer) << "the pointer is normal once the grid is loaded";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(config().isVisible());
    EXPECT_FALSE(groups().isVisible()) << "the groups dialog hides with it";
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(selectedInTable(), grid);
    // The engine's current answer must be among the new symbols, which shows a new question was
    // drawn from the new selection.
    const QString asked = QString::fromLatin1(state->engine().current().CurrentAnswer.c_str());
    EXPECT_NE(controls(*main).cboESymbol()->findText(asked), -1) << "a new question from the new selection";
}

// Both dialogs open while the main window is hidden: neither may be left
// minimised, or the learner would have no window at all.
TEST_F(ConfigDialog, NeitherDialogOffersMinimisingOrStaysMinimised)
{
    openConfig();
    openGroups();
    // Both are cast to QWidget*, so the braced list has a single element type.
    for (QWidget *dialog : {static_cast<QWidget *>(&groups()), static_cast<QWidget *>(&config())}) {
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint)
            << dialog->objectName().toStdString();
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
        // Minimised from code, since no button offers it; the dialog must restore itself.
        dialog->setWindowState(Qt::WindowMinimized);
        // qWaitFor processes events until the lambda returns true or its timeout passes.
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return !dialog->isMinimized(); }));
        EXPECT_TRUE(dialog->isVisible());
    }
}

} // namespace
