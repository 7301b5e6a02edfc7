#pragma once

#include <QWidget>

// The key of the progress map's colours, on one line: the hatched face of an
// element never asked, then the bands from "not known" to "known". A screen
// reader reads the same in its description.
class MasteryLegend : public QWidget
{
    Q_OBJECT

public:
    explicit MasteryLegend(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
