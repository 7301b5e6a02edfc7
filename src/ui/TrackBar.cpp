/*
 * Maps Up and Page Up to steps towards smaller values and Down and Page Down to larger ones;
 * QSlider handles every other key unchanged.
 */
#include "TrackBar.h"

#include <QKeyEvent>

TrackBar::TrackBar(QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{ }

void TrackBar::keyPressEvent(QKeyEvent *event)
{
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    default:
        QSlider::keyPressEvent(event);
        return;
    }
    triggerAction(action);
    // Stops any repeating action, so one press moves the thumb by one step and no more.
    setRepeatAction(SliderNoAction);
    event->accept();
}
