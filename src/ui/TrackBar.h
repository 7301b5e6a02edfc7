#pragma once

#include <QSlider>

// A horizontal track bar whose keys go the way the learner's desktop track
// bars have always gone: Down and Page Down move the thumb right (to larger
// values), Up and Page Up left; Left and Right as they point.
class TrackBar : public QSlider
{
    Q_OBJECT

public:
    explicit TrackBar(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
