/*
 * Shows toolkit buttons to screen readers by their shown text and their checked, pressed and
 * default states, and turns press and toggle actions into a later click, so the button's own
 * handlers run.
 */
#include "ButtonAccessible.h"

#include "AccessibleClick.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Radio buttons and check boxes keep their own roles; every other button, checkable push and tool
// buttons included, is a Button.
QAccessible::Role roleOf(const QAbstractButton *button)
{
    if (qobject_cast<const QRadioButton *>(button))
        return QAccessible::RadioButton;
    if (qobject_cast<const QCheckBox *>(button))
        return QAccessible::CheckBox;
    return QAccessible::Button;
}

// The text as shown: "&&" is an ampersand, a single "&" marks the access
// letter and is not shown.
QString withoutAccessMark(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        // A lone trailing & is dropped; "&&Save" gives "&Save" and "&Open" gives "Open".
        if (text.at(at) == QLatin1Char('&') && ++at == text.size())
            break;
        shown += text.at(at);
    }
    return shown;
}

} // namespace

ButtonAccessible::ButtonAccessible(QAbstractButton *button)
    : QAccessibleWidget(button, roleOf(button))
{ }

QAbstractButton *ButtonAccessible::button() const
{
    // The constructor takes only a QAbstractButton, so the cast holds.
    return static_cast<QAbstractButton *>(widget());
}

QString ButtonAccessible::accessKey() const
{
    return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
}

QString ButtonAccessible::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Name:
        return widget()->accessibleName().isEmpty() ? withoutAccessMark(button()->text())
                                                    : widget()->accessibleName();
    case QAccessible::Accelerator:
        return accessKey();
    default:
        return QAccessibleWidget::text(kind);
    }
}

QAccessible::State ButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = button()->isCheckable();
    state.checked = button()->isChecked();
    state.pressed = button()->isDown();
    if (const auto *push = qobject_cast<const QPushButton *>(button()))
        state.defaultButton = push->isDefault();
    return state;
}

QStringList ButtonAccessible::actionNames() const
{
    QStringList names;
    // A disabled button lists only the base class's actions; a radio button gets no press, so
    // toggle is its only action.
    if (widget()->isEnabled()) {
        if (button()->isCheckable())
            names << toggleAction();
        if (role() != QAccessible::RadioButton)
            names << pressAction();
    }
    return names + QAccessibleWidget::actionNames();
}

void ButtonAccessible::doAction(const QString &action)
{
    if (action == pressAction() || action == toggleAction()) {
        // A press or toggle asked of a disabled button is swallowed here rather than handed to the
        // base class.
        if (widget()->isEnabled())
            clickLater(button());
        return;
    }
    QAccessibleWidget::doAction(action);
}

QStringList ButtonAccessible::keyBindingsForAction(const QString &action) const
{
    // Only the press action is bound to Alt and the access letter, and only when the text marks
    // one.
    if (action == pressAction() && !accessKey().isEmpty())
        return {accessKey()};
    return QAccessibleWidget::keyBindingsForAction(action);
}
