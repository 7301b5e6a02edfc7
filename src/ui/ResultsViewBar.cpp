#include "ResultsViewBar.h"

#include "TextCompare.h"
#include "Windows1252.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

QToolButton *makeViewButton(QWidget *parent, const QString &caption, const QString &hint)
{
    // Not raised only under the pointer: the button keeps its own face, as a
    // bare caption in the button text colour may not be readable on the
    // learner's window colour, whatever it is.
    auto *button = new QToolButton(parent);
    button->setText(caption);
    button->setAccessibleName(caption);
    button->setStatusTip(hint);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// Names are one learner when they differ only in A to Z against a to z, as
// the history's names are sorted and the chart chooses its practices.
bool sameLearner(const QString &a, const QString &b)
{
    return equalsIgnoringAsciiCase(toWindows1252Lossy(a).toStdString(), toWindows1252Lossy(b).toStdString());
}

} // namespace

ResultsViewBar::ResultsViewBar(QWidget *parent)
    : QWidget(parent)
    , m_views(new QButtonGroup(this))
    , m_table(makeViewButton(this, QStringLiteral("Table"), QStringLiteral("Show the results as a table")))
    , m_chart(makeViewButton(this, QStringLiteral("Chart"), QStringLiteral("Show the practices over time")))
    , m_learnerCaption(new QLabel(QStringLiteral("Practices &of:"), this))
    , m_learner(new QComboBox(this))
{
    m_table->setObjectName(QStringLiteral("btnTable"));
    m_chart->setObjectName(QStringLiteral("btnChart"));
    m_learner->setObjectName(QStringLiteral("cboLearner"));
    m_learner->setAccessibleName(QStringLiteral("Practices of"));
    m_learner->setStatusTip(QStringLiteral("Whose practices the chart shows"));
    m_learner->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_learnerCaption->setBuddy(m_learner);
    m_views->addButton(m_table);
    m_views->addButton(m_chart);
    m_table->setChecked(true);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_table);
    layout->addWidget(m_chart);
    layout->addSpacing(12);
    layout->addWidget(m_learnerCaption);
    layout->addWidget(m_learner);
    layout->addStretch();

    connect(m_views, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *, bool checked) {
        // Each choice unchecks the other button first; one signal is enough.
        if (checked)
            emit changed();
    });
    connect(m_learner, &QComboBox::currentIndexChanged, this, &ResultsViewBar::changed);
}

void ResultsViewBar::start(const QString &playerName, const QStringList &learners)
{
    const QSignalBlocker quiet(this);
    m_table->setChecked(true);
    m_learner->clear();
    if (!playerName.isEmpty())
        m_learner->addItem(playerName, playerName);
    m_learner->addItem(QStringLiteral("All learners"), QString());
    for (const QString &learner : learners) {
        if (!sameLearner(learner, playerName))
            m_learner->addItem(learner, learner);
    }
    const bool choice = m_learner->count() > 1;
    m_learnerCaption->setVisible(choice);
    m_learner->setVisible(choice);
}

bool ResultsViewBar::chartChosen() const
{
    return m_chart->isChecked();
}

QString ResultsViewBar::learner() const
{
    return m_learner->currentData().toString();
}

QWidget *ResultsViewBar::placeInTabOrder(QWidget *previous)
{
    for (QWidget *control : std::initializer_list<QWidget *> {m_table, m_chart, m_learner}) {
        QWidget::setTabOrder(previous, control);
        previous = control;
    }
    return previous;
}
