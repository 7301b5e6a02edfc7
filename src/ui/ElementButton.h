#pragma once

#include <QAbstractButton>

class QPainter;
class QPalette;

// One element's toggle on the configuration grid: pressed means the element
// may be asked. Each button toggles on its own; none affects another. The
// grid lets one button at a time be the stop of the Tab key (see
// ElementGridKeys); Space toggles the focused button as a click does, and a
// dotted frame marks it while the learner walks the window by keyboard. A
// click gives no focus. A screen reader reads it as a checkable button named
// after its element.
class ElementButton : public QAbstractButton
{
    Q_OBJECT

public:
    ElementButton(int atomicNumber, QWidget *parent);

    // The atomic number, which is all that tells the buttons apart.
    int tag() const { return m_tag; }

    QSize sizeHint() const override;

signals:
    // Every movement of the pointer over the button, pressed or not.
    void pointerMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int m_tag;
};

// Draws a flat-faced toggle: raised with the caption centred when up, sunken
// on a darker face with the caption shifted a pixel when down, and the focus
// mark inside the bevel when `focusMark`. Colours come from the palette's
// button roles, moved just enough that the two faces are plainly distinct
// and the caption is readable on each.
void paintElementButton(QPainter &painter, const QRect &rect, const QString &caption, bool down,
    const QPalette &palette, bool focusMark);
