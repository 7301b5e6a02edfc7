/*
 * Makes a QLabel behave as a link. It installs the controls' accessibility, shows a pointing hand
 * and takes focus only by Tab. It emits activated on a left release inside it, or on Return, Enter
 * or Space pressed without modifiers, and draws a focus mark when showsFocusMark allows.
 */
#include "LinkLabel.h"

#include "ControlsAccessibility.h"
#include "FocusMark.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

LinkLabel::LinkLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    installControlsAccessibility();
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // The release must land inside the label, so letting go after dragging off it does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit activated();
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The keypad modifier is let through so that the keypad's Enter counts; with any other
        // modifier the key goes on to QLabel.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            emit activated();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!showsFocusMark(this))
        return;
    QPainter painter(this);
    // Shrunk by one pixel on the right and bottom so the outline stays inside the widget.
    paintFocusMark(painter, rect().adjusted(0, 0, -1, -1), FocusMarkShape::Rectangle);
}
