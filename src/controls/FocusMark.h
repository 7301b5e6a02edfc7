#pragma once

class QPainter;
class QRect;
class QWidget;

// Whether a control shows that it has the keyboard focus: it has it, and the
// learner has moved the focus in its window with the keyboard (Tab or an
// arrow key). A window used with the mouse alone looks as it always did.
bool showsFocusMark(const QWidget *control);

enum class FocusMarkShape { Rectangle, Ellipse };

// Draws the focus mark inside `frame`: a line of single-pixel dots, black
// and white in turn, which shows on a face of any colour.
void paintFocusMark(QPainter &painter, const QRect &frame, FocusMarkShape shape);
