#pragma once

#include <QLabel>

#include <optional>

// One element's tile on the progress map: its symbol on a face coloured by
// how well the learner knows it (see MasteryScale.h), hatched when it was
// never asked. It changes nothing when clicked; the learner reads it, by
// pointing at it or walking the map with the arrow keys, in the status bar,
// and a screen reader reads its name and statistics.
class MasteryTile : public QLabel
{
    Q_OBJECT

public:
    MasteryTile(int atomicNumber, QWidget *parent);

    int atomicNumber() const { return m_atomicNumber; }

    // nullopt: never asked.
    void setMastery(std::optional<double> probability);
    std::optional<double> mastery() const { return m_mastery; }

signals:
    // Every movement of the pointer over the tile.
    void pointerMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int m_atomicNumber;
    std::optional<double> m_mastery;
};
