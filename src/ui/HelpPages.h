#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class HelpWindow;
class QWidget;
class ShellServices;

// Help numbers of the windows that have a help page.
namespace HelpContext {
inline constexpr int MainWindow = 10;
inline constexpr int Elements = 20;
inline constexpr int Skins = 30;
inline constexpr int Groups = 40;
inline constexpr int Progress = 50;
inline constexpr int AboutBox = 730;
} // namespace HelpContext

// A window's help number; 0 when it has none.
void setHelpContext(QWidget *window, int helpContext);
int helpContextOf(const QWidget *window);

// The page, relative to the program's data folder, that a help number
// opens; empty for numbers without a page.
QString helpPageFor(int helpContext);

// The application-wide help handler: F1 in any window opens the page of the
// help number of the window it was pressed in (the active one, since keys go
// there), through the shell's launchDocument, whatever has the focus. A page
// the desktop cannot show goes to the program's own help window instead.
class ShowHelpPage : public QObject
{
    Q_OBJECT

public:
    // dataDir: the folder of the program's data, with its trailing separator.
    ShowHelpPage(QString dataDir, ShellServices &shell, QObject *parent = nullptr);

    // Opens the page of the given window; does nothing for a window without
    // one. The help window, when it is needed, belongs to that window, so it
    // takes input while that window is modal.
    void showFor(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showInHelpWindow(const QString &path, QWidget *owner);

    QString m_dataDir;
    ShellServices &m_shell;
    QPointer<HelpWindow> m_window; // gone with the window that owned it
};
