/*
 * Decides whether a control's focus mark is shown, and draws the mark twice over the same path:
 * first a solid white one-pixel line, then a black line dashed one on, one off.
 */
#include "FocusMark.h"

#include <QPainter>
#include <QWidget>

bool showsFocusMark(const QWidget *control)
{
    return control->hasFocus() && control->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void paintFocusMark(QPainter &painter, const QRect &frame, FocusMarkShape shape)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const auto draw = [&] {
        if (shape == FocusMarkShape::Ellipse)
            painter.drawEllipse(frame);
        else
            painter.drawRect(frame);
    };
    painter.setPen(QPen(Qt::white, 0));
    draw();
    QPen dots(Qt::black, 0);
    dots.setDashPattern({1, 1});
    painter.setPen(dots);
    draw();
    painter.restore();
}
