#pragma once

#include "LogBrush.h"
#include "LogFont.h"
#include "LogPen.h"

#include <variant>

// An entry of a metafile's object table. Objects this program does not draw
// with (palettes, regions) still take their place in the table, as
// std::monostate, so that later objects keep their numbers.
using GdiObject = std::variant<std::monostate, LogPen, LogBrush, LogFont>;
