/*
 * Builds the message for an address the desktop could not open, choosing mail or browser wording
 * by a "mailto:" prefix in any letter case, and shows it in a modal box whose text can be
 * selected.
 */
#include "UnopenedLink.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QString unopenedText(const char *missing, const QString &address)
{
    return QStringLiteral("%1\n\n%2\n\nYou can copy it from here.").arg(QLatin1StringView(missing), address);
}

} // namespace

QString unopenedLinkText(const QString &address)
{
    // For "MAILTO:a@b" the prefix still matches, and only "a@b" appears in the text.
    const QLatin1StringView mailScheme("mailto:");
    if (address.startsWith(mailScheme, Qt::CaseInsensitive))
        return unopenedText(
            "No mail program could be opened to write to this address:", address.mid(mailScheme.size()));
    return unopenedText("No web browser could be opened for this address:", address);
}

void tellLinkNotOpened(const QString &address, QWidget *parent)
{
    QMessageBox box(QMessageBox::Information, QApplication::applicationName(), unopenedLinkText(address),
        QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}
