/*
 * Implements a self-painted check box. State changes go through setChecked, which applies the
 * group rules, tells accessibility tools and notifies the rest of the group through GroupNotice.
 * click wraps setChecked so that clicked() comes once per click. Painting composes the box picture
 * (an own keyed glyph or a dxfRes cell) and the caption with paintCheckBox into a dxfRes buffer,
 * then copies it to the screen. Mouse and space-bar handlers lead into click and use QPointer to
 * check that the box survived the signals they emit.
 */
#include "dxfCheckBox.h"

#include "CheckBoxPainter.h"
#include "ControlsAccessibility.h"
#include "GroupNotice.h"
#include "TransparentKey.h"
#include "dxfRes.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

TdxfCheckBox::TdxfCheckBox(QWidget *parent)
    : QWidget(parent)
{
    installControlsAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    resize(100, 17);
}

void TdxfCheckBox::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    if (m_autoSize)
        fitToCaption();
    update();
    QAccessibleEvent notice(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&notice);
}

void TdxfCheckBox::setChecked(bool checked)
{
    const bool old = m_checked;
    // Asking for the current state returns before clicked(), so repeated sets stay silent.
    if (checked == old)
        return;
    // A box of a group may only be unchecked in a positive group that
    // allows all up.
    if (checked || m_groupIndex == 0 || (m_groupIndex > 0 && m_allowAllUp)) {
        // Example: groupIndex -1, checked, asked for false: the condition fails, the state stays
        // checked, yet clicked() below still fires.
        m_checked = checked;
        update();
        // The flag marks which state changed, not its new value.
        QAccessible::State state;
        state.checked = true;
        QAccessibleStateChangeEvent notice(this, state);
        QAccessible::updateAccessibility(&notice);
        // Only checking a box of a positive group notifies its siblings; negative groups never do.
        if (m_groupIndex > 0 && m_checked)
            GroupNotice::send(this, m_groupIndex);
    }
    // click turns m_notify off and emits clicked() itself, so one click gives one signal.
    if (m_notify)
        emit clicked();
}

void TdxfCheckBox::setAutoSize(bool on)
{
    if (on == m_autoSize)
        return;
    m_autoSize = on;
    if (on)
        fitToCaption();
}

void TdxfCheckBox::setAlignment(TdxfCBAlignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

void TdxfCheckBox::setGlyphChecked(const QImage &glyph)
{
    m_glyphChecked = glyph;
    // The raw glyph serves the getter and sizing; the keyed copy, with its key colour transparent,
    // is what gets painted.
    m_keyedChecked = withTransparentKey(glyph);
    glyphsChanged();
}

void TdxfCheckBox::setGlyphUnChecked(const QImage &glyph)
{
    m_glyphUnChecked = glyph;
    m_keyedUnChecked = withTransparentKey(glyph);
    glyphsChanged();
}

void TdxfCheckBox::glyphsChanged()
{
    if (m_autoSize)
        fitToCaption();
    updateGeometry();
    update();
}

void TdxfCheckBox::setBoxStyle(int style)
{
    // Without a strip the shipped number of looks still bounds the value, so
    // a chosen look survives until a strip is there to show it.
    constexpr int shippedLooks = 14;
    // Example: a strip of 8 looks turns 12 into 8; with no strip, 12 stays 12 under the bound of
    // 14; 0 becomes 1.
    const int looks = dxfRes::lookCount() > 0 ? dxfRes::lookCount() : shippedLooks;
    const int clamped = std::clamp(style, 1, looks);
    if (clamped == m_boxStyle)
        return;
    m_boxStyle = clamped;
    update();
}

QColor TdxfCheckBox::color() const
{
    return palette().color(QPalette::Active, QPalette::Window);
}

void TdxfCheckBox::setColor(const QColor &color)
{
    // m_ownColor makes paintEvent fill the background; without it the parent shows through.
    m_ownColor = true;
    // A solid background covers every pixel: nothing behind need be drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setPaletteColor(QPalette::Window, color);
}

QColor TdxfCheckBox::textColor() const
{
    return palette().color(QPalette::Active, QPalette::WindowText);
}

void TdxfCheckBox::setTextColor(const QColor &color)
{
    setPaletteColor(QPalette::WindowText, color);
}

void TdxfCheckBox::setPaletteColor(QPalette::ColorRole role, const QColor &color)
{
    // The current palette is copied and changed, so every other role keeps its present value.
    QPalette own = palette();
    own.setColor(role, color);
    setPalette(own);
}

QSize TdxfCheckBox::boxSize() const
{
    const int cell = dxfRes::cellSize();
    const auto side = [cell](
                          const QImage &glyph) { return glyph.isNull() ? QSize(cell, cell) : glyph.size(); };
    // Each null glyph counts as one cell, and the larger of each side wins: a 13×13 cell and a
    // 16×12 checked glyph give 16×13.
    return side(m_glyphChecked).expandedTo(side(m_glyphUnChecked));
}

QSize TdxfCheckBox::fittedSize() const
{
    const QSize box = boxSize();
    const QFontMetrics metrics(font());
    // Example: a caption 60 wide, a 13×13 box and text 15 high give 77 × 17.
    return {
        metrics.horizontalAdvance(m_caption) + box.width() + 4, std::max(box.height(), metrics.height() + 2)};
}

void TdxfCheckBox::fitToCaption()
{
    resize(fittedSize());
}

QSize TdxfCheckBox::sizeHint() const
{
    return fittedSize();
}

QSize TdxfCheckBox::minimumSizeHint() const
{
    return fittedSize();
}

bool TdxfCheckBox::ownEnabled() const
{
    // Only the box's own switch greys it; a disabled parent does not.
    return !testAttribute(Qt::WA_ForceDisabled);
}

QImage TdxfCheckBox::boxImage() const
{
    // Own glyphs have no disabled form; a glyph missing for the current state falls back to the
    // strip's look.
    const QImage &own = m_checked ? m_keyedChecked : m_keyedUnChecked;
    if (!own.isNull())
        return own;
    const bool enabled = ownEnabled();
    const dxfRes::CellKind kind = m_checked ? (enabled ? dxfRes::Checked : dxfRes::CheckedDisabled)
                                            : (enabled ? dxfRes::Unchecked : dxfRes::UncheckedDisabled);
    // Fetched at the device pixel ratio so the cell matches the screen's density.
    return dxfRes::cell(m_boxStyle, kind, devicePixelRatioF());
}

void TdxfCheckBox::click()
{
    // clicked() may run code that deletes this box; the guard keeps setFocus off a destroyed
    // object.
    QPointer<TdxfCheckBox> alive(this);
    m_notify = false;
    setChecked(!m_checked);
    m_notify = true;
    emit clicked();
    if (alive)
        setFocus(Qt::OtherFocusReason);
}

bool TdxfCheckBox::event(QEvent *event)
{
    if (event->type() == GroupNotice::eventType()) {
        const auto *notice = static_cast<GroupNotice *>(event);
        // A notice from this box itself or from another group is ignored, and a box that is not
        // checked has nothing to change.
        if (notice->groupIndex() == m_groupIndex && notice->sender() != this && m_checked) {
            // Cleared directly, not through setChecked, so no group rule, clicked() or further
            // notice follows.
            m_checked = false;
            update();
            QAccessible::State state;
            state.checked = true;
            QAccessibleStateChangeEvent changed(this, state);
            QAccessible::updateAccessibility(&changed);
        }
        // Consumed whatever its index, so QWidget never handles the notice.
        return true;
    }
    return QWidget::event(event);
}

void TdxfCheckBox::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
        if (m_autoSize)
            fitToCaption();
        // Runs without auto-size too, since the size hint depends on the font.
        updateGeometry();
        update();
        break;
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void TdxfCheckBox::paintEvent(QPaintEvent *)
{
    CheckBoxLook look;
    look.caption = m_caption;
    look.font = font();
    look.background = color();
    look.fillBackground = m_ownColor;
    look.text = textColor();
    look.boxImage = boxImage();
    look.boxSize = boxSize();
    look.boxAtRight = m_alignment == taLeftJustify;
    look.enabled = ownEnabled();
    look.focusMark = hasFocus();

    const qreal dpr = devicePixelRatioF();
    // The buffer comes from dxfRes and is reused; only this widget's part, in device pixels, is
    // copied from it.
    QImage &buffer = dxfRes::paintBuffer(size(), dpr);
    {
        // The inner scope ends this painter before the buffer is drawn on screen.
        QPainter composer(&buffer);
        paintCheckBox(&composer, size(), look);
    }
    QPainter screen(this);
    screen.drawImage(QPointF(0, 0), buffer, QRectF(0, 0, width() * dpr, height() * dpr));
}

void TdxfCheckBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    // Emitted for every button, before any change of state.
    emit mouseDown(event->button());
}

void TdxfCheckBox::mouseReleaseEvent(QMouseEvent *event)
{
    QPointer<TdxfCheckBox> alive(this);
    // A click needs a left press on this box and a release inside it; letting go outside cancels
    // it.
    if (event->button() == Qt::LeftButton && m_leftPressed) {
        m_leftPressed = false;
        if (rect().contains(event->position().toPoint()))
            click();
    }
    if (alive)
        emit mouseUp(event->button());
}

void TdxfCheckBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QPointer<TdxfCheckBox> alive(this);
    emit mouseDown(event->button());
    // The double click is the second click; the release that follows is not
    // a third.
    if (alive && event->button() == Qt::LeftButton) {
        // Clearing the press flag keeps the release that follows from clicking a third time.
        m_leftPressed = false;
        click();
    }
}

void TdxfCheckBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space)
        return; // the release clicks
    QWidget::keyPressEvent(event);
}

void TdxfCheckBox::keyReleaseEvent(QKeyEvent *event)
{
    // Auto-repeated releases are skipped, so holding the space bar clicks once.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        click();
        return;
    }
    QWidget::keyReleaseEvent(event);
}
