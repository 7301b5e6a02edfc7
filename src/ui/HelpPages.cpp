#include "HelpPages.h"

#include "HelpWindow.h"
#include "ShellServices.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

const char *const HelpContextProperty = "HelpContext";

} // namespace

void setHelpContext(QWidget *window, int helpContext)
{
    window->setProperty(HelpContextProperty, helpContext);
}

int helpContextOf(const QWidget *window)
{
    return window ? window->property(HelpContextProperty).toInt() : 0;
}

QString helpPageFor(int helpContext)
{
    switch (helpContext) {
    case HelpContext::MainWindow:
        return QStringLiteral("help/help.htm");
    case HelpContext::Elements:
        return QStringLiteral("help/elements.htm");
    case HelpContext::Skins:
        return QStringLiteral("help/skins.htm");
    case HelpContext::Groups:
        return QStringLiteral("help/groups.htm");
    case HelpContext::Progress:
        return QStringLiteral("help/progress.htm");
    default:
        return {};
    }
}

ShowHelpPage::ShowHelpPage(QString dataDir, ShellServices &shell, QObject *parent)
    : QObject(parent)
    , m_dataDir(std::move(dataDir))
    , m_shell(shell)
{ }

void ShowHelpPage::showFor(QWidget *window)
{
    const QString page = helpPageFor(helpContextOf(window));
    if (page.isEmpty())
        return;
    const QString path = m_dataDir + page;
    m_shell.launchDocument(
        path, [self = QPointer<ShowHelpPage>(this), path, owner = QPointer<QWidget>(window)] {
            if (self && owner)
                self->showInHelpWindow(path, owner);
        });
}

void ShowHelpPage::showInHelpWindow(const QString &path, QWidget *owner)
{
    if (!m_window)
        m_window = new HelpWindow(owner);
    else if (m_window->parentWidget() != owner)
        m_window->setParent(owner, m_window->windowFlags());
    m_window->showPage(path);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

bool ShowHelpPage::eventFilter(QObject *watched, QEvent *event)
{
    // Only the press that reaches a widget counts, so F1 opens one page, not
    // one for each object the event passes on its way.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        // An open drop-down list takes the keys in a pop-up of its own,
        // which is no window of the program: the page is the active one's.
        QWidget *window = static_cast<QWidget *>(watched)->window();
        if (window->windowType() == Qt::Popup && QApplication::activeWindow())
            window = QApplication::activeWindow();
        showFor(window);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
