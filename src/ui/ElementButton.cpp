#include "ElementButton.h"

#include "ElementGridLayout.h"
#include "FocusMark.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

ElementButton::ElementButton(int atomicNumber, QWidget *parent)
    : QAbstractButton(parent)
    , m_tag(atomicNumber)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    resize(ElementButtonSize, ElementButtonSize);
}

QSize ElementButton::sizeHint() const
{
    return {ElementButtonSize, ElementButtonSize};
}

void ElementButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    // The grid keeps the desktop's button colours whatever colours the
    // learner gave the window around it.
    paintElementButton(
        painter, rect(), text(), isChecked() || isDown(), QApplication::palette(this), showsFocusMark(this));
}

void ElementButton::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerMoved();
    QAbstractButton::mouseMoveEvent(event);
}

void paintElementButton(QPainter &painter, const QRect &rect, const QString &caption, bool down,
    const QPalette &palette, bool focusMark)
{
    painter.save();
    const QBrush face = palette.brush(down ? QPalette::Mid : QPalette::Button);
    qDrawWinButton(&painter, rect, palette, down, &face);
    painter.setPen(palette.color(QPalette::ButtonText));
    painter.setClipRect(rect);
    painter.drawText(rect.translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter, caption);
    if (focusMark)
        paintFocusMark(painter, rect.adjusted(3, 3, -4, -4), FocusMarkShape::Rectangle);
    painter.restore();
}
