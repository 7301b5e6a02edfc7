/*
 * Defers clicks to the event loop's next turn through zero-delay timers owned by the control, so a
 * control destroyed first gets none.
 */
#include "AccessibleClick.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

void clickWithPointerLater(QWidget *control)
{
    clickWithPointerLater(control, control->rect().center());
}

void clickWithPointerLater(QWidget *control, QPoint at)
{
    QTimer::singleShot(0, control, [control, at] {
        // Both positions are taken when the timer fires, so a window moved in the meantime is
        // accounted for.
        const QPointF local = at;
        const QPointF global = control->mapToGlobal(local);
        // The press may destroy the control; the guard keeps the release from going to a freed
        // widget.
        const QPointer<QWidget> alive(control);
        QMouseEvent press(
            QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(control, &press);
        if (!alive)
            return;
        QMouseEvent release(
            QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control, &release);
    });
}

void clickLater(QAbstractButton *button)
{
    QTimer::singleShot(0, button, &QAbstractButton::click);
}
