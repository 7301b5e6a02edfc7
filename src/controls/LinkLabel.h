#pragma once

#include <QLabel>

// A text that opens an address, as a link on a page does: a click opens it,
// and so do Enter and Space once the Tab key has reached it, which shows a
// focus mark. A screen reader finds a link with a press action.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

signals:
    // The learner asked for the address to be opened.
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
