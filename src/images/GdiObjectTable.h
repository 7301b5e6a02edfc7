#pragma once

#include "GdiObject.h"

#include <optional>
#include <set>
#include <vector>

// The object table of a metafile being played: pens, brushes and fonts under
// the numbers by which records select and delete them. Numbers outside the
// table are refused, never used to index it.
class GdiObjectTable
{
public:
    explicit GdiObjectTable(quint32 size);

    // Puts 'object' in the lowest free place, as Windows metafiles number
    // their objects. False when the table is full.
    bool insert(GdiObject object);
    // Puts 'object' at 'index', as enhanced metafiles number them. False
    // when 'index' is outside the table.
    bool put(quint32 index, GdiObject object);
    // Null when 'index' is outside the table or holds nothing.
    const GdiObject *find(quint32 index) const;
    void remove(quint32 index);

private:
    std::vector<std::optional<GdiObject>> m_objects;
    std::set<quint32> m_free;
};
