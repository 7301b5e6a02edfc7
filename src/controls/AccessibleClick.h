#pragma once

#include <QPoint>

class QAbstractButton;
class QWidget;

// What a screen reader's press or toggle does to a control: what a click of
// the pointer does, once the call that asked for it has returned. A click may
// open a modal window, whose loop would otherwise hold that call, and with it
// the screen reader, until the window was closed.

// A press and a release of the left button at `at` on `control` (its
// middle when not given), delivered as the window system's are: a control
// that its press disables gets no release, as under a real pointer.
void clickWithPointerLater(QWidget *control);
void clickWithPointerLater(QWidget *control, QPoint at);

// The button's own click, which is what the pointer's click runs.
void clickLater(QAbstractButton *button);
