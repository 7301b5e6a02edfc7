#include "ColorButtonFocusMark.h"

#include "FocusMark.h"
#include "dxfColorButton.h"

#include <QEvent>
#include <QPainter>

ColorButtonFocusMark::ColorButtonFocusMark(QObject *parent)
    : QObject(parent)
{ }

void ColorButtonFocusMark::watch(TdxfColorButton *button)
{
    button->installEventFilter(this);
}

bool ColorButtonFocusMark::eventFilter(QObject *watched, QEvent *event)
{
    // A QWidget only, as the button may be being destroyed.
    auto *button = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        button->update();
        break;
    case QEvent::Paint:
        if (!showsFocusMark(button))
            break;
        // The face first, then the mark on it, inside the oval.
        static_cast<QObject *>(button)->event(event);
        {
            QPainter painter(button);
            paintFocusMark(painter, button->rect().adjusted(3, 3, -4, -4), FocusMarkShape::Ellipse);
        }
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
