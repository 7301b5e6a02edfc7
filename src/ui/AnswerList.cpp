#include "AnswerList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>

namespace {

// Lists that drop down below their box and show as many entries as they are
// told, rather than as a menu over the box that some styles open at full
// screen height.
class DropDownListStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
        QStyleHintReturn *returnData) const override
    {
        if (hint == QStyle::SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Keys that a closed list would take as a choice of another entry.
bool movesTheChoice(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return !(event->modifiers() & Qt::AltModifier);
    default:
        break;
    }
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

AnswerList::AnswerList(QWidget *parent)
    : QComboBox(parent)
{
    auto *style = new DropDownListStyle;
    style->setParent(this);
    setStyle(style);
    setEditable(false);
}

void AnswerList::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

void AnswerList::keyPressEvent(QKeyEvent *event)
{
    if (!movesTheChoice(event)) {
        QComboBox::keyPressEvent(event);
        return;
    }
    // Open the list and let the key move its highlight; Enter there, or a
    // click, then answers.
    showPopup();
    QKeyEvent forwarded(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
        static_cast<ushort>(event->count()));
    QApplication::sendEvent(view(), &forwarded);
    event->accept();
}
