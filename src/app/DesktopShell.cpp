/*
 * Passes each document on to LaunchDocument with the opener given when the shell was made.
 */
#include "DesktopShell.h"

#include "UtilsU.h"

DesktopShell::DesktopShell(QString opener)
    : m_opener(std::move(opener))
{ }

void DesktopShell::launchDocument(const QString &name, std::function<void()> notOpened)
{
    LaunchDocument(name, std::move(notOpened), m_opener);
}
