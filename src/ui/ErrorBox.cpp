/*
 * Builds and shows the application's modal error message box.
 */
#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

QString errorBoxText(const QString &message)
{
    // Example: "saved" ends after '.', so it becomes "saved."; "done." or "done!" stays as it is.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showErrorBox(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), errorBoxText(message),
        QMessageBox::Ok, QApplication::activeWindow());
    // Messages name files and folders, which may look like markup.
    box.setTextFormat(Qt::PlainText);
    // Blocks in a local event loop until the learner presses OK.
    box.exec();
}
