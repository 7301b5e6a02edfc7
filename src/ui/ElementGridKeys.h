#pragma once

#include "ElementTable.h"

#include <QObject>
#include <QWidget>

#include <algorithm>
#include <array>

// Makes the element grid one stop of the Tab key, walked with the arrow keys
// over the table as it is drawn (neighbourInGrid): the stop is the element
// last walked to, hydrogen at first. An arrow key at the table's edge leaves
// the focus where it is, never outside the grid.
class ElementGridKeys : public QObject
{
    Q_OBJECT

public:
    using Cells = std::array<QWidget *, ElementCount>; // by atomic number - 1

    ElementGridKeys(const Cells &cells, QObject *parent);
    // The grid's buttons, or the tiles of a map laid out the same way.
    template<class Cell>
    ElementGridKeys(const std::array<Cell *, ElementCount> &cells, QObject *parent)
        : ElementGridKeys(widgets(cells), parent)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template<class Cell> static Cells widgets(const std::array<Cell *, ElementCount> &cells)
    {
        Cells widgets;
        std::copy(cells.begin(), cells.end(), widgets.begin());
        return widgets;
    }
    void moveTabStop(QWidget *to);

    Cells m_cells;
    QWidget *m_stop = nullptr;
};
