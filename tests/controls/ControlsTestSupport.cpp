/*
 * Helpers shared by the control tests: a font pinned for repeatable pixels, a widget's rendering
 * as an RGB32 image, colour and area comparisons that ignore alpha, mouse events sent straight to
 * a widget, and PrintTo overloads that let gtest show Qt values in failure messages. The event
 * helpers go straight to the widget rather than through the window system.
 */
#include "ControlsTestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <ostream>

QFont pinnedFont(int pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QImage renderOf(QWidget *widget)
{
    // Converting to RGB32 drops alpha, so pixels compare with qRgb values and with images built in
    // that format.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage composedOver(const QImage &picture, const QColor &background)
{
    QImage result(picture.size(), QImage::Format_RGB32);
    // Filling first means any transparent part of the picture shows the background once drawn.
    result.fill(background);
    QPainter painter(&result);
    painter.drawImage(0, 0, picture);
    return result;
}

bool sameArea(const QImage &image, const QRect &area, const QImage &expected)
{
    // Both sides are converted, so images with the same pixels in different formats still compare
    // equal.
    return image.copy(area).convertToFormat(QImage::Format_RGB32) ==
        expected.convertToFormat(QImage::Format_RGB32);
}

bool containsColor(const QImage &image, const QRect &area, const QColor &color)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // valid skips points of area that fall outside the image; the loops include bottom()
            // and right() because QRect's edges are inclusive.
            if (image.valid(x, y) && (image.pixel(x, y) & RGB_MASK) == (color.rgb() & RGB_MASK))
                return true;
        }
    }
    return false;
}

void sendMouse(QWidget *widget, int type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The global position is mapped from the local one, so a handler reading either sees the same
    // point.
    QMouseEvent event(static_cast<QEvent::Type>(type), QPointF(at), QPointF(widget->mapToGlobal(at)), button,
        buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void press(QWidget *widget, QPoint at)
{
    sendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

void moveHeld(QWidget *widget, QPoint to)
{
    sendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
}

void release(QWidget *widget, QPoint at)
{
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void doubleClick(QWidget *widget, QPoint at)
{
    press(widget, at);
    release(widget, at);
    sendMouse(widget, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    release(widget, at);
}

void PrintTo(const QColor &color, std::ostream *out)
{
    *out << color.name().toStdString();
}

void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ")";
}

void PrintTo(const QPoint &point, std::ostream *out)
{
    *out << "(" << point.x() << ", " << point.y() << ")";
}

void PrintTo(const QSize &size, std::ostream *out)
{
    *out << size.width() << " x " << size.height();
}
