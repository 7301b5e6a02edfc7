#pragma once

#include <QRect>
#include <QString>

class QWidget;
class TdxfColorButton;

// A coloured command button of the configuration dialog: its caption is also
// its accessible name, and its hint shows in the dialog's status bar.
TdxfColorButton *makeColourButton(
    QWidget *parent, const QRect &geometry, const QString &caption, const QString &hint);
