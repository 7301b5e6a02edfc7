#include "HelpWindow.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString FallbackTitle = QStringLiteral("Help");

// Room for lines of the pages' length and a good part of a page, measured in
// the window's font so it grows with it.
QSize readingSize(const QFontMetrics &metrics)
{
    return {metrics.averageCharWidth() * 90, metrics.lineSpacing() * 34};
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent)
    : QDialog(parent)
    , m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(FallbackTitle);
    // A web address in a page goes to the desktop; the pages themselves stay
    // in this window.
    m_browser->setOpenExternalLinks(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(buttons);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::showTitle);
    resize(readingSize(fontMetrics()));
}

void HelpWindow::showPage(const QString &path)
{
    if (QFileInfo(path).isFile()) {
        m_browser->setSource(QUrl::fromLocalFile(path));
        return;
    }
    m_browser->setHtml(QStringLiteral("<p>The help page %1 could not be found.</p>")
                           .arg(QDir::toNativeSeparators(path).toHtmlEscaped()));
    showTitle();
}

void HelpWindow::showTitle()
{
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? FallbackTitle : title);
}
