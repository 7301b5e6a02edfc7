#pragma once

#include <QObject>

class QWidget;

// Shows in a window's status bar the hint of the control that takes the
// keyboard focus, as pointing at the control shows it: once the learner moves
// the focus by keyboard (see showsFocusMark), the control that takes it sends
// its hint, or that of the nearest control around it that has one, as a
// status tip; an empty one where none has a hint.
class FocusHint : public QObject
{
    Q_OBJECT

public:
    explicit FocusHint(QWidget *window);

signals:
    // The hint of `control`, which has just taken the focus, has been sent.
    void shown(QWidget *control);

private:
    void focusMoved(QWidget *now);

    QWidget *m_window;
};
