#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <iosfwd>

class QWidget;

/// A font that draws the same on every machine: DejaVu Sans at a pixel size,
/// without smoothing, so text pixels have exactly the pen's colour.
QFont pinnedFont(int pixels = 11);

/// What the user sees of `widget`: its own rendering, at one pixel per pixel.
QImage renderOf(QWidget *widget);

/// `picture` drawn over `background`, the way a box shows its cell.
QImage composedOver(const QImage &picture, const QColor &background);

/// Whether `area` of `image` equals `expected` pixel for pixel.
bool sameArea(const QImage &image, const QRect &area, const QImage &expected);

/// Whether some pixel in `area` of `image` has exactly `color`.
bool containsColor(const QImage &image, const QRect &area, const QColor &color);

/// Sends one mouse event straight to `widget`, as the window system would
/// to the widget holding the mouse. `buttons` is the state after the event.
void sendMouse(QWidget *widget, int type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons);

void press(QWidget *widget, QPoint at);
void moveHeld(QWidget *widget, QPoint to);
void release(QWidget *widget, QPoint at);
/// Press, release, double click, release: a double click as the user makes it.
void doubleClick(QWidget *widget, QPoint at);

void PrintTo(const QColor &color, std::ostream *out);
void PrintTo(const QRect &rect, std::ostream *out);
void PrintTo(const QPoint &point, std::ostream *out);
void PrintTo(const QSize &size, std::ostream *out);
