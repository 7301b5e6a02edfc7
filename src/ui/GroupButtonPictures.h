#pragma once

#include <QIcon>

// The pictures of the groups dialog's All and None buttons, drawn rather
// than stored. Disabled buttons show them greyed by the style.

// A green tick.
QIcon allPicture();
// A red circle crossed by a diagonal bar.
QIcon nonePicture();
