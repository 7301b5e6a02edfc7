/*
 * Draws a row of fixed-width panels, each showing one line of centred text. The constructor makes
 * one child panel per width and gives it its text. layoutPanels sets them side by side from the
 * left, stretching the last over whatever width remains. setColours changes the parent's palette,
 * which the panels inherit and paint with; sBarDrawPanel does the drawing.
 */
#include "StatusPanels.h"

#include <QPainter>

namespace {

// Only holds its text; StatusPanels sets it and asks for the repaint.
class Panel : public QWidget
{
public:
    explicit Panel(QWidget *parent)
        : QWidget(parent)
    { }

    QString text;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        sBarDrawPanel(
            painter, rect(), text, palette().color(QPalette::Window), palette().color(QPalette::WindowText));
    }
};

Panel *panelAt(const QList<QWidget *> &panels, int index)
{
    // Valid because m_panels holds only the Panel objects the constructor made.
    return static_cast<Panel *>(panels.at(index));
}

} // namespace

void sBarDrawPanel(QPainter &painter, const QRect &rect, const QString &text, const QColor &background,
    const QColor &textColour)
{
    // Saving and restoring keeps the clip and pen from leaking into the caller's painter.
    painter.save();
    painter.fillRect(rect, background);
    painter.setClipRect(rect);
    painter.setPen(textColour);
    const QFontMetrics metrics = painter.fontMetrics();
    const int left = rect.left();
    const int right = rect.left() + rect.width();
    // Centred across the rect: 40 pixels of text in a rect from 0 to 100 start at 30. Wider text
    // starts left of the rect and the clip cuts both ends.
    const int x = (left + right - metrics.horizontalAdvance(text)) / 2;
    // The baseline sits one ascent below the top, so the text hangs from the top edge rather than
    // being centred vertically.
    painter.drawText(x, rect.top() + metrics.ascent(), text);
    painter.restore();
}

StatusPanels::StatusPanels(const QList<int> &widths, const QStringList &texts, QWidget *parent)
    : QWidget(parent)
    , m_widths(widths)
{
    for (int index = 0; index < widths.size(); ++index) {
        auto *panel = new Panel(this);
        m_panels.append(panel);
        // The panel is appended first because setText finds it by index; a missing text gives an
        // empty panel.
        setText(index, texts.value(index));
    }
    layoutPanels();
}

QString StatusPanels::text(int panel) const
{
    return panelAt(m_panels, panel)->text;
}

void StatusPanels::setText(int panel, const QString &text)
{
    Panel *target = panelAt(m_panels, panel);
    // Unchanged text skips the repaint and the accessible-name update.
    if (target->text == text)
        return;
    target->text = text;
    target->setAccessibleName(text);
    target->update();
}

int StatusPanels::panelWidth(int panel) const
{
    return m_panels.at(panel)->width();
}

void StatusPanels::setColours(const QColor &background, const QColor &text)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, text);
    setPalette(colours);
    setAutoFillBackground(true);
    for (QWidget *panel : std::as_const(m_panels))
        panel->update();
}

QSize StatusPanels::sizeHint() const
{
    int width = 0;
    for (int panelWidth : m_widths)
        width += panelWidth;
    return {width, 19};
}

void StatusPanels::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutPanels();
}

void StatusPanels::layoutPanels()
{
    int left = 0;
    for (int index = 0; index < m_panels.size(); ++index) {
        const bool last = index == m_panels.size() - 1;
        // Widths 50 and 80 in a widget 200 wide give the second panel max(80, 150) = 150; in a
        // narrower widget the panels run past its edge.
        const int width = last ? std::max(m_widths.at(index), this->width() - left) : m_widths.at(index);
        m_panels.at(index)->setGeometry(left, 0, width, height());
        left += width;
    }
}
