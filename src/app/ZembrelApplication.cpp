#include "ZembrelApplication.h"

#include <QMessageBox>

#include <exception>

ZembrelApplication::ZembrelApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Element Zembrel Plus"));
}

bool ZembrelApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showError(QStringLiteral("An unexpected error occurred"));
    }
    return true;
}

QString ZembrelApplication::errorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ZembrelApplication::showError(const QString &message)
{
    QMessageBox box(
        QMessageBox::Critical, applicationName(), errorBoxText(message), QMessageBox::Ok, activeWindow());
    box.exec();
}
