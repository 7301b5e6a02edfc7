// What a screen reader learns of the painted controls and can do with them.

#include "ControlsAccessibility.h"
#include "dxfCheckBox.h"
#include "dxfColorButton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(CheckBoxAccessibility, IsACheckBoxNamedByItsCaptionThatCanBeToggled)
{
    // The window is never shown; the interface is asked for directly from the box.
    QWidget window;
    auto *box = new TdxfCheckBox(&window);
    box->setCaption("Flash Effect");
    box->setStatusTip("Flash when the Correct Answer is chosen");
    // Counts clicked emissions. The test requires exactly one, and only after events have been
    // processed.
    QSignalSpy clicks(box, &TdxfCheckBox::clicked);

    QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->role(), QAccessible::CheckBox);
    EXPECT_EQ(seen->text(QAccessible::Name), "Flash Effect");
    EXPECT_EQ(seen->text(QAccessible::Description), "Flash when the Correct Answer is chosen");
    EXPECT_TRUE(seen->state().checkable);
    EXPECT_FALSE(seen->state().checked);
    EXPECT_TRUE(seen->state().focusable);

    QAccessibleActionInterface *actions = seen->actionInterface();
    ASSERT_NE(actions, nullptr);
    // Toggle is offered while the box is enabled; the last check shows it gone once the box is
    // disabled.
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions->doAction(QAccessibleActionInterface::toggleAction());
    // The toggle is queued rather than done inside doAction, so the box stays unchecked until the
    // event loop runs.
    EXPECT_FALSE(box->isChecked()) << "the action waits until the screen reader's call has returned";
    QCoreApplication::processEvents();

    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(seen->state().checked);
    EXPECT_EQ(clicks.count(), 1);

    // The name follows the caption at once, with no earlier text kept.
    box->setCaption("Tricky");
    EXPECT_EQ(seen->text(QAccessible::Name), "Tricky");
    box->setEnabled(false);
    EXPECT_TRUE(seen->state().disabled);
    EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
}

TEST(ColorButtonAccessibility, IsAButtonNamedByItsCaptionLinesThatCanBePressed)
{
    QWidget window;
    auto *button = new TdxfColorButton(&window);
    button->setCaption("Next\nQuestion");
    QSignalSpy clicks(button, &TdxfColorButton::clicked);

    QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->role(), QAccessible::Button);
    // The newline between the two caption lines is read as a single space.
    EXPECT_EQ(seen->text(QAccessible::Name), "Next Question");
    EXPECT_FALSE(seen->state().pressed);
    EXPECT_FALSE(seen->state().checkable);
    EXPECT_TRUE(seen->state().focusable);

    QAccessibleActionInterface *actions = seen->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The press is deferred in the same way: there is no click until events are processed.
    EXPECT_EQ(clicks.count(), 0) << "the action waits until the screen reader's call has returned";
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks.count(), 1);
}

TEST(ColorButtonAccessibility, LatchedButtonOfAGroupIsCheckedAndPressed)
{
    QWidget window;
    auto *elements = new TdxfColorButton(&window);
    auto *skins = new TdxfColorButton(&window);
    // Both buttons take group index -1, so they share one group. Pressing one releases the other,
    // as the last two checks show.
    elements->setGroupIndex(-1);
    skins->setGroupIndex(-1);
    elements->setDown(true);

    QAccessibleInterface *seenSkins = QAccessible::queryAccessibleInterface(skins);
    QAccessibleInterface *seenElements = QAccessible::queryAccessibleInterface(elements);
    // A latched (down) button reports itself both checked and pressed.
    EXPECT_TRUE(seenElements->state().checked);
    EXPECT_TRUE(seenElements->state().pressed);

    // Skins is pressed by the screen reader's action, not by the mouse. Once the queued action
    // runs, the latch moves from elements to skins.
    seenSkins->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();

    EXPECT_TRUE(seenSkins->state().checked);
    EXPECT_FALSE(seenElements->state().checked);
}

// A press or toggle asked for by a screen reader must leave a control, and
// whoever listens to it, exactly where a click of the mouse leaves them. Each
// row makes one control in a window twice, clicks one with the mouse and
// acts on the other, and compares what the two reported.
struct Twin
{
    const char *name;
    // Makes the control in `window`; whatever it reports goes into `heard`.
    std::function<QWidget *(QWidget *window, QStringList &heard)> make;
    // The action name asked for, either toggle or press.
    QString action;
};

void PrintTo(const Twin &twin, std::ostream *out)
{
    *out << twin.name;
}

class ClickedOrActedOn : public testing::TestWithParam<Twin>
{
protected:
    // The controls' accessibility is installed before each row, ahead of any interface being
    // queried.
    void SetUp() override { installControlsAccessibility(); }

    // What the control reported, and its state, after `use`.
    QStringList afterUse(const std::function<void(QWidget *)> &use)
    {
        QWidget window;
        // The window is given a size and waited on until it is exposed, so the mouse click lands
        // on a shown control.
        window.resize(200, 100);
        QStringList heard;
        // Builds a new control each time, so the mouse run and the action run share no state.
        QWidget *control = GetParam().make(&window, heard);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        use(control);
        // Lets queued actions run, so both uses are compared only after their effects.
        QCoreApplication::processEvents();
        QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(control);
        // The last entry records the state the screen reader sees and whether the control is still
        // enabled, for instance "checked 1, enabled 1".
        heard
            << QStringLiteral("checked %1, enabled %2").arg(seen->state().checked).arg(control->isEnabled());
        return heard;
    }
};

TEST_P(ClickedOrActedOn, LeavesTheControlAndItsListenersAsAMouseClickDoes)
{
    const QStringList clicked = afterUse(
        [](QWidget *control) { QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center()); });
    const QStringList actedOn = afterUse([](QWidget *control) {
        QAccessibleActionInterface *actions =
            QAccessible::queryAccessibleInterface(control)->actionInterface();
        // A failed ASSERT here leaves only the lambda. heard then lacks the control's reports, so
        // the comparison below fails instead.
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(GetParam().action))
            << actions->actionNames().join(' ').toStdString();
        actions->doAction(GetParam().action);
    });
    EXPECT_EQ(actedOn, clicked);
    // Anything beyond the one state entry means the control reported something when clicked.
    EXPECT_GT(clicked.size(), 1) << "the control reported its click";
}

template<typename Control, typename Signal>
void report(Control *control, Signal signal, QStringList &heard, const QString &what)
{
    // Appends `what` to heard every time the signal fires; heard is held by reference.
    QObject::connect(control, signal, [&heard, what] { heard << what; });
}

TdxfCheckBox *checkBox(QWidget *window, QStringList &heard)
{
    auto *box = new TdxfCheckBox(window);
    box->setCaption(QStringLiteral("Tricky"));
    // Each report is tagged, so the lists from a mouse click and from an action can be compared
    // entry by entry.
    report(box, &TdxfCheckBox::mouseDown, heard, QStringLiteral("down"));
    report(box, &TdxfCheckBox::clicked, heard, QStringLiteral("clicked"));
    report(box, &TdxfCheckBox::mouseUp, heard, QStringLiteral("up"));
    return box;
}

TdxfColorButton *colorButton(QWidget *window, QStringList &heard, int groupIndex)
{
    auto *button = new TdxfColorButton(window);
    button->setCaption(QStringLiteral("Skins"));
    // Rows pass 0 for the plain ColorButton and -1 for the latching one.
    button->setGroupIndex(groupIndex);
    report(button, &TdxfColorButton::mouseDown, heard, QStringLiteral("down"));
    report(button, &TdxfColorButton::clicked, heard, QStringLiteral("clicked"));
    report(button, &TdxfColorButton::mouseUp, heard, QStringLiteral("up"));
    return button;
}

template<typename Button> Button *toolkitButton(QWidget *window, QStringList &heard, bool checkable)
{
    auto *button = new Button(window);
    // The & gives the Alt+A access mark, which the name read aloud leaves out, as a later test
    // checks.
    button->setText(QStringLiteral("&All"));
    button->setCheckable(checkable);
    // Sized to its hint, so the centre the mouse clicks lies on the button.
    button->resize(button->sizeHint());
    report(button, &QAbstractButton::pressed, heard, QStringLiteral("pressed"));
    report(button, &QAbstractButton::clicked, heard, QStringLiteral("clicked"));
    QObject::connect(button, &QAbstractButton::toggled,
        [&heard](bool on) { heard << QStringLiteral("toggled %1").arg(on); });
    return button;
}

// Rows cover the program's painted controls and toolkit controls, each paired with the action a
// screen reader would use on it.
const Twin Twins[] = {
    {"CheckBox", [](QWidget *window, QStringList &heard) { return checkBox(window, heard); },
        QAccessibleActionInterface::toggleAction()},
    // As the answer boxes: the window answers the press and disables the
    // box, which then takes no release and stays unticked.
    {"CheckBoxAnsweredAtThePress",
        [](QWidget *window, QStringList &heard) {
            TdxfCheckBox *box = checkBox(window, heard);
            // Runs directly inside the mouseDown emission, so the box is disabled before any
            // release reaches it.
            QObject::connect(box, &TdxfCheckBox::mouseDown, box, [box] { box->setEnabled(false); });
            return box;
        },
        QAccessibleActionInterface::toggleAction()},
    {"ColorButton", [](QWidget *window, QStringList &heard) { return colorButton(window, heard, 0); },
        QAccessibleActionInterface::pressAction()},
    {"LatchingColorButton",
        [](QWidget *window, QStringList &heard) { return colorButton(window, heard, -1); },
        QAccessibleActionInterface::pressAction()},
    {"PushButton",
        [](QWidget *window, QStringList &heard) { return toolkitButton<QPushButton>(window, heard, false); },
        QAccessibleActionInterface::pressAction()},
    {"ToggleToolButtonToggled",
        [](QWidget *window, QStringList &heard) { return toolkitButton<QToolButton>(window, heard, true); },
        QAccessibleActionInterface::toggleAction()},
    {"ToggleToolButtonPressed",
        [](QWidget *window, QStringList &heard) { return toolkitButton<QToolButton>(window, heard, true); },
        QAccessibleActionInterface::pressAction()},
    {"ToolkitCheckBox",
        [](QWidget *window, QStringList &heard) { return toolkitButton<QCheckBox>(window, heard, true); },
        QAccessibleActionInterface::toggleAction()},
    // The second item of a group: the group hears of the click, as the
    // main window's radio groups do.
    {"RadioButtonOfAGroup",
        [](QWidget *window, QStringList &heard) {
            auto *group = new QButtonGroup(window);
            // Both radios report into one heard list, so signals from the first, unchecked by the
            // choice, also show up.
            QRadioButton *first = toolkitButton<QRadioButton>(window, heard, true);
            QRadioButton *second = toolkitButton<QRadioButton>(window, heard, true);
            // Moved below the first, so a click at the second's centre cannot hit the first.
            second->move(0, 40);
            group->addButton(first, 0);
            group->addButton(second, 1);
            // The first starts checked, so using the second must move the check from one button to
            // the other.
            first->setChecked(true);
            QObject::connect(group, &QButtonGroup::idClicked,
                [&heard](int id) { heard << QStringLiteral("group clicked %1").arg(id); });
            // Only the second radio is clicked or acted on.
            return second;
        },
        QAccessibleActionInterface::toggleAction()},
};

INSTANTIATE_TEST_SUITE_P(Controls, ClickedOrActedOn, testing::ValuesIn(Twins),
    [](const testing::TestParamInfo<Twin> &info) { return std::string(info.param.name); });

TEST(ButtonAccessibility, CheckablePictureButtonIsAToggleButtonNamedWithoutItsAccessMark)
{
    installControlsAccessibility();
    QWidget window;
    auto *results = new QToolButton(&window);
    results->setCheckable(true);
    results->setAccessibleName(QStringLiteral("Results"));
    auto *all = new QPushButton(QStringLiteral("&All"), &window);
    all->setToolTip(QStringLiteral("Select all Elements"));

    QAccessibleInterface *seenResults = QAccessible::queryAccessibleInterface(results);
    // A checkable tool button reports the Button role with a checkable state, rather than
    // CheckBox.
    EXPECT_EQ(seenResults->role(), QAccessible::Button) << "a toggle button, not a check box";
    EXPECT_TRUE(seenResults->state().checkable);
    EXPECT_EQ(seenResults->text(QAccessible::Name), QStringLiteral("Results"));
    // Toggle comes first and press second among the action names.
    EXPECT_EQ(seenResults->actionInterface()->actionNames().mid(0, 2),
        QStringList({QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()}));
    results->setChecked(true);
    EXPECT_TRUE(seenResults->state().checked);

    QAccessibleInterface *seenAll = QAccessible::queryAccessibleInterface(all);
    EXPECT_EQ(seenAll->role(), QAccessible::Button);
    EXPECT_FALSE(seenAll->state().checkable);
    EXPECT_EQ(seenAll->text(QAccessible::Name), QStringLiteral("All"));
    EXPECT_EQ(seenAll->text(QAccessible::Description), QStringLiteral("Select all Elements"));
    // The accelerator is Alt+A in the platform's native key text, taken from the & in the button
    // text.
    EXPECT_EQ(seenAll->text(QAccessible::Accelerator),
        QKeySequence(Qt::ALT | Qt::Key_A).toString(QKeySequence::NativeText));
    EXPECT_FALSE(
        seenAll->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));

    // Once the button is disabled, its press action disappears from the list.
    all->setEnabled(false);
    all->click();
    EXPECT_FALSE(
        seenAll->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

// The check box at the left end of a row, where the list draws it.
QPoint boxOfRow(QListWidget *list, int row)
{
    // Builds the style option the list would use for the row, so the style returns where the check
    // indicator is drawn; its centre becomes the click point.
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualItemRect(list->item(row));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = list->item(row)->text();
    return list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list).center();
}

class ItemListAccessibility : public testing::Test
{
protected:
    void SetUp() override
    {
        installControlsAccessibility();
        window.resize(200, 120);
        list = new QListWidget(&window);
        list->resize(200, 120);
        list->setSelectionMode(QAbstractItemView::NoSelection);
        for (const char *text : {"Halogens", "Inert Gases", "Lanthanides"}) {
            auto *item = new QListWidgetItem(QString::fromLatin1(text), list);
            // ItemIsUserCheckable without ItemIsSelectable: the rows can be ticked but never
            // selected.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        // Any change to an item's data, the check state included, appends "<text> changed".
        QObject::connect(list, &QListWidget::itemChanged,
            [this](QListWidgetItem *item) { heard << item->text() + QStringLiteral(" changed"); });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    QListWidget *list = nullptr;
    QStringList heard;
};

TEST_F(ItemListAccessibility, CheckListRowsAreCheckableItemsThatTickAsAClickInTheirBox)
{
    QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(list);
    EXPECT_EQ(seen->role(), QAccessible::List);
    ASSERT_EQ(seen->childCount(), 3);
    QAccessibleInterface *row = seen->child(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_EQ(row->text(QAccessible::Name), QStringLiteral("Inert Gases"));
    EXPECT_EQ(row->parent(), seen);
    EXPECT_EQ(seen->indexOfChild(row), 1);
    // Hit testing at the row's centre must find the same row interface.
    EXPECT_EQ(seen->childAt(row->rect().center().x(), row->rect().center().y()), row);
    EXPECT_TRUE(row->state().checkable);
    EXPECT_FALSE(row->state().checked);

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, boxOfRow(list, 1));
    const QStringList clicked = heard;
    ASSERT_EQ(clicked, QStringList({QStringLiteral("Inert Gases changed")})) << "the mouse ticks the row";
    // Row 1 is unticked and row 0 made current, so the action cannot rely on anything the click
    // left behind. heard is then cleared, because unticking is itself an item change.
    list->item(1)->setCheckState(Qt::Unchecked);
    list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    heard.clear();

    row->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // The toggle is deferred like the other actions, so nothing is heard until events run.
    EXPECT_TRUE(heard.isEmpty()) << "the action waits until the screen reader's call has returned";
    QCoreApplication::processEvents();
    // The action must produce exactly the single change report that the mouse produced.
    EXPECT_EQ(heard, clicked);
    EXPECT_TRUE(row->state().checked);

    list->hide();
    // Once the list is hidden, the row offers no actions at all.
    EXPECT_TRUE(row->actionInterface()->actionNames().isEmpty()) << "a hidden list cannot be clicked";
}

// A row of the open drop-down list is chosen as a click on it chooses it.
TEST(DropDownListAccessibility, RowIsChosenAsAClickOnItChoosesIt)
{
    installControlsAccessibility();
    // Each use gets a new window and combo box, so the mouse run and the action run start out
    // alike.
    const auto choose = [](const std::function<void(QComboBox *, int)> &use) {
        QWidget window;
        window.resize(200, 100);
        auto *list = new QComboBox(&window);
        list->addItems({QStringLiteral("Ag"), QStringLiteral("Al"), QStringLiteral("Ar")});
        // There is no current item at first, so choosing Ar is a change and shows up in
        // currentText.
        list->setCurrentIndex(-1);
        QStringList heard;
        QObject::connect(
            list, &QComboBox::activated, [&heard](int index) { heard << QString::number(index); });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        list->showPopup();
        // The popup may become visible only later; waiting for the view makes sure the choice
        // reaches it.
        EXPECT_TRUE(QTest::qWaitFor([list] { return list->view()->isVisible(); }));
        use(list, 2);
        QCoreApplication::processEvents();
        heard << QStringLiteral("open %1").arg(list->view()->isVisible()) << list->currentText();
        return heard;
    };
    const QStringList clicked = choose([](QComboBox *list, int row) {
        QWidget *rows = list->view()->viewport();
        // The row's rectangle is clipped to the viewport, so the click point falls on its visible
        // part.
        const QRect rect = list->view()->visualRect(list->model()->index(row, 0)).intersected(rows->rect());
        QTest::mouseClick(rows, Qt::LeftButton, {}, rect.center());
    });
    ASSERT_EQ(clicked, QStringList({"2", "open 0", "Ar"})) << "the mouse chooses Ar and closes the list";
    const QStringList actedOn = choose([](QComboBox *list, int row) {
        QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(list->view());
        ASSERT_EQ(rows->role(), QAccessible::List);
        QAccessibleInterface *argon = rows->child(row);
        ASSERT_EQ(argon->text(QAccessible::Name), QStringLiteral("Ar"));
        // The row is chosen with the toggle action, which must also close the popup, as the
        // expected "open 0" requires.
        argon->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    });
    EXPECT_EQ(actedOn, clicked);
}

TEST(MessageBoxAccessibility, IsAnAlertWhoseTextIsReadWithIt)
{
    installControlsAccessibility();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Element Zembrel Plus"),
        QStringLiteral("File access denied."), QMessageBox::Ok);
    QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(&box);
    EXPECT_EQ(seen->role(), QAccessible::AlertMessage);
    EXPECT_EQ(seen->text(QAccessible::Name), QStringLiteral("Element Zembrel Plus"));
    EXPECT_EQ(seen->text(QAccessible::Description), QStringLiteral("File access denied."));

    // With no title, the name falls back to the main text.
    QMessageBox untitled(QMessageBox::NoIcon, QString(),
        QStringLiteral("You must select at least 10 elements"), QMessageBox::Ok);
    untitled.setInformativeText(QStringLiteral("Nothing was changed."));
    QAccessibleInterface *seenUntitled = QAccessible::queryAccessibleInterface(&untitled);
    EXPECT_EQ(seenUntitled->text(QAccessible::Name), QStringLiteral("You must select at least 10 elements"));
    // The description joins the main and the informative text with a newline.
    EXPECT_EQ(seenUntitled->text(QAccessible::Description),
        QStringLiteral("You must select at least 10 elements\nNothing was changed."));
}

TEST(WindowAccessibility, APlainWidgetOfItsOwnIsAFrameAndInsideAWindowAFiller)
{
    installControlsAccessibility();
    QWidget window;
    auto *inside = new QWidget(&window);
    QDialog dialog;
    // A plain widget of its own reports Window, the same class inside a window reports Client, and
    // a QDialog reports Dialog.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(inside)->role(), QAccessible::Client);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialog)->role(), QAccessible::Dialog);
}

} // namespace
