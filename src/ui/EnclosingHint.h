#pragma once

#include <QObject>

class QWidget;

// Keeps a window's hints following the pointer back out of a control: the
// control around it gets no enter event then, so without help its hint would
// not show again until the pointer left and re-entered it. Watches the
// window's controls that have a hint (statusTip) when it is made; the hint of
// the nearest enclosing control that has one is sent as a status tip.
class EnclosingHint : public QObject
{
    Q_OBJECT

public:
    explicit EnclosingHint(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showHintAround(QWidget *left);
};
