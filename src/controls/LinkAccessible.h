#pragma once

#include <QAccessibleWidget>

class LinkLabel;

/// A LinkLabel as a screen reader sees it: a link named by its text (or its
/// accessible name), described by its tip, whose press action does what a
/// click does.
class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(LinkLabel *link);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;
    QStringList keyBindingsForAction(const QString &action) const override;
};
