// What a screen reader learns of the painted controls and can do with them.

#include "dxfCheckBox.h"
#include "dxfColorButton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(CheckBoxAccessibility, IsACheckBoxNamedByItsCaptionThatCanBeToggled)
{
    QWidget window;
    auto *box = new TdxfCheckBox(&window);
    box->setCaption("Flash Effect");
    box->setStatusTip("Flash when the Correct Answer is chosen");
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
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions->doAction(QAccessibleActionInterface::toggleAction());

    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(seen->state().checked);
    EXPECT_EQ(clicks.count(), 1);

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
    EXPECT_EQ(seen->text(QAccessible::Name), "Next Question");
    EXPECT_FALSE(seen->state().pressed);
    EXPECT_FALSE(seen->state().checkable);
    EXPECT_TRUE(seen->state().focusable);

    QAccessibleActionInterface *actions = seen->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);
}

TEST(ColorButtonAccessibility, LatchedButtonOfAGroupIsCheckedAndPressed)
{
    QWidget window;
    auto *elements = new TdxfColorButton(&window);
    auto *skins = new TdxfColorButton(&window);
    elements->setGroupIndex(-1);
    skins->setGroupIndex(-1);
    elements->setDown(true);

    QAccessibleInterface *seenSkins = QAccessible::queryAccessibleInterface(skins);
    QAccessibleInterface *seenElements = QAccessible::queryAccessibleInterface(elements);
    EXPECT_TRUE(seenElements->state().checked);
    EXPECT_TRUE(seenElements->state().pressed);

    seenSkins->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    EXPECT_TRUE(seenSkins->state().checked);
    EXPECT_FALSE(seenElements->state().checked);
}

} // namespace
