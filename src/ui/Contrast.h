#pragma once

#include <QColor>

// Contrast between colours as the web's accessibility guidelines measure it:
// (L1 + 0.05) / (L2 + 0.05) of the relative luminances, from 1 (the same) to
// 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

// Text needs at least this much against what it is drawn on.
inline constexpr double ReadableContrast = 4.5;

// Small text is drawn smooth, which dims the edges of its strokes: its
// colour aims at this much so that what reaches the screen still has the
// readable contrast.
inline constexpr double SmallTextContrast = 6.0;

// Two faces that must be told apart at a glance, such as a pressed and an
// unpressed button, need at least this much between them.
inline constexpr double DistinctContrast = 3.0;

// 'text' itself when it has 'minimum' contrast against 'background';
// otherwise the nearest colour of the same hue that has it, made lighter on a
// dark background and darker on a light one (black or white at the end).
QColor readableOn(const QColor &text, const QColor &background, double minimum = ReadableContrast);

// A face told from `other` by at least `distinct`, on which a caption in
// black or white can have SmallTextContrast: `face` moved away from `other`
// as far as `distinct` asks, and on until a caption is readable.
QColor distinctFaceForCaption(const QColor &face, const QColor &other, double distinct = DistinctContrast);
