#pragma once

#include <QApplication>

// The application object. An error escaping any event handler ends that
// event only: the learner reads it in one error box and the program goes on.
class ZembrelApplication : public QApplication
{
    Q_OBJECT

public:
    ZembrelApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The text of the error box: the message, with a full stop added when it
    // ends in a character that sorts after one.
    static QString errorBoxText(const QString &message);

    // Shows the error box, captioned with the application title.
    static void showError(const QString &message);
};
