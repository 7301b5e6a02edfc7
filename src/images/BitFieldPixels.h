#pragma once

#include <QByteArrayView>
#include <QImage>

class DibHeader;

// Decodes uncompressed pixels whose channels lie where the header's masks
// say, widening each channel to 8 bits so that its largest value is full
// strength: white in a 16-bit picture is #FFFFFF, not #F8F8F8. 'pixels'
// holds every row the header claims. Null when the picture cannot be
// allocated.
QImage decodeBitFields(QByteArrayView pixels, const DibHeader &header);
