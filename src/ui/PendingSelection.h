#pragma once

#include "ElementGroups.h"

#include <QObject>

// The elements chosen in the configuration dialog while it is open: what its
// grid shows and the groups dialog changes, taken into the element table only
// by OK. A change that changes nothing signals nothing.
class PendingSelection : public QObject
{
    Q_OBJECT

public:
    const ElementSet &members() const { return m_members; }
    void setMembers(const ElementSet &members);
    void setMember(int atomicNumber, bool chosen);

signals:
    void changed();

private:
    ElementSet m_members;
};
