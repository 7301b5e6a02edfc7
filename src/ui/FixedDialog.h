#pragma once

#include <QSize>

class QDialog;

// Makes a dialog of fixed design: its size cannot change, its title bar
// offers only a close button, and it never stays minimised. The dialogs
// open while the main window is hidden, so a minimised one would leave the
// learner with nothing on screen; one that a window manager minimises all
// the same comes straight back.
void makeFixedDialog(QDialog *dialog, QSize size);
