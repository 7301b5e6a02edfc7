/*
 * Presents a QListView as an accessible list whose rows are ItemListRowAccessible objects. child()
 * makes each on first request, registers it with the toolkit and caches its id by row; the ids are
 * unregistered when the list's interface is destroyed. The constructor also watches the model so
 * that tick changes raise a state-change event for each row affected.
 */
#include "ItemListAccessible.h"

#include "ItemListRowAccessible.h"

#include <QListView>

namespace {

void announceTicks(QListView *view, int first, int last)
{
    QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(view);
    for (int row = first; rows && row <= last; ++row) {
        if (QAccessibleInterface *changed = rows->child(row)) {
            // The event names only the state that changed, the checked flag; a reader asks the row
            // for its new value.
            QAccessible::State ticked;
            ticked.checked = true;
            QAccessibleStateChangeEvent notice(changed, ticked);
            QAccessible::updateAccessibility(&notice);
        }
    }
}

} // namespace

ItemListAccessible::ItemListAccessible(QListView *view)
    : QAccessibleWidget(view, QAccessible::List)
{
    if (!view->model())
        return;
    QObject::connect(view->model(), &QAbstractItemModel::dataChanged, view,
        [view](const QModelIndex &first, const QModelIndex &last, const QList<int> &roles) {
            // An empty role list means any role may have changed.
            if (roles.isEmpty() || roles.contains(Qt::CheckStateRole))
                announceTicks(view, first.row(), last.row());
        });
}

ItemListAccessible::~ItemListAccessible()
{
    for (const QAccessible::Id id : m_rows) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
}

QListView *ItemListAccessible::view() const
{
    return static_cast<QListView *>(widget());
}

int ItemListAccessible::childCount() const
{
    return view()->model() ? view()->model()->rowCount(view()->rootIndex()) : 0;
}

QAccessibleInterface *ItemListAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // The cache grows with zeros, which mark rows not yet made.
    if (m_rows.size() <= std::size_t(index))
        m_rows.resize(std::size_t(index) + 1, 0);
    QAccessible::Id &id = m_rows[std::size_t(index)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new ItemListRowAccessible(view(), index));
    return QAccessible::accessibleInterface(id);
}

int ItemListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *row = dynamic_cast<const ItemListRowAccessible *>(child);
    return row && row->isValid() ? row->row() : -1;
}

QAccessibleInterface *ItemListAccessible::childAt(int x, int y) const
{
    // The point is in screen coordinates, and the viewport maps it into its own.
    const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface *ItemListAccessible::focusChild() const
{
    // Without a current row the row is -1, and child() gives null.
    return view()->hasFocus() ? child(view()->currentIndex().row()) : nullptr;
}
