#pragma once

#include "ElementTable.h"

#include <initializer_list>

// A table with exactly these atomic numbers selected.
inline ElementTable selecting(std::initializer_list<int> indexes)
{
    ElementTable table;
    for (int index = 1; index <= ElementCount; ++index)
        table[index].Selected = false;
    for (int index : indexes)
        table[index].Selected = true;
    return table;
}
