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
    m_finerPicture = picture;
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
    if (devicePixelRatioF() > 1 && !m_finerPicture.isNull()) {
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
