/*
 * Presents a LinkLabel to assistive tools as a link. Its name falls back to the label's text and
 * its description to its tooltip, and its state is marked linked. While the widget is enabled it
 * offers one press action, carried out through clickWithPointerLater, with Return as that action's
 * key binding.
 */
#include "LinkAccessible.h"

#include "AccessibleClick.h"
#include "LinkLabel.h"

LinkAccessible::LinkAccessible(LinkLabel *link)
    : QAccessibleWidget(link, QAccessible::Link)
{ }

QString LinkAccessible::text(QAccessible::Text kind) const
{
    // Only an empty accessible name falls back to the text; a name set on the widget is returned
    // by the base class.
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
        return static_cast<const LinkLabel *>(widget())->text();
    if (kind == QAccessible::Description && widget()->accessibleDescription().isEmpty())
        return widget()->toolTip();
    return QAccessibleWidget::text(kind);
}

QAccessible::State LinkAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    return state;
}

QStringList LinkAccessible::actionNames() const
{
    return widget()->isEnabled() ? QStringList {pressAction()} : QStringList {};
}

void LinkAccessible::doAction(const QString &action)
{
    // Enabled is checked again because the action list may have been read while the link was still
    // enabled.
    if (action == pressAction() && widget()->isEnabled())
        clickWithPointerLater(widget());
}

QStringList LinkAccessible::keyBindingsForAction(const QString &action) const
{
    return action == pressAction() ? QStringList {QStringLiteral("Return")} : QStringList {};
}
