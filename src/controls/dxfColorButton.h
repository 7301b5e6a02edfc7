#pragma once

#include <QImage>
#include <QWidget>

/// An oval push button of any colour. Its face is a shaded ellipse computed
/// from one base colour: a dome lit from the upper left when up, a hollow lit
/// from the lower right when pressed. The caption may have several lines
/// ("\n" breaks them) and a picture (the glyph) beside, above or below it.
/// The button is clipped to its ellipse and takes the pointer only there.
///
/// Groups: buttons (and TdxfCheckBoxes) under one parent with one non-zero
/// `groupIndex` latch: a click latches the button (`down`) and releases the
/// other members. `allowAllUp` lets a click on the latched button release it.
///
/// Pressing: the face shows pressed while the left button is held over it,
/// up again while the pointer is outside, pressed again when it comes back.
/// A release over the button clicks it; a release outside does not. At the
/// release, clicked() comes first, then mouseUp(), and only then does the
/// button latch, let go or come up, so a click handler still sees the old
/// `down`. A double click clicks twice and reports doubleClicked() once; its
/// second press reports mouseDown() twice, once as the double click and once
/// as the press it also is.
///
/// Keyboard: Space on the focused button presses it and its release clicks,
/// the way a focused push button answers Space on the desktop. The button is
/// no tab stop unless its window makes it one, but takes the focus when given
/// it by code; while it has the focus and the learner is moving the focus by
/// keyboard, a dotted oval inside the face marks it. Enter is left to the
/// window.
///
/// Disabled: the button neither presses nor clicks, and draws its caption
/// engraved in the palette's Light and Dark colours; it still reports
/// mouseDown() and mouseUp().
///
/// Colours: `color` is the face's base colour (white at first), `textColor`
/// the caption's (the palette's ButtonText, the parent's unless set). The
/// font is the widget's font.
///
/// Hints: the control shows no tooltip; its statusTip is for the window's
/// status bar.
class TdxfColorButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QImage glyph READ glyph WRITE setGlyph)
    Q_PROPERTY(TdxfButtonLayout glyphPosition READ glyphPosition WRITE setGlyphPosition)
    Q_PROPERTY(int groupIndex READ groupIndex WRITE setGroupIndex)
    Q_PROPERTY(bool down READ isDown WRITE setDown)
    Q_PROPERTY(bool allowAllUp READ allowAllUp WRITE setAllowAllUp)

public:
    /// Where the glyph stands relative to the caption. Lines are left-aligned
    /// with the glyph at the left, right-aligned with it at the right, and
    /// centred with it above or below.
    enum TdxfButtonLayout { dxfGlyphLeft, dxfGlyphRight, dxfGlyphTop, dxfGlyphBottom };
    Q_ENUM(TdxfButtonLayout)

    /// 100 × 40, white, no caption, glyph at the left, no group.
    explicit TdxfColorButton(QWidget *parent = nullptr);

    /// Base colour of the face, taken as plain RGB (alpha ignored).
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    /// The base colour as the settings keep a colour: red + 256 × green +
    /// 65536 × blue. The top byte is ignored, so a value naming one of the
    /// desktop's own colours is not looked up; its low bytes are the colour.
    void setColorValue(qint32 value);

    /// The caption, lines separated by "\n"; empty means no lines.
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    QColor textColor() const;
    void setTextColor(const QColor &color);

    /// Drawn with the caption; its bottom-left pixel's colour is transparent.
    QImage glyph() const { return m_glyph; }
    void setGlyph(const QImage &glyph);

    TdxfButtonLayout glyphPosition() const { return m_glyphPosition; }
    void setGlyphPosition(TdxfButtonLayout position);

    /// 0: a plain button. Any other value, negative included, makes a group.
    int groupIndex() const { return m_groupIndex; }
    void setGroupIndex(int index) { m_groupIndex = index; }

    /// The latched state. Only a grouped button latches: on a plain button
    /// setDown(true) is ignored. Latching releases the other members.
    bool isDown() const { return m_down; }
    void setDown(bool down);

    /// Whether clicking the latched button of a group releases it.
    bool allowAllUp() const { return m_allowAllUp; }
    void setAllowAllUp(bool allow) { m_allowAllUp = allow; }

    /// Whether the face shows pressed now (held, or latched).
    bool isShownDown() const { return m_shownDown; }

    /// Whether `point`, in the button's coordinates, lies on the button.
    bool hitButton(QPoint point) const;

    /// What a click of the left button inside does: press, clicked(), then
    /// release (latching or releasing by the group's rules). Nothing when
    /// disabled.
    void click();

    QSize sizeHint() const override;

signals:
    /// A completed click, before `down` changes. Never when disabled.
    void clicked();
    /// A double click of the left button, between its two clicks. Never when
    /// disabled.
    void doubleClicked();
    void mouseDown(Qt::MouseButton button);
    void mouseUp(Qt::MouseButton button);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void cutToShape();
    void press();
    void release(bool inside, Qt::MouseButton reported);
    void settle(bool inside);
    void pointerInside(bool inside);
    void showDown(bool shown);

    QColor m_color = Qt::white;
    QString m_caption;
    QImage m_glyph;
    QImage m_keyedGlyph;
    TdxfButtonLayout m_glyphPosition = dxfGlyphLeft;
    int m_groupIndex = 0;
    bool m_down = false;
    bool m_allowAllUp = false;
    bool m_shownDown = false; // which face is drawn
    bool m_pressed = false; // held since a press on it, or latched
    bool m_mouseInside = false;
    bool m_armed = false; // a press began here: a release inside clicks
    QImage m_upFace;
    QImage m_downFace;
};
