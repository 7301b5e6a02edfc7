#pragma once

#include <QWidget>

/// A free-standing name board cut to its shield picture, moved by dragging
/// the shield, closed with its cross button.
class ShapedExample : public QWidget
{
    Q_OBJECT

public:
    explicit ShapedExample(QWidget *parent = nullptr);
};
