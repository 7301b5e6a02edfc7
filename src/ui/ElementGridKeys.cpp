/*
 * Filters key presses on each grid cell, turning an unmodified arrow key into a step to the
 * neighbouring element and moving both the focus and the single Tab stop there. Cells are held by
 * atomic number minus one, so a cell's index tells its element.
 */
#include "ElementGridKeys.h"

#include "ElementGridLayout.h"

#include <QKeyEvent>

#include <optional>

namespace {

std::optional<GridStep> stepOf(const QKeyEvent *event)
{
    // Only the keypad flag is ignored, so the number pad's arrows step too, while Shift, Ctrl or
    // Alt with an arrow pass on to the button.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    switch (event->key()) {
    case Qt::Key_Left:
        return GridStep::Left;
    case Qt::Key_Right:
        return GridStep::Right;
    case Qt::Key_Up:
        return GridStep::Up;
    case Qt::Key_Down:
        return GridStep::Down;
    default:
        return std::nullopt;
    }
}

} // namespace

ElementGridKeys::ElementGridKeys(const Cells &cells, QObject *parent)
    : QObject(parent)
    , m_cells(cells)
{
    for (QWidget *cell : m_cells)
        cell->installEventFilter(this);
    moveTabStop(m_cells.front());
}

bool ElementGridKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const std::optional<GridStep> step = stepOf(static_cast<QKeyEvent *>(event));
    if (!step)
        return QObject::eventFilter(watched, event);
    const auto from = std::find(m_cells.begin(), m_cells.end(), watched);
    if (from == m_cells.end())
        return QObject::eventFilter(watched, event);
    // Index 0 is hydrogen: an index of 5 gives atomic number 6.
    const int atomicNumber = static_cast<int>(from - m_cells.begin()) + 1;
    // At the table's edge neighbourInGrid returns the same number, so 'to' is the watched cell and
    // the focus stays.
    QWidget *to = m_cells.at(std::size_t(neighbourInGrid(atomicNumber, *step) - 1));
    if (to != *from) {
        moveTabStop(to);
        // Walked by keyboard: the focus mark shows, as after Tab.
        to->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        to->setFocus(Qt::TabFocusReason);
    }
    // Handled either way: a button would otherwise hand the focus on to the
    // next control of the window.
    return true;
}

void ElementGridKeys::moveTabStop(QWidget *to)
{
    // Just one cell keeps TabFocus at a time, so Tab reaches the grid once instead of visiting
    // every button.
    if (m_stop)
        m_stop->setFocusPolicy(Qt::NoFocus);
    m_stop = to;
    m_stop->setFocusPolicy(Qt::TabFocus);
}
