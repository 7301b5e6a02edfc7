#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

// Deals with each modal window that opens while a test drives the program:
// hands it to a check, which may answer it, and closes it if the check left
// it open, so that the modal loop the program entered ends.
class ModalWatcher
{
public:
    using Check = std::function<void(QWidget *modal)>;

    explicit ModalWatcher(Check check = {})
        : m_check(std::move(check))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    int seen() const { return m_seen; }
    // The text of the last message box seen.
    QString lastText() const { return m_lastText; }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last)
            return;
        m_last = modal;
        ++m_seen;
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            m_lastText = box->text();
        if (m_check)
            m_check(modal);
        if (!modal->isVisible())
            return;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->done(QDialog::Accepted);
        else
            modal->close();
    }

    Check m_check;
    QTimer m_timer;
    QPointer<QWidget> m_last;
    int m_seen = 0;
    QString m_lastText;
};
