#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

class QWindow;

/// A picture placed on a window that can give the window the picture's
/// outline. While `active`, the window loses its frame and title bar, keeps
/// only the picture's pixels that are not of the key colour (the top-left
/// pixel's), and is moved by dragging the picture with the left button.
///
/// The outline is computed when `active` is set, from the picture and the
/// widget's place in the window; later changes of either take effect at the
/// next setActive(true). A picture with no pixel off the key colour leaves
/// the window a frameless rectangle; an empty picture leaves it as it is.
///
/// Dragging: a left press on the picture (on a pixel of `captionColor` when
/// `alwaysMove` is off) asks the window system to move the window with the
/// pointer, as if its title bar had been grabbed. Where the window system
/// cannot, the window follows the pointer here until the button is let go.
///
/// The widget always takes its picture's size (105 × 105 without one).
class TShapedForm : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QImage picture READ picture WRITE setPicture)
    Q_PROPERTY(bool active READ isActive WRITE setActive)
    Q_PROPERTY(QColor captionColor READ captionColor WRITE setCaptionColor)
    Q_PROPERTY(bool alwaysMove READ alwaysMove WRITE setAlwaysMove)

public:
    /// Shapes `parent`'s window (or itself when it has no parent), whose
    /// window flags at this moment are remembered for unshaping.
    explicit TShapedForm(QWidget *parent = nullptr);

    QImage picture() const { return m_picture; }
    void setPicture(const QImage &picture);

    /// The same picture drawn on a finer grid (at twice its size, say),
    /// painted in its place wherever the picture is enlarged on its way to
    /// device pixels (a denser screen, a scaled grab), resized smoothly to
    /// them, so that it shows sharp. The outline, the size and the drag
    /// handle still come from `picture`. Null (at first): `picture` is
    /// painted everywhere.
    void setFinerPicture(const QImage &picture);

    /// true shapes the window, false gives it back its rectangle and the
    /// flags it had before shaping. Every call acts, also with the same value.
    bool isActive() const { return m_active; }
    void setActive(bool active);

    /// The colour (plain RGB) of the picture's drag handle when `alwaysMove`
    /// is off. Black at first.
    QColor captionColor() const { return m_captionColor; }
    void setCaptionColor(const QColor &color) { m_captionColor = color; }

    /// On (at first): a left press anywhere on the picture moves the window.
    /// Off: only on pixels of exactly `captionColor`.
    bool alwaysMove() const { return m_alwaysMove; }
    void setAlwaysMove(bool always) { m_alwaysMove = always; }

    QSize sizeHint() const override;

protected:
    /// Asks the window system to move `window` with the pointer until the
    /// button is let go; false where it cannot. The one place where a drag
    /// meets the window system, so that a test can stand in for it.
    virtual bool askSystemMove(QWindow *window);

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void shapeWindow();
    void unshapeWindow();
    bool startsMove(QPoint at) const;

    QImage m_picture;
    QImage m_finerPicture; ///< as given, its edge bled over the key colour
    bool m_active = false;
    QColor m_captionColor = Qt::black;
    bool m_alwaysMove = true;
    Qt::WindowFlags m_savedFlags;
    bool m_shaped = false;
    bool m_moving = false;
    QPoint m_grabOffset;
};
