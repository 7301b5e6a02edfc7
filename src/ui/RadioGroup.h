#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A captioned group of radio buttons laid out in columns, read and set by the
// index of the marked item; -1 marks none.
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

signals:
    // The learner clicked an item.
    void clicked();

private:
    QButtonGroup *m_group;
    QList<QRadioButton *> m_buttons;
};
