#pragma once

#include <QDialog>

class QTextBrowser;

// The program's own window for its help pages, for a desktop that has
// nothing to show them with. It reads the plain pages of the help folder and
// follows the links between them; its title is the title of the page shown.
// Escape or "Close" closes it.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows the page at path, or a few words saying that it is missing.
    void showPage(const QString &path);

    QTextBrowser *browser() const { return m_browser; }

private:
    void showTitle();

    QTextBrowser *m_browser;
};
