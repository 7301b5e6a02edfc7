/*
 * Implements an oval push button whose state lives in a few flags: m_armed marks a press that
 * began on the button, m_pressed a held or latched press, m_down the group latch, and m_shownDown
 * the face actually drawn, which only showDown() changes. Mouse and Space events feed press(),
 * pointerInside() and release(). release() emits clicked() and mouseUp(), then settle() decides
 * whether the button latches, lets go or comes up. Latching sends a GroupNotice carrying the group
 * index, and event() drops the latch of any other member with that index that receives it. The two
 * shaded faces are rendered lazily in paintEvent() and dropped whenever the colour or size
 * changes.
 */
#include "dxfColorButton.h"

#include "ColorButtonFace.h"
#include "ColorButtonPainter.h"
#include "ColorButtonShape.h"
#include "ControlsAccessibility.h"
#include "FocusMark.h"
#include "GroupNotice.h"
#include "TransparentKey.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <cmath>

namespace {

// Tells accessibility clients which state flags changed; callers set only the flag they touched,
// checked for the latch or pressed for the face.
void announce(QWidget *widget, QAccessible::State changed)
{
    QAccessibleStateChangeEvent notice(widget, changed);
    QAccessible::updateAccessibility(&notice);
}

} // namespace

TdxfColorButton::TdxfColorButton(QWidget *parent)
    : QWidget(parent)
{
    installControlsAccessibility();
    setFocusPolicy(Qt::NoFocus);
    resize(100, 40);
}

void TdxfColorButton::setColor(const QColor &color)
{
    // Forcing the alpha byte to 0xFF makes colours that differ only in alpha compare equal, so
    // QColor(255, 0, 0, 128) becomes 0xFFFF0000 and is the same as opaque red, with no repaint.
    const QColor rgb = QColor(color.rgb() | 0xFF000000);
    if (rgb == m_color)
        return;
    m_color = rgb;
    // Both cached faces are derived from the colour, so they are cleared and paintEvent() renders
    // them again.
    m_upFace = QImage();
    m_downFace = QImage();
    update();
}

void TdxfColorButton::setColorValue(qint32 value)
{
    const auto bits = static_cast<quint32>(value);
    // Red is the low byte: 0x0080FF gives red 0xFF, green 0x80, blue 0x00, and anything in bits 24
    // to 31 is masked away.
    setColor(QColor(bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF));
}

void TdxfColorButton::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    // sizeHint() measures the caption, so layouts must ask for it again.
    updateGeometry();
    update();
    QAccessibleEvent notice(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&notice);
}

QColor TdxfColorButton::textColor() const
{
    return palette().color(QPalette::Active, QPalette::ButtonText);
}

void TdxfColorButton::setTextColor(const QColor &color)
{
    QPalette own = palette();
    own.setColor(QPalette::ButtonText, color);
    setPalette(own);
}

void TdxfColorButton::setGlyph(const QImage &glyph)
{
    m_glyph = glyph;
    m_keyedGlyph = withTransparentKey(glyph);
    updateGeometry();
    update();
}

void TdxfColorButton::setGlyphPosition(TdxfButtonLayout position)
{
    if (position == m_glyphPosition)
        return;
    m_glyphPosition = position;
    updateGeometry();
    update();
}

void TdxfColorButton::setDown(bool down)
{
    // A plain button never latches, so any request is turned into a release.
    if (m_groupIndex == 0)
        down = false;
    if (down == m_shownDown)
        return;
    m_down = down;
    // A button released by code must not come back pressed when the pointer
    // passes over it.
    m_pressed = down;
    // The early return above compares with the drawn face, so a request that matches what is
    // already shown sends neither the accessibility notice nor a group notice.
    showDown(down);
    QAccessible::State changed;
    changed.checked = true;
    announce(this, changed);
    if (down)
        GroupNotice::send(this, m_groupIndex);
}

bool TdxfColorButton::hitButton(QPoint point) const
{
    return colorButtonHit(size(), point);
}

void TdxfColorButton::click()
{
    if (!isEnabled())
        return;
    // Going through press() and release() keeps the order of the header's contract; Qt::NoButton
    // suppresses mouseUp() and inside = true makes settle() treat it as a click on the button.
    press();
    release(true, Qt::NoButton);
}

QSize TdxfColorButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QStringList lines = m_caption.isEmpty() ? QStringList() : m_caption.split(QLatin1Char('\n'));
    int textWidth = 0;
    for (const QString &line : lines)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    const QSize text(textWidth, static_cast<int>(lines.size()) * metrics.height());
    const QSize glyph = m_glyph.size();
    // The gap of 4 pixels appears only when there is both a glyph and text to separate.
    const int gap = glyph.width() > 0 && textWidth > 0 ? 4 : 0;
    const bool beside = m_glyphPosition == dxfGlyphLeft || m_glyphPosition == dxfGlyphRight;
    const QSize content = beside
        ? QSize(glyph.width() + gap + text.width(), std::max(glyph.height(), text.height()))
        : QSize(std::max(glyph.width(), text.width()), glyph.height() + gap + text.height());
    // The content's rectangle fits inside an ellipse √2 times its size.
    const auto grow = [](int length) { return static_cast<int>(std::ceil(length * M_SQRT2)) + 8; };
    return QSize(grow(content.width()), grow(content.height())).expandedTo(QSize(40, 24));
}

void TdxfColorButton::showDown(bool shown)
{
    // The single place that changes m_shownDown; the check keeps repeated calls from repainting or
    // announcing.
    if (shown == m_shownDown)
        return;
    m_shownDown = shown;
    update();
    QAccessible::State changed;
    changed.pressed = true;
    announce(this, changed);
}

void TdxfColorButton::press()
{
    // The press is armed even when disabled or latched, so the matching release still runs;
    // release() checks isEnabled() before clicking.
    m_armed = true;
    // A latched button already shows pressed, so only an enabled unlatched one changes its face
    // here.
    if (isEnabled() && !m_down) {
        m_pressed = true;
        showDown(true);
    }
}

void TdxfColorButton::release(bool inside, Qt::MouseButton reported)
{
    // A clicked() or mouseUp() handler may delete the button; after each emit, members are touched
    // only while this pointer is still set.
    QPointer<TdxfColorButton> alive(this);
    const bool armed = m_armed;
    // Cleared before any signal, so a handler that sends another release finds the button unarmed
    // and cannot click it twice.
    m_armed = false;
    // The click and the report of the release come before the button moves,
    // so whoever handles them sees the state the learner pressed.
    if (armed && inside && isEnabled())
        emit clicked();
    if (alive && reported != Qt::NoButton)
        emit mouseUp(reported);
    if (alive && armed)
        settle(inside);
}

void TdxfColorButton::settle(bool inside)
{
    const bool enabled = isEnabled();
    const bool wasDown = m_down;
    // Covers every plain button and any grouped release outside; a grouped latched button released
    // outside keeps both its latch and its pressed face.
    if (m_groupIndex == 0 || !inside) {
        // Letting go outside cancels the press; a latched button keeps its
        // latch, so a group never loses its pressed member this way.
        if (m_groupIndex == 0 || !m_down) {
            m_pressed = false;
            showDown(false);
        }
    } else if (enabled && !m_down) {
        m_down = true;
        m_pressed = true;
        showDown(true);
        GroupNotice::send(this, m_groupIndex);
    } else if (enabled && m_allowAllUp) {
        m_down = false;
        m_pressed = false;
        showDown(false);
    }
    // The checked state is announced only when the latch really moved, not for every release.
    if (m_down != wasDown) {
        QAccessible::State changed;
        changed.checked = true;
        announce(this, changed);
    }
}

void TdxfColorButton::pointerInside(bool inside)
{
    if (inside == m_mouseInside)
        return;
    m_mouseInside = inside;
    // Back over the button, the face shows pressed for a held press or a latch; outside, only a
    // grouped latch stays shown.
    if (inside)
        showDown(m_down || m_pressed);
    else
        showDown(m_groupIndex != 0 && m_down);
}

bool TdxfColorButton::event(QEvent *event)
{
    if (event->type() == GroupNotice::eventType()) {
        const auto *notice = static_cast<GroupNotice *>(event);
        // The test is on the drawn face, so a member that is only held pressed also pops up, not
        // only the latched one.
        if (notice->groupIndex() == m_groupIndex && notice->sender() != this && m_shownDown) {
            const bool wasDown = m_down;
            m_down = false;
            m_pressed = false;
            showDown(false);
            if (wasDown) {
                QAccessible::State changed;
                changed.checked = true;
                announce(this, changed);
            }
        }
        // Every group notice is consumed here, including notices for other groups, so none reaches
        // QWidget::event().
        return true;
    }
    // A disabled button still hears the mouse, to report it; its handlers
    // keep it from pressing or clicking.
    if (!isEnabled()) {
        // QWidget::event() drops mouse events for a disabled widget, so these three are passed to
        // the handlers directly to keep mouseDown() and mouseUp() reported.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            mousePressEvent(static_cast<QMouseEvent *>(event));
            return true;
        case QEvent::MouseButtonDblClick:
            mouseDoubleClickEvent(static_cast<QMouseEvent *>(event));
            return true;
        case QEvent::MouseButtonRelease:
            mouseReleaseEvent(static_cast<QMouseEvent *>(event));
            return true;
        default:
            break;
        }
    }
    return QWidget::event(event);
}

void TdxfColorButton::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
        // The disabled caption is drawn engraved, and the font and palette feed the caption, so
        // each of these changes needs a repaint.
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void TdxfColorButton::paintEvent(QPaintEvent *)
{
    // A resize drops the faces; a move to a screen of another density
    // changes the ratio.
    const qreal dpr = devicePixelRatioF();
    // Both faces are rendered together, so a null up face means the down face is missing too.
    if (m_upFace.isNull() || m_upFace.devicePixelRatio() != dpr) {
        m_upFace = renderColorButtonFace(size(), m_color, false, dpr);
        m_downFace = renderColorButtonFace(size(), m_color, true, dpr);
    }
    // If rendering yields no image, for example at an empty size, nothing is drawn at all.
    if (m_upFace.isNull())
        return;
    ColorButtonContent content;
    content.lines = m_caption.isEmpty() ? QStringList() : m_caption.split(QLatin1Char('\n'));
    content.font = font();
    content.text = textColor();
    content.glyph = m_keyedGlyph;
    content.side = m_glyphPosition;
    content.down = m_shownDown;
    content.enabled = isEnabled();
    content.highlight = palette().color(QPalette::Active, QPalette::Light);
    content.shadow = palette().color(QPalette::Active, QPalette::Dark);
    QPainter painter(this);
    // An empty mask means cutToShape() left the widget unmasked on a denser screen, so the painter
    // is clipped to the ellipse instead.
    if (mask().isEmpty()) {
        QPainterPath ellipse;
        ellipse.addEllipse(QRectF(rect()));
        painter.setClipPath(ellipse);
    }
    paintColorButton(&painter, m_shownDown ? m_downFace : m_upFace, size(), content);
    if (showsFocusMark(this))
        paintFocusMark(painter, rect().adjusted(3, 3, -4, -4), FocusMarkShape::Ellipse);
}

void TdxfColorButton::focusInEvent(QFocusEvent *event)
{
    // The focus mark depends on focus, so gaining or losing it repaints.
    update();
    QWidget::focusInEvent(event);
}

void TdxfColorButton::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

void TdxfColorButton::resizeEvent(QResizeEvent *event)
{
    // The faces are rendered at the widget's size, so any resize makes them stale.
    m_upFace = QImage();
    m_downFace = QImage();
    cutToShape();
    QWidget::resizeEvent(event);
}

// The face covers the whole ellipse. A mask cuts the corners off in whole
// pixels, which on a denser screen shows as steps of several device pixels;
// there the painting is cut to the ellipse in device pixels instead, and the
// corners show what lies behind. The pointer counts inside the ellipse
// either way.
void TdxfColorButton::cutToShape()
{
    const bool denseScreen = devicePixelRatioF() > 1;
    // Only with a mask does the face cover every pixel shown; unmasked, the corners must show the
    // background, so Qt has to paint it first.
    setAttribute(Qt::WA_OpaquePaintEvent, !denseScreen);
    if (size().isEmpty() || denseScreen)
        clearMask();
    else
        setMask(colorButtonShape(size()));
}

void TdxfColorButton::mousePressEvent(QMouseEvent *event)
{
    // Ignoring a press outside the ellipse lets it go on to the widget behind, as the corners are
    // not part of the button.
    if (!hitButton(event->position().toPoint())) {
        event->ignore();
        return;
    }
    QPointer<TdxfColorButton> alive(this);
    // mouseDown() is emitted for every button, before the left button arms the press.
    emit mouseDown(event->button());
    if (alive && event->button() == Qt::LeftButton) {
        // Marks the pointer as inside so the first move outside leads pointerInside() to show the
        // face up again.
        m_mouseInside = true;
        press();
    }
}

void TdxfColorButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The window system sends the double click in place of the second press
    // of the left button. It is reported as a double click and as a press,
    // and is then the press it also is, report included.
    if (event->button() == Qt::LeftButton && hitButton(event->position().toPoint())) {
        QPointer<TdxfColorButton> alive(this);
        if (isEnabled())
            emit doubleClicked();
        if (!alive)
            return;
        emit mouseDown(event->button());
        if (!alive)
            return;
    }
    // A right-button double click or one outside the ellipse reaches mousePressEvent() only, which
    // reports it or ignores it there.
    mousePressEvent(event);
}

void TdxfColorButton::mouseMoveEvent(QMouseEvent *event)
{
    // Without an armed press, a move changes nothing; enter and leave events handle the hover
    // case.
    if (m_armed)
        pointerInside(hitButton(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void TdxfColorButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        release(hitButton(event->position().toPoint()), event->button());
    else
        emit mouseUp(event->button());
}

void TdxfColorButton::enterEvent(QEnterEvent *event)
{
    // The widget's rectangle includes the corners, so entering it is checked against the ellipse.
    pointerInside(hitButton(event->position().toPoint()));
    QWidget::enterEvent(event);
}

void TdxfColorButton::leaveEvent(QEvent *event)
{
    pointerInside(false);
    QWidget::leaveEvent(event);
}

void TdxfColorButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        // Auto-repeat is skipped so that holding Space presses once; Space is consumed even when
        // disabled, so it never reaches the parent.
        if (!event->isAutoRepeat() && isEnabled())
            press();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TdxfColorButton::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        if (!event->isAutoRepeat() && m_armed)
            release(true, Qt::NoButton);
        return;
    }
    QWidget::keyReleaseEvent(event);
}
