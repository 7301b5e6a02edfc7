#include "AnswerList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStandardItemModel>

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

// The text a typed letter is matched against: without case and without the
// marks on letters, so that "e" leads to "Étain" as a learner who cannot
// type the capital expects.
QString searchForm(const QString &text)
{
    QString bare;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            bare += c;
    }
    return bare.toCaseFolded();
}

// The entries, found by the letters typed in the open list as searchForm
// matches them.
class AnswerListModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;

    QModelIndexList match(const QModelIndex &start, int role, const QVariant &value, int hits,
        Qt::MatchFlags flags) const override
    {
        if (role != Qt::DisplayRole || flags != (Qt::MatchStartsWith | Qt::MatchWrap) || !start.isValid())
            return QStandardItemModel::match(start, role, value, hits, flags);
        const QString typed = searchForm(value.toString());
        const int rows = rowCount();
        QModelIndexList found;
        for (int step = 0; step < rows && (hits < 0 || found.size() < hits); ++step) {
            const QModelIndex entry = index((start.row() + step) % rows, start.column());
            if (searchForm(entry.data(role).toString()).startsWith(typed))
                found.append(entry);
        }
        return found;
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
    setModel(new AnswerListModel(this));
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
    // click, then answers. The open list makes its first entry current
    // without showing it; a key counted from there would pass over that
    // entry, so it counts from before the first.
    showPopup();
    // A key on the closed list starts a search of its own, not the end of
    // letters typed in the list the last time it was open.
    view()->keyboardSearch({});
    view()->selectionModel()->clearCurrentIndex();
    QKeyEvent forwarded(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
        static_cast<ushort>(event->count()));
    QApplication::sendEvent(view(), &forwarded);
    event->accept();
}
