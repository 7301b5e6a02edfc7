/*
 * Makes a status-bar hint follow the pointer back out of a control into the control around it. The
 * constructor installs this object as an event filter on every control of the window that has a
 * status tip at that moment; controls added later are not watched. When a watched control gets a
 * leave event, the check waits one turn of the event loop. It then sends, to the left control's
 * parent, the status tip of the nearest control from that parent upward that has one, but only
 * when the pointer is inside that parent and over none of its visible direct children.
 */
#include "EnclosingHint.h"

#include <QApplication>
#include <QPointer>
#include <QStatusTipEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// Only direct children are checked: a visible one under the pointer has taken the pointer, so that
// control's own hint applies instead.
bool aChildIsUnderMouse(const QWidget *widget)
{
    const QList<QWidget *> children = widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return std::any_of(children.begin(), children.end(),
        [](const QWidget *child) { return child->isVisible() && child->underMouse(); });
}

} // namespace

EnclosingHint::EnclosingHint(QWidget *window)
    : QObject(window)
{
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->statusTip().isEmpty())
            control->installEventFilter(this);
    }
}

bool EnclosingHint::eventFilter(QObject *watched, QEvent *event)
{
    // The pointer is `left` by value in a QPointer, so a control destroyed before the deferred
    // call runs is skipped.
    if (event->type() == QEvent::Leave && watched->isWidgetType()) {
        // The control empties the hint after this filter, and the control
        // the pointer went to, if any, shows its own on entering: look after
        // both have happened.
        QPointer<QWidget> left = static_cast<QWidget *>(watched);
        QTimer::singleShot(0, this, [this, left] {
            if (left)
                showHintAround(left);
        });
    }
    // The base filter returns false here, so the leave event still reaches the control.
    return QObject::eventFilter(watched, event);
}

void EnclosingHint::showHintAround(QWidget *left)
{
    // A window has no enclosing control, so leaving one shows nothing.
    QWidget *around = left->isWindow() ? nullptr : left->parentWidget();
    if (!around || !around->underMouse() || aChildIsUnderMouse(around))
        return;
    // The walk stops after the window itself, so no hint is taken from outside the window.
    for (QWidget *holder = around; holder; holder = holder->isWindow() ? nullptr : holder->parentWidget()) {
        if (!holder->statusTip().isEmpty()) {
            QStatusTipEvent tip(holder->statusTip());
            QApplication::sendEvent(around, &tip);
            return;
        }
    }
}
