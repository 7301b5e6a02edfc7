#pragma once

#include <QComboBox>

// A pick-only drop-down list of answers. It answers (emits activated) only
// when the learner chooses an entry in the open list: a click on it, or Enter
// on the highlighted one. A closed list never answers: the wheel passes over
// it, and arrow keys and letters open the list and move its highlight there,
// so a stray key or a turn of the wheel is never taken for an answer.
class AnswerList : public QComboBox
{
    Q_OBJECT

public:
    explicit AnswerList(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
