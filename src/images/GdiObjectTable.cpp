/*
 * Keeps a fixed-size table of optional objects with an ordered set of free places: insert fills
 * the lowest free one, put fills a given one, and remove empties a place and frees it again.
 */
#include "GdiObjectTable.h"

GdiObjectTable::GdiObjectTable(quint32 size)
    : m_objects(size)
{
    for (quint32 i = 0; i < size; ++i)
        m_free.insert(m_free.end(), i);
}

bool GdiObjectTable::insert(GdiObject object)
{
    if (m_free.empty())
        return false;
    return put(*m_free.begin(), std::move(object));
}

bool GdiObjectTable::put(quint32 index, GdiObject object)
{
    if (index >= m_objects.size())
        return false;
    m_objects[index] = std::move(object);
    // Erasing an index that is not free does nothing, so put may replace an object in place.
    m_free.erase(index);
    return true;
}

const GdiObject *GdiObjectTable::find(quint32 index) const
{
    if (index >= m_objects.size() || !m_objects[index])
        return nullptr;
    return &*m_objects[index];
}

void GdiObjectTable::remove(quint32 index)
{
    if (index >= m_objects.size())
        return;
    m_objects[index].reset();
    m_free.insert(index);
}
