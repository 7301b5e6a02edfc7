#pragma once

#include <QStringList>
#include <QStringView>

// The picture dialog's choices, written as pairs of description and
// ";"-separated patterns, all separated by "|".
inline constexpr char16_t WallpaperFilter[] =
    u"All Supported Graphic Files|*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|GIF Image (*.gif)|*.gif|"
    u"JPEG Image File (*.jpg;*.jpeg)|*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|"
    u"Metafiles (*.wmf)|*.wmf|Enhanced Metafiles (*.emf)|*.emf";

// The same choices as a file dialog's name filters, "Description (*.a *.b)",
// one per choice. Each pattern comes in lower and upper case too, since the
// endings are matched without regard to case when a picture is read but a
// file dialog may match them exactly. A dialog shown with
// QFileDialog::HideNameFilterDetails shows the descriptions as written.
QStringList pictureNameFilters(QStringView filter);
