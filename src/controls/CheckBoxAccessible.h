#pragma once

#include <QAccessibleWidget>

class TdxfCheckBox;

/// A TdxfCheckBox as a screen reader sees it: a check box named by its
/// caption (unless an accessible name is set), described by its status tip,
/// checkable and checked as the box is. Its toggle action is a click of the
/// pointer on it (see AccessibleClick.h).
class CheckBoxAccessible : public QAccessibleWidget
{
public:
    explicit CheckBoxAccessible(TdxfCheckBox *box);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    TdxfCheckBox *box() const;
};
