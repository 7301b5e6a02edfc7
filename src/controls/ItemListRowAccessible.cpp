/*
 * Represents one row of a QListView with no QObject of its own. Each query rebuilds the model
 * index from the stored row, the view's model column and root index. So the interface follows
 * whatever item now sits at that row, and it reports itself invalid once the row no longer exists.
 * Its single action toggles the row with a pointer click on the style's check indicator, or on the
 * visible middle of a row without one.
 */
#include "ItemListRowAccessible.h"

#include "AccessibleClick.h"

#include <QListView>
#include <QStyleOptionViewItem>

ItemListRowAccessible::ItemListRowAccessible(QListView *view, int row)
    : m_view(view)
    , m_row(row)
{ }

QModelIndex ItemListRowAccessible::index() const
{
    if (!m_view || !m_view->model())
        return {};
    return m_view->model()->index(m_row, m_view->modelColumn(), m_view->rootIndex());
}

bool ItemListRowAccessible::isValid() const
{
    return index().isValid();
}

QObject *ItemListRowAccessible::object() const
{
    return nullptr;
}

QWindow *ItemListRowAccessible::window() const
{
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *ItemListRowAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_view);
}

QAccessibleInterface *ItemListRowAccessible::child(int) const
{
    return nullptr;
}

int ItemListRowAccessible::childCount() const
{
    return 0;
}

int ItemListRowAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *ItemListRowAccessible::childAt(int, int) const
{
    return nullptr;
}

QString ItemListRowAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name)
        return {};
    // The name is the row's display text; other kinds are empty, and setText ignores changes.
    return index().data(Qt::DisplayRole).toString();
}

void ItemListRowAccessible::setText(QAccessible::Text, const QString &)
{ }

QRect ItemListRowAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect inView = m_view->visualRect(index());
    // visualRect is in viewport coordinates, so only the corner is moved to the screen.
    return QRect(m_view->viewport()->mapToGlobal(inView.topLeft()), inView.size());
}

QAccessible::Role ItemListRowAccessible::role() const
{
    return QAccessible::ListItem;
}

QAccessible::State ItemListRowAccessible::state() const
{
    QAccessible::State state;
    const QModelIndex row = index();
    if (!row.isValid()) {
        state.invalid = true;
        return state;
    }
    const Qt::ItemFlags flags = row.flags();
    state.focusable = true;
    state.focused = m_view->hasFocus() && m_view->currentIndex() == row;
    state.disabled = !m_view->isEnabled() || !flags.testFlag(Qt::ItemIsEnabled);
    state.invisible = !m_view->isVisible();
    // A row scrolled out of the viewport is offscreen even though the view is visible.
    state.offscreen = !m_view->viewport()->rect().intersects(m_view->visualRect(row));
    state.selectable = flags.testFlag(Qt::ItemIsSelectable);
    state.selected = m_view->selectionModel() && m_view->selectionModel()->isSelected(row);
    state.checkable = flags.testFlag(Qt::ItemIsUserCheckable);
    const QVariant tick = row.data(Qt::CheckStateRole);
    state.checked = tick.isValid() && tick.value<Qt::CheckState>() == Qt::Checked;
    state.checkStateMixed = tick.isValid() && tick.value<Qt::CheckState>() == Qt::PartiallyChecked;
    return state;
}

void *ItemListRowAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList ItemListRowAccessible::actionNames() const
{
    const QAccessible::State now = state();
    // No action is offered for a row that cannot be clicked, and doAction checks this same list.
    if (now.invalid || now.disabled || now.invisible)
        return {};
    return {toggleAction()};
}

QPoint ItemListRowAccessible::clickPoint() const
{
    const QModelIndex row = index();
    QStyleOptionViewItem option;
    option.initFrom(m_view->viewport());
    option.rect = m_view->visualRect(row);
    // A partly scrolled-off row is clicked at the middle of its visible part. A visual rectangle
    // of (0, -10, 100, 20) in a 100 × 200 viewport gives (0, 0, 100, 10) and the point (49, 4).
    if (!row.flags().testFlag(Qt::ItemIsUserCheckable))
        return option.rect.intersected(m_view->viewport()->rect()).center();
    // These features make the style place the indicator as it does for a checkable row with text,
    // so the click lands on the tick.
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = row.data(Qt::DisplayRole).toString();
    return m_view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, m_view).center();
}

void ItemListRowAccessible::doAction(const QString &action)
{
    if (action == toggleAction() && actionNames().contains(action))
        clickWithPointerLater(m_view->viewport(), clickPoint());
}

QStringList ItemListRowAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}
