#pragma once

#include <QDialog>

class LinkLabel;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class ShellServices;

// The small box that names the program, its version and its makers, with a
// mail link and a web link. Its texts keep the design's colours where they
// are readable on the desktop's, and the nearest readable ones where not.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    // The mail and web links open through `shell`; an address the desktop
    // cannot open is shown in a message, to be copied.
    TAboutBox(ShellServices &shell, QWidget *parent = nullptr);

    QLabel *lblProduct = nullptr;
    QLabel *lblShadow = nullptr;
    QLabel *ProgramIcon = nullptr;
    QLabel *lblVer = nullptr;
    QLabel *lblBy = nullptr;
    QGroupBox *gpBox = nullptr;
    QPlainTextEdit *memCredits = nullptr;
    QLabel *imgEmail = nullptr;
    LinkLabel *lblEmail = nullptr;
    QLabel *imgWWW = nullptr;
    LinkLabel *lblWWW = nullptr;
    QPushButton *btnOk = nullptr;

    void lblEmailClick();
    void lblWWWClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openLink(const QString &address);

    ShellServices &m_shell;
};
