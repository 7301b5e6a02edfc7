#pragma once

#include <QAccessibleWidget>

class QMessageBox;

/// A message box as a screen reader sees it: an alert named by its caption
/// (by its text when it has none) and described by its text, followed by its
/// informative text, so that the message is read with the alert. The
/// toolkit's own keeps the text in the value, which screen readers do not
/// read out for an alert.
class MessageBoxAccessible : public QAccessibleWidget
{
public:
    explicit MessageBoxAccessible(QMessageBox *box);

    QString text(QAccessible::Text kind) const override;

private:
    QMessageBox *box() const;
};
