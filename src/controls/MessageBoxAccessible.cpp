/*
 * Presents a QMessageBox as an alert. Its name, description, value and help come from the box's
 * caption, its text and its informative text.
 */
#include "MessageBoxAccessible.h"

#include <QMessageBox>

MessageBoxAccessible::MessageBoxAccessible(QMessageBox *box)
    : QAccessibleWidget(box, QAccessible::AlertMessage)
{ }

QMessageBox *MessageBoxAccessible::box() const
{
    return static_cast<QMessageBox *>(widget());
}

QString MessageBoxAccessible::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Name: {
        const QString caption = QAccessibleWidget::text(kind);
        // When the base class gives no name, the message text names the alert.
        return caption.isEmpty() ? box()->text() : caption;
    }
    case QAccessible::Description: {
        if (!widget()->accessibleDescription().isEmpty())
            return widget()->accessibleDescription();
        const QString more = box()->informativeText();
        // Example: text "Save?" with informative text "Unsaved changes" gives "Save?\nUnsaved
        // changes"; without informative text only "Save?" is returned.
        return more.isEmpty() ? box()->text() : box()->text() + QLatin1Char('\n') + more;
    }
    case QAccessible::Value:
        return box()->text();
    case QAccessible::Help:
        return box()->informativeText();
    default:
        return QAccessibleWidget::text(kind);
    }
}
