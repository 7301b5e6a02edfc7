/*
 * Builds a captioned grid of radio buttons behind a button group whose ids are the item indexes,
 * and keeps m_index as the item last marked. Clicks and arrow keys reach learnerMarked through the
 * group's idClicked, which moves the tab stop and emits changed. setItemIndex marks an item with
 * setChecked, which does not emit idClicked, so changed stays quiet.
 */
#include "RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>

RadioGroup::RadioGroup(const QString &caption, const QStringList &items, int columns, QWidget *parent)
    : QGroupBox(caption, parent)
    , m_group(new QButtonGroup(this))
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(8, 0, 4, 2);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(0);
    for (int index = 0; index < items.size(); ++index) {
        auto *button = new QRadioButton(items.at(index), this);
        m_group->addButton(button, index);
        // Items fill rows left to right: with 5 items in 2 columns, item 4 sits at row 2, column
        // 0.
        layout->addWidget(button, index / columns, index % columns);
        m_buttons.append(button);
        // Lets eventFilter see the buttons' arrow keys.
        button->installEventFilter(this);
    }
    connect(m_group, &QButtonGroup::idClicked, this, &RadioGroup::learnerMarked);
    updateTabStop();
}

bool RadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    int step = 0;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;
        break;
    default:
        return QGroupBox::eventFilter(watched, event);
    }
    // Handled here rather than by the buttons, which would take the focus
    // back after the change has moved it on.
    const int from = std::max(static_cast<int>(m_buttons.indexOf(static_cast<QRadioButton *>(watched))), 0);
    // Wraps round the ends: with 3 items, Left from item 0 gives (0 - 1 + 3) % 3 = 2. click() goes
    // through idClicked, so learnerMarked runs.
    m_buttons.at((from + step + count()) % count())->click();
    return true;
}

void RadioGroup::learnerMarked(int index)
{
    // A click on the item already marked changes nothing.
    if (index == m_index)
        return;
    m_index = index;
    updateTabStop();
    emit changed();
}

void RadioGroup::updateTabStop()
{
    // With none marked, the first item takes the Tab stop.
    const int stop = std::max(m_index, 0);
    for (int index = 0; index < count(); ++index)
        m_buttons.at(index)->setFocusPolicy(index == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

int RadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    // With 3 items, 7 becomes 2 and -5 becomes -1.
    index = std::clamp(index, -1, count() - 1);
    if (index == itemIndex())
        return;
    m_index = index;
    updateTabStop();
    if (index < 0) {
        // An exclusive group cannot uncheck its last button by itself.
        m_group->setExclusive(false);
        // itemIndex differed from -1 above, so a button is checked here.
        m_group->checkedButton()->setChecked(false);
        m_group->setExclusive(true);
        return;
    }
    m_buttons.at(index)->setChecked(true);
}
