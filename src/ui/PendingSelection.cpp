/*
 * setMember edits a copy and goes through setMembers, so it signals only when the bit really
 * flips.
 */
#include "PendingSelection.h"

void PendingSelection::setMembers(const ElementSet &members)
{
    if (members == m_members)
        return;
    m_members = members;
    emit changed();
}

void PendingSelection::setMember(int atomicNumber, bool chosen)
{
    ElementSet members = m_members;
    members.set(std::size_t(atomicNumber), chosen);
    setMembers(members);
}
