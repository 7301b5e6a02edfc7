#pragma once

#include <QWidget>

/// Every look of the program's painted controls in one window: the fourteen
/// check-box looks in their four states, boxes in the main window's colours,
/// colour buttons in several colours and glyph positions, and a latched group.
class ControlsGallery : public QWidget
{
    Q_OBJECT

public:
    explicit ControlsGallery(QWidget *parent = nullptr);

private:
    QWidget *boxLooks();
    QWidget *boxUses();
    QWidget *buttons();
};
