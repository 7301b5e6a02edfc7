#pragma once

#include <QAccessibleWidget>

#include <vector>

class QListView;

/// A list of rows that the pointer clicks (a list widget, whose rows may
/// carry check boxes, and the drop-down list of a combo box) as a screen
/// reader sees it: a list of rows (ItemListRowAccessible), the current row
/// focused while the list has the focus. The toolkit's own rows only select
/// themselves when toggled, which a check list without selection ignores and
/// a drop-down list takes for no choice; these are clicked. A change of a
/// row's tick, by the learner or by code, is announced.
class ItemListAccessible : public QAccessibleWidget
{
public:
    explicit ItemListAccessible(QListView *view);
    ~ItemListAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    QListView *view() const;

    // The rows' interfaces made so far, registered with the toolkit, by row.
    mutable std::vector<QAccessible::Id> m_rows;
};
