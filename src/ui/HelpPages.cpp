#include "HelpPages.h"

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

ShowHelpPage::ShowHelpPage(QString appDir, ShellServices &shell, QObject *parent)
    : QObject(parent)
    , m_appDir(std::move(appDir))
    , m_shell(shell)
{ }

void ShowHelpPage::showFor(const QWidget *window) const
{
    const QString page = helpPageFor(helpContextOf(window));
    if (!page.isEmpty())
        m_shell.launchDocument(m_appDir + page);
}

bool ShowHelpPage::eventFilter(QObject *watched, QEvent *event)
{
    // Only the press that reaches a widget counts, so F1 opens one page, not
    // one for each object the event passes on its way.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        // An open drop-down list takes the keys in a pop-up of its own,
        // which is no window of the program: the page is the active one's.
        const QWidget *window = static_cast<QWidget *>(watched)->window();
        if (window->windowType() == Qt::Popup && QApplication::activeWindow())
            window = QApplication::activeWindow();
        showFor(window);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
