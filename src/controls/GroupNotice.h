#pragma once

#include <QEvent>

class QWidget;

/// Tells the controls under one parent that a member of a group went down
/// (a check box was checked, a colour button latched), so the others of the
/// same group let go. Check boxes and colour buttons share it: both kinds
/// under one parent with one group index form one group. Group membership is
/// recorded nowhere; each notice settles it among the current siblings.
class GroupNotice : public QEvent
{
public:
    GroupNotice(int groupIndex, const QWidget *sender);

    /// The event type, registered once per program.
    static QEvent::Type eventType();

    int groupIndex() const { return m_groupIndex; }
    const QWidget *sender() const { return m_sender; }

    /// Sends a notice from `sender` to every widget that has the same parent,
    /// `sender` included. Nothing is sent for group 0 or a widget without a
    /// parent.
    static void send(QWidget *sender, int groupIndex);

private:
    int m_groupIndex;
    const QWidget *m_sender;
};
