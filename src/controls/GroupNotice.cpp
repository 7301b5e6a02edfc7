#include "GroupNotice.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

GroupNotice::GroupNotice(int groupIndex, const QWidget *sender)
    : QEvent(eventType())
    , m_groupIndex(groupIndex)
    , m_sender(sender)
{ }

QEvent::Type GroupNotice::eventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void GroupNotice::send(QWidget *sender, int groupIndex)
{
    QWidget *parent = sender->parentWidget();
    if (groupIndex == 0 || parent == nullptr)
        return;
    // A receiver may react by deleting or reparenting a sibling, so the list
    // is taken first and every entry checked before use.
    QList<QPointer<QWidget>> siblings;
    for (QObject *child : parent->children()) {
        if (auto *widget = qobject_cast<QWidget *>(child))
            siblings.append(widget);
    }
    for (const QPointer<QWidget> &sibling : siblings) {
        if (sibling == nullptr || sibling->parentWidget() != parent)
            continue;
        GroupNotice notice(groupIndex, sender);
        QCoreApplication::sendEvent(sibling, &notice);
    }
}
