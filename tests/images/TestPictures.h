#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

// Pictures and files the reader tests are made of, built at run time.

// The colours of the four quadrants of quadrants(), top left, top right,
// bottom left, bottom right.
inline const std::array<QColor, 4> QuadrantColors {
    QColor(220, 30, 30), QColor(30, 200, 40), QColor(40, 50, 210), QColor(240, 240, 240)};

// A picture of four flat quadrants, which survives lossy coding well enough
// to check pixel by pixel away from the edges.
QImage quadrants(QSize size);

// The file 'name' of tests/images/files, made by a program outside this
// project; empty (and a failed expectation) when it is missing.
QByteArray testFile(const char *name);

// 'image' written by Qt's writer of 'format'.
QByteArray encodeWithQt(const QImage &image, const char *format);

// Each of a good file of every type the program reads.
QByteArray goodJpeg();
QByteArray goodGif();
QByteArray goodBmp();
QByteArray goodIco();
QByteArray goodWmf();
QByteArray goodEmf();

// True when each channel of 'actual' is within 'tolerance' of 'expected'
// and 'actual' is opaque.
bool isNear(QRgb actual, QColor expected, int tolerance = 12);

// Checks the centre of each quadrant of 'image' against QuadrantColors.
testing::AssertionResult hasQuadrants(const QImage &image, int tolerance = 12);

// quadrants() of side x side pixels as an 8-bit device-independent bitmap,
// stored bottom row first, as metafiles embed bitmaps.
QByteArray quadrantDib(int side);

// Points as pairs of 16-bit x and y, as metafile records keep them.
QByteArray shortPoints(std::initializer_list<QPoint> points);

bool isTransparent(QRgb pixel);

// Checks that 'image' is exactly 'color' just inside the edges of 'area'
// and transparent just outside them.
testing::AssertionResult filledExactly(const QImage &image, QRect area, QColor color);

// The dark, opaque pixels in 'area': the ink of black text.
int inkedPixels(const QImage &image, QRect area);
