#include "MasteryTile.h"

#include "Contrast.h"
#include "ElementGridLayout.h"
#include "FocusMark.h"
#include "MasteryFace.h"

#include <QPainter>

MasteryTile::MasteryTile(int atomicNumber, QWidget *parent)
    : QLabel(parent)
    , m_atomicNumber(atomicNumber)
{
    resize(ElementButtonSize, ElementButtonSize);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void MasteryTile::setMastery(std::optional<double> probability)
{
    m_mastery = probability;
    update();
}

void MasteryTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect face = rect().adjusted(1, 1, -1, -1);
    const QColor faceColour = paintMasteryFace(painter, rect(), m_mastery, palette());

    if (!m_mastery) {
        // The caption sits on a plain patch, so that the hatching does not
        // cross its letters.
        const QRect patch = fontMetrics().boundingRect(face, Qt::AlignCenter, text()).adjusted(-1, 0, 1, 0);
        painter.fillRect(patch.intersected(face), faceColour);
    }
    // Black or white, whichever stands out more: the faces run from dark to
    // light.
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    painter.setPen(contrastRatio(white, faceColour) > contrastRatio(black, faceColour) ? white : black);
    painter.drawText(face, Qt::AlignCenter, text());
    if (showsFocusMark(this))
        paintFocusMark(painter, face.adjusted(1, 1, -1, -1), FocusMarkShape::Rectangle);
}

void MasteryTile::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerMoved();
    QLabel::mouseMoveEvent(event);
}
