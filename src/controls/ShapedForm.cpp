#include "ShapedForm.h"

#include "ShapeRuns.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace {

// Changing a window's flags hides it; a shown window is shown again.
void changeWindowFlags(QWidget *window, Qt::WindowFlags flags)
{
    if (window->windowFlags() == flags)
        return;
    const bool visible = window->isVisible();
    window->setWindowFlags(flags);
    if (visible)
        window->show();
}

// Key pixels near the drawing take the colour of a neighbour in it, a few
// pixels out: resized smoothly for a screen between scales, the drawing's
// edge then blends with itself rather than with the key colour, which the
// outline, cut in whole pixels, may let through by a fraction of one.
QImage bledOverKey(const QImage &picture)
{
    if (picture.isNull())
        return {};
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb key = image.pixel(0, 0) & RGB_MASK;
    const auto isKey = [key](
                           const QImage &from, int x, int y) { return (from.pixel(x, y) & RGB_MASK) == key; };
    constexpr int reach = 3;
    constexpr QPoint neighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int pass = 0; pass < reach; ++pass) {
        const QImage before = image;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!isKey(before, x, y))
                    continue;
                for (const QPoint step : neighbours) {
                    const QPoint at = QPoint(x, y) + step;
                    if (before.valid(at) && !isKey(before, at.x(), at.y())) {
                        image.setPixel(x, y, before.pixel(at));
                        break;
                    }
                }
            }
        }
    }
    return image;
}

} // namespace

TShapedForm::TShapedForm(QWidget *parent)
    : QWidget(parent)
{
    resize(105, 105);
    m_savedFlags = window()->windowFlags();
}

void TShapedForm::setPicture(const QImage &picture)
{
    m_picture = picture;
    m_picture.setDevicePixelRatio(1);
    if (!m_picture.isNull())
        resize(m_picture.size());
    updateGeometry();
    update();
}

void TShapedForm::setFinerPicture(const QImage &picture)
{
    m_finerPicture = bledOverKey(picture);
    update();
}

void TShapedForm::setActive(bool active)
{
    m_active = active;
    if (active)
        shapeWindow();
    else
        unshapeWindow();
}

QSize TShapedForm::sizeHint() const
{
    return m_picture.isNull() ? QSize(105, 105) : m_picture.size();
}

void TShapedForm::shapeWindow()
{
    QWidget *target = window();
    // Shaping twice must not make the frameless look the one to go back to.
    if (!m_shaped)
        m_savedFlags = target->windowFlags();
    if (m_picture.isNull())
        return;
    changeWindowFlags(target, m_savedFlags | Qt::FramelessWindowHint);
    m_shaped = true;
    const QList<QRect> runs = shapeRuns(m_picture, mapTo(target, QPoint(0, 0)));
    if (runs.isEmpty())
        target->clearMask();
    else
        target->setMask(shapeRegion(runs));
    target->update();
}

void TShapedForm::unshapeWindow()
{
    QWidget *target = window();
    target->clearMask();
    if (m_shaped) {
        changeWindowFlags(target, m_savedFlags);
        m_shaped = false;
    }
}

bool TShapedForm::startsMove(QPoint at) const
{
    if (!m_active)
        return false;
    if (m_alwaysMove)
        return true;
    return m_picture.valid(at) && (m_picture.pixel(at) & RGB_MASK) == (m_captionColor.rgb() & RGB_MASK);
}

bool TShapedForm::askSystemMove(QWindow *window)
{
    return window->startSystemMove();
}

void TShapedForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Whatever enlarges the picture on its way to device pixels counts: the
    // screen's ratio, or the scale of a grab or a print.
    const bool enlarged = painter.deviceTransform().mapRect(QRectF(0, 0, 1, 1)).width() > 1;
    if (enlarged && !m_finerPicture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), m_picture.size()), m_finerPicture);
    } else {
        painter.drawImage(QPoint(0, 0), m_picture);
    }
}

void TShapedForm::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !startsMove(event->position().toPoint())) {
        QWidget::mousePressEvent(event);
        return;
    }
    QWidget *target = window();
    QWindow *handle = target->windowHandle();
    if (handle != nullptr && askSystemMove(handle))
        return;
    m_moving = true;
    m_grabOffset = event->globalPosition().toPoint() - target->pos();
}

void TShapedForm::mouseMoveEvent(QMouseEvent *event)
{
    if (m_moving)
        window()->move(event->globalPosition().toPoint() - m_grabOffset);
    else
        QWidget::mouseMoveEvent(event);
}

void TShapedForm::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_moving && event->button() == Qt::LeftButton)
        m_moving = false;
    else
        QWidget::mouseReleaseEvent(event);
}
