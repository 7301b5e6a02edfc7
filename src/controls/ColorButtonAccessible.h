#pragma once

#include <QAccessibleWidget>

class TdxfColorButton;

/// A TdxfColorButton as a screen reader sees it: a button named by its
/// caption lines (unless an accessible name is set), described by its status
/// tip, pressed while it shows pressed, checkable and checked when it belongs
/// to a latching group. Its press action is a click of the pointer on it (see
/// AccessibleClick.h). It can take the focus (by code), though it is no tab
/// stop unless its window makes it one.
class ColorButtonAccessible : public QAccessibleWidget
{
public:
    explicit ColorButtonAccessible(TdxfColorButton *button);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    TdxfColorButton *button() const;
};
