#include "MasteryTile.h"

#include "Contrast.h"
#include "ElementGridLayout.h"
#include "FocusMark.h"
#include "MasteryScale.h"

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
    const QPalette &desktop = palette();
    QColor faceColour = desktop.color(QPalette::Button);
    if (m_mastery)
        faceColour = masteryBand(*m_mastery).face;
    painter.fillRect(face, faceColour);
    if (!m_mastery) {
        // Hatched in a colour that stands out from the face on any desktop.
        painter.fillRect(face,
            QBrush(readableOn(desktop.color(QPalette::Mid), faceColour, DistinctContrast), Qt::BDiagPattern));
    }
    painter.setPen(
        readableOn(desktop.color(QPalette::Dark), desktop.color(QPalette::Window), DistinctContrast));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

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
