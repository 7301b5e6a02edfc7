#pragma once

#include "Windows1252.h"

#include <QString>

#include <string_view>

// Names and symbols are single-byte Windows-1252 text.
inline QString fromTableText(std::string_view bytes)
{
    return fromWindows1252(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}
