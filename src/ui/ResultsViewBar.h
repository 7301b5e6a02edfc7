#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QComboBox;
class QLabel;
class QToolButton;

// The bar above the results view: the table or the chart of the practices,
// and whose practices the chart draws. Its controls are named btnTable,
// btnChart and cboLearner.
class ResultsViewBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Height = 28;
    // Names offered beside "All learners": a list a learner can still read,
    // however many names a long history holds.
    static constexpr std::size_t MostLearners = 30;

    explicit ResultsViewBar(QWidget *parent = nullptr);

    // Back to the table, with the chart on the practices of the player when
    // a name is known, of all learners otherwise; `learners` are the other
    // names the chart may be drawn for.
    void start(const QString &playerName, const QStringList &learners);

    bool chartChosen() const;
    // The learner whose practices the chart draws; empty for all learners.
    QString learner() const;

    // Puts the bar's controls in the tab order after `previous`; returns the
    // last of them.
    QWidget *placeInTabOrder(QWidget *previous);

signals:
    // The learner chose the other view or another learner.
    void changed();

private:
    QButtonGroup *m_views = nullptr;
    QToolButton *m_table = nullptr;
    QToolButton *m_chart = nullptr;
    QLabel *m_learnerCaption = nullptr;
    QComboBox *m_learner = nullptr;
};
