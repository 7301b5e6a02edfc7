/*
 * Listens to application-wide focus changes and, for this window only, sends a status tip to the
 * control that took the focus.
 */
#include "FocusHint.h"

#include "FocusMark.h"

#include <QApplication>
#include <QStatusTipEvent>
#include <QWidget>

FocusHint::FocusHint(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusMoved(now); });
}

void FocusHint::focusMoved(QWidget *now)
{
    // Ignored when the focus leaves the application, goes to another window, or arrives without a
    // focus mark.
    if (!now || now->window() != m_window || !showsFocusMark(now))
        return;
    QString hint;
    // Stops at the first non-empty hint or after the window, so the event carries an empty hint
    // when no control has one.
    for (const QWidget *holder = now; holder && hint.isEmpty();
         holder = holder->isWindow() ? nullptr : holder->parentWidget())
        hint = holder->statusTip();
    QStatusTipEvent tip(hint);
    QApplication::sendEvent(now, &tip);
    emit shown(now);
}
