#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// The status bar of the program's windows: a row of panels that draw their
// text centred in the window's colours. The last panel reaches to the right
// end. A screen reader reads each panel's current text as its name.
class StatusPanels : public QWidget
{
    Q_OBJECT

public:
    // widths: one per panel; the last is a minimum.
    StatusPanels(const QList<int> &widths, const QStringList &texts, QWidget *parent = nullptr);

    QString text(int panel) const;
    void setText(int panel, const QString &text);
    int panelWidth(int panel) const;
    int panelCount() const { return static_cast<int>(m_panels.size()); }

    // Window colour behind the text, and the text's own colour.
    void setColours(const QColor &background, const QColor &text);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutPanels();

    QList<int> m_widths;
    QList<QWidget *> m_panels;
};

// Draws one status panel: the rectangle filled with the background, the
// text centred at x = (left + right - text width) / 2, at the top, clipped.
void sBarDrawPanel(QPainter &painter, const QRect &rect, const QString &text, const QColor &background,
    const QColor &textColour);
