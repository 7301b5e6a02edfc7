#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QImage>

class DibHeader;

// What TransparentBlt and AlphaBlend do to a bitmap before it is drawn.

// 'image', read from the 32-bit bitmap 'dib' with 'header', with the
// premultiplied alpha its fourth bytes hold, as AlphaBlend takes them;
// unchanged when the bitmap has no such bytes.
QImage withStoredAlpha(const QImage &image, const DibHeader &header, QByteArrayView dib);

// 'image' with every pixel of 'colour' made transparent.
QImage withoutColour(const QImage &image, QColor colour);
