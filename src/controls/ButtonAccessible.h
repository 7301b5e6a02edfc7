#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

/// A button of the toolkit's (push, tool, radio and check buttons, and
/// buttons made from them) as a screen reader sees it. Its press and toggle
/// actions click it, as the pointer does, so the window hears of the change:
/// the toolkit's own toggle action only flips the state. A checkable push or
/// tool button is a toggle button: a button that is checkable, where the
/// toolkit's own calls a checkable tool button a check box. Named by its
/// accessible name or its text without the access letter's mark, described
/// by its accessible description or tooltip; Alt and the access letter press
/// it.
class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(QAbstractButton *button);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;
    QStringList keyBindingsForAction(const QString &action) const override;

private:
    QAbstractButton *button() const;
    QString accessKey() const;
};
