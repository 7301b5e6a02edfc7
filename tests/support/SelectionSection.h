#pragma once

#include "ElementTable.h"

#include <QByteArray>

// A settings file's "Selected Elements" section that selects exactly the
// elements `first` to `last`, every other element unselected.
inline QByteArray selectionSection(int first, int last)
{
    QByteArray section = "[Selected Elements]\r\n";
    for (int index = 1; index <= ElementCount; ++index)
        section += QByteArray::number(index) + (index >= first && index <= last ? "=1\r\n" : "=0\r\n");
    return section;
}
