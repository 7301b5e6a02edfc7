#pragma once

#include <QAccessibleInterface>
#include <QPersistentModelIndex>
#include <QPointer>

class QListView;

/// One row of a list (see ItemListAccessible): a list item named by its
/// text, checkable and checked as its box is, selected as the list shows it.
/// Its toggle action is a click of the pointer on it (see AccessibleClick.h):
/// on its box when it has one, which ticks or unticks it, and in its middle
/// otherwise, which in a drop-down list chooses it. A row of a hidden list
/// cannot be clicked and has no action.
class ItemListRowAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    ItemListRowAccessible(QListView *view, int row);

    int row() const { return m_row; }

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &action) override;
    QStringList keyBindingsForAction(const QString &action) const override;

private:
    QModelIndex index() const;
    // Where the pointer clicks the row, in the list's viewport.
    QPoint clickPoint() const;

    QPointer<QListView> m_view;
    int m_row;
};
