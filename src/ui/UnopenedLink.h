#pragma once

#include <QString>

class QWidget;

// The words that tell the learner the desktop could not open an address
// (a "mailto:" address or a web address), with the address itself on a line
// of its own and without its "mailto:".
QString unopenedLinkText(const QString &address);

// Tells it in a message box over parent. The text can be selected, so the
// learner can copy the address into a program of their own.
void tellLinkNotOpened(const QString &address, QWidget *parent);
