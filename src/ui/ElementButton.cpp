#include "ElementButton.h"

#include "Contrast.h"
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
    const QColor upFace = palette.color(QPalette::Button);
    // A dark theme's Mid is barely darker than its Button, so a pressed
    // element could hardly be told from an unpressed one; and a grey
    // between them leaves its small caption barely readable.
    const QColor downFace = distinctFaceForCaption(palette.color(QPalette::Mid), upFace);
    const QBrush face(down ? downFace : upFace);
    qDrawWinButton(&painter, rect, palette, down, &face);
    painter.setPen(readableOn(palette.color(QPalette::ButtonText), face.color(), SmallTextContrast));
    painter.setClipRect(rect);
    painter.drawText(rect.translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter, caption);
    if (focusMark)
        paintFocusMark(painter, rect.adjusted(3, 3, -4, -4), FocusMarkShape::Rectangle);
    painter.restore();
}
