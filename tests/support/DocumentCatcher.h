#pragma once

#include "UtilsU.h"

#include <QList>
#include <QUrl>

// Catches what the program hands to the desktop while it lives.
class DocumentCatcher
{
public:
    DocumentCatcher()
        : m_previous(setDocumentLauncher([this](const QUrl &url) { opened.append(url); }))
    { }
    ~DocumentCatcher() { setDocumentLauncher(std::move(m_previous)); }

    QList<QUrl> opened;

private:
    DocumentLauncher m_previous;
};
