#pragma once

#include <QImage>
#include <QSize>

/// What every check box shares: the strip of ready-made box looks and the
/// one off-screen buffer they all compose their picture in.
///
/// The strip is the resource ":/controls/checkbox" (ready pixels, see
/// PixelPicture), drawn from checkbox.png: square cells of the
/// strip's height, four per look (unchecked, checked, unchecked disabled,
/// checked disabled), each with its transparent colour in its bottom-left
/// pixel. It is read on first use. A missing or unreadable strip leaves it
/// empty: no looks, cell size 0, and every cell null.
///
/// Beside it, ":/controls/checkbox@2x" holds the same looks drawn at twice
/// the size, for screens of higher density; it is used only while it
/// matches the strip cell for cell.
namespace dxfRes {

/// Which of a look's four cells.
enum CellKind { Unchecked = 0, Checked = 1, UncheckedDisabled = 2, CheckedDisabled = 3 };

/// The number of looks (strip width ÷ (4 × height)); 0 without a strip.
int lookCount();

/// The side of a square cell (the strip's height); 0 without a strip.
int cellSize();

/// One cell, ready to draw: its transparent colour made transparent.
/// `style` counts from 1. Null when there is no such cell. For a
/// `devicePixelRatio` above 1 the cell comes from the finer strip, resized
/// to the screen's pixels and marked with that ratio, so that it still
/// covers cellSize() × cellSize() pixels of the box; without a finer strip,
/// from the strip.
QImage cell(int style, CellKind kind, qreal devicePixelRatio = 1);

/// Puts another strip in place of the shipped ones, for the rest of the
/// run; a null or ill-shaped picture empties it. `finer` is the same looks
/// at twice the size, or null for none. Lets a program (or a test) show
/// other looks, or none.
void replaceStrip(const QImage &strip, const QImage &finer = {});

/// The shared paint buffer, at least `size` logical pixels at device pixel
/// ratio `dpr`. It only grows. Valid until the next call: paint into it and
/// copy it out at once.
QImage &paintBuffer(QSize size, qreal dpr);

} // namespace dxfRes
