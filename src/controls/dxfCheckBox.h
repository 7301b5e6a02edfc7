#pragma once

#include <QImage>
#include <QWidget>

/// A check box that paints itself: its box is one of fourteen ready-made
/// looks (the strip in dxfRes) or a pair of the caller's own pictures, and its
/// caption is drawn beside it in the control's font and colours, so it blends
/// with coloured windows.
///
/// Colours: the caption is drawn in the palette's WindowText colour, the
/// parent's unless set here (setTextColor). Without a colour of its own the
/// box leaves its background to the parent, so it sits on whatever the parent
/// paints (a group box's frame, a picture); setColor gives it a solid
/// background of that colour. The font is the widget's font.
///
/// Groups: boxes (and TdxfColorButtons) under one parent with one positive
/// `groupIndex` are exclusive: checking one unchecks the others. A negative
/// `groupIndex` makes a box that stays checked once checked.
///
/// Events: `clicked()` follows the box's own rules (see setChecked and
/// click), not only the user's clicks. For one click with the left button the
/// order is mouseDown at the press (the box still shows its old state), then
/// at the release the change and clicked(), then mouseUp. A double click
/// counts as two clicks. Releasing the space bar on the focused box clicks it.
///
/// Hints: the control shows no tooltip; its statusTip is for the window's
/// status bar.
class TdxfCheckBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(TdxfCBAlignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(int groupIndex READ groupIndex WRITE setGroupIndex)
    Q_PROPERTY(bool allowAllUp READ allowAllUp WRITE setAllowAllUp)
    Q_PROPERTY(QImage glyphChecked READ glyphChecked WRITE setGlyphChecked)
    Q_PROPERTY(QImage glyphUnChecked READ glyphUnChecked WRITE setGlyphUnChecked)
    Q_PROPERTY(int boxStyle READ boxStyle WRITE setBoxStyle)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)

public:
    /// Where the caption stands: taRightJustify puts the box at the left edge
    /// and the caption to its right; taLeftJustify the caption at the left
    /// and the box at the right edge.
    enum TdxfCBAlignment { taLeftJustify, taRightJustify };
    Q_ENUM(TdxfCBAlignment)

    /// 100 × 17, unchecked, look 1, taRightJustify, auto-size on (it acts at
    /// the next change of caption, font or glyph, not at creation).
    explicit TdxfCheckBox(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    /// Repaints, and fits the size when auto-size is on.
    void setCaption(const QString &caption);

    bool isChecked() const { return m_checked; }
    /// Changes the state when allowed: a box of a group (index not 0) cannot
    /// be unchecked unless the index is positive and allowAllUp is on.
    /// Checking a box of a positive group unchecks the others of the group.
    /// Asking for a different state emits clicked() once, also when the
    /// change was refused; asking for the current state does nothing.
    void setChecked(bool checked);

    bool autoSize() const { return m_autoSize; }
    /// Turning it on fits the size at once.
    void setAutoSize(bool on);

    TdxfCBAlignment alignment() const { return m_alignment; }
    void setAlignment(TdxfCBAlignment alignment);

    /// Acts from the next change of the state on.
    int groupIndex() const { return m_groupIndex; }
    void setGroupIndex(int index) { m_groupIndex = index; }

    /// Whether the checked box of a positive group may be unchecked, leaving
    /// none checked. On by default. Acts from the next change on.
    bool allowAllUp() const { return m_allowAllUp; }
    void setAllowAllUp(bool allow) { m_allowAllUp = allow; }

    /// Own pictures of the box, in place of the strip's look; a null image
    /// gives the look back. Their bottom-left pixel's colour is transparent.
    /// They look the same enabled and disabled.
    QImage glyphChecked() const { return m_glyphChecked; }
    void setGlyphChecked(const QImage &glyph);
    QImage glyphUnChecked() const { return m_glyphUnChecked; }
    void setGlyphUnChecked(const QImage &glyph);

    /// Which look of the strip, 1..14; smaller values become 1, larger ones
    /// the last look. (Named so as not to hide QWidget::style().)
    int boxStyle() const { return m_boxStyle; }
    void setBoxStyle(int style);

    /// The background (palette Window, solid once set here) and caption
    /// (palette WindowText) colours.
    QColor color() const;
    void setColor(const QColor &color);
    QColor textColor() const;
    void setTextColor(const QColor &color);

    /// Sizes the box to its box picture and caption: caption width + box
    /// width + 4 wide, the larger of the box height and the text height + 2
    /// high.
    void fitToCaption();

    /// What a user's click does: toggles by the rules of setChecked, emits
    /// clicked() (always, even when the rules refused the change) and takes
    /// the keyboard focus.
    void click();

    /// Both the fitted size: a layout never cuts the caption.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();
    void mouseDown(Qt::MouseButton button);
    void mouseUp(Qt::MouseButton button);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    QSize boxSize() const;
    QSize fittedSize() const;
    QImage boxImage() const;
    bool ownEnabled() const;
    void setPaletteColor(QPalette::ColorRole role, const QColor &color);
    void glyphsChanged();

    QString m_caption;
    bool m_checked = false;
    bool m_autoSize = true;
    TdxfCBAlignment m_alignment = taRightJustify;
    int m_groupIndex = 0;
    bool m_allowAllUp = true;
    QImage m_glyphChecked;
    QImage m_glyphUnChecked;
    QImage m_keyedChecked;
    QImage m_keyedUnChecked;
    int m_boxStyle = 1;
    bool m_notify = true;
    bool m_leftPressed = false;
    bool m_ownColor = false;
};
