#pragma once

#include <QObject>

class TdxfColorButton;

// Marks the keyboard focus on coloured buttons, which draw no mark of their
// own: a watched button repaints when it takes or loses the focus, and while
// it shows the focus (showsFocusMark) a dotted oval is painted over its face
// once the button has painted itself.
class ColorButtonFocusMark : public QObject
{
    Q_OBJECT

public:
    explicit ColorButtonFocusMark(QObject *parent);

    void watch(TdxfColorButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
