/*
 * Presents a TdxfCheckBox to screen readers as a check box, named by its caption and described by
 * its status tip when no accessible name or description is set, and toggled by a full pointer
 * click delivered later.
 */
#include "CheckBoxAccessible.h"

#include "AccessibleClick.h"
#include "dxfCheckBox.h"

CheckBoxAccessible::CheckBoxAccessible(TdxfCheckBox *box)
    : QAccessibleWidget(box, QAccessible::CheckBox)
{ }

TdxfCheckBox *CheckBoxAccessible::box() const
{
    return static_cast<TdxfCheckBox *>(widget());
}

QString CheckBoxAccessible::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Name:
        return widget()->accessibleName().isEmpty() ? box()->caption() : widget()->accessibleName();
    case QAccessible::Description:
        return widget()->accessibleDescription().isEmpty() ? widget()->statusTip()
                                                           : widget()->accessibleDescription();
    default:
        return QAccessibleWidget::text(kind);
    }
}

QAccessible::State CheckBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Always checkable, whatever the box reports, so a reader offers its checked state.
    state.checkable = true;
    state.checked = box()->isChecked();
    return state;
}

QStringList CheckBoxAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // Toggle comes first and only while the box is enabled; the base class's own actions follow
    // it.
    if (widget()->isEnabled())
        names.prepend(toggleAction());
    return names;
}

void CheckBoxAccessible::doAction(const QString &action)
{
    if (action == toggleAction()) {
        // A click of the pointer, press and all: a window may answer the
        // press (the answer boxes do) rather than the change.
        if (widget()->isEnabled())
            clickWithPointerLater(box());
        // A toggle asked of a disabled box is consumed here, not passed to the base class.
        return;
    }
    QAccessibleWidget::doAction(action);
}
