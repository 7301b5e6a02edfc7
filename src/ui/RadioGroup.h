#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A captioned group of radio buttons laid out in columns, read and set by the
// index of the marked item; -1 marks none. Tab enters the group on its marked
// item (the first when none is marked). The arrow keys mark the previous
// (Left, Up) or next (Right, Down) item, round the ends, and leave the focus
// to whoever takes it on the change.
class RadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    RadioGroup(const QString &caption, const QStringList &items, int columns, QWidget *parent = nullptr);

    int itemIndex() const;
    // Out-of-range indexes are clamped to -1..count-1.
    void setItemIndex(int index);
    int count() const { return static_cast<int>(m_buttons.size()); }
    QRadioButton *button(int index) const { return m_buttons.at(index); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The learner marked another item, by a click or an arrow key.
    void changed();

private:
    void learnerMarked(int index);
    void updateTabStop();

    QButtonGroup *m_group;
    QList<QRadioButton *> m_buttons;
    int m_index = -1;
};
