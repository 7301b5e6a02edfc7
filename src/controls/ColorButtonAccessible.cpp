/*
 * Reports a TdxfColorButton through QAccessibleWidget. The name and description fall back to the
 * caption and status tip when no accessible ones are set, and the state is read from the button on
 * every call. The press action is listed and performed only while the button is enabled.
 */
#include "ColorButtonAccessible.h"

#include "AccessibleClick.h"
#include "dxfColorButton.h"

ColorButtonAccessible::ColorButtonAccessible(TdxfColorButton *button)
    : QAccessibleWidget(button, QAccessible::Button)
{ }

TdxfColorButton *ColorButtonAccessible::button() const
{
    return static_cast<TdxfColorButton *>(widget());
}

QString ColorButtonAccessible::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Name:
        // The caption lines become one, each newline turned into a space.
        return widget()->accessibleName().isEmpty()
            ? button()->caption().replace(QLatin1Char('\n'), QLatin1Char(' '))
            : widget()->accessibleName();
    case QAccessible::Description:
        return widget()->accessibleDescription().isEmpty() ? widget()->statusTip()
                                                           : widget()->accessibleDescription();
    default:
        return QAccessibleWidget::text(kind);
    }
}

QAccessible::State ColorButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = widget()->isEnabled();
    state.pressed = button()->isShownDown();
    // Group 0 is no group; only a grouped button that is down counts as checked.
    state.checkable = button()->groupIndex() != 0;
    state.checked = state.checkable && button()->isDown();
    return state;
}

QStringList ColorButtonAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void ColorButtonAccessible::doAction(const QString &action)
{
    if (action == pressAction()) {
        if (widget()->isEnabled())
            clickWithPointerLater(button());
        return;
    }
    QAccessibleWidget::doAction(action);
}
