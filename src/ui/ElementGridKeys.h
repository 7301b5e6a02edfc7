#pragma once

#include "ElementTable.h"

#include <QObject>

#include <array>

class ElementButton;

// Makes the element grid one stop of the Tab key, walked with the arrow keys
// over the table as it is drawn (neighbourInGrid): the stop is the element
// last walked to, hydrogen at first. An arrow key at the table's edge leaves
// the focus where it is, never outside the grid.
class ElementGridKeys : public QObject
{
    Q_OBJECT

public:
    using Buttons = std::array<ElementButton *, ElementCount>; // by atomic number - 1

    ElementGridKeys(const Buttons &buttons, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveTabStop(ElementButton *to);

    Buttons m_buttons;
    ElementButton *m_stop = nullptr;
};
