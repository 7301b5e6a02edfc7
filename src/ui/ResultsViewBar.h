#pragma once

#include "LearnerNames.h"

#include <QWidget>

class LearnerChoices;
class QButtonGroup;
class QComboBox;
class QLabel;
class QToolButton;

// The bar above the results view: the table or the chart of the practices,
// and whose practices the chart draws. Its controls are named btnTable,
// btnChart and cboLearner. "Practices of" offers every learner of the
// history; typing filters them by any part of the name.
class ResultsViewBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Height = 28;

    explicit ResultsViewBar(QWidget *parent = nullptr);

    // Back to the table, with the chart on the practices of the player when
    // a name is known, of all learners otherwise; `learners` are the names
    // the chart may be drawn for (the player's among them or not).
    void start(const QString &playerName, LearnerNames learners);

    bool chartChosen() const;
    // The learner whose practices the chart draws; empty for all learners.
    QString learner() const;

    // Puts the bar's controls in the tab order after `previous`; returns the
    // last of them.
    QWidget *placeInTabOrder(QWidget *previous);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The learner chose the other view or another learner.
    void changed();

private:
    // The learner whose name was typed, if any.
    void takeTypedName();
    // The name of the learner chosen in place of what was typed.
    void showChosenName();

    QButtonGroup *m_views = nullptr;
    QToolButton *m_table = nullptr;
    QToolButton *m_chart = nullptr;
    QLabel *m_learnerCaption = nullptr;
    QComboBox *m_learner = nullptr;
    LearnerChoices *m_choices = nullptr;
};
