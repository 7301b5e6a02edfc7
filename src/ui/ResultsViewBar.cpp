#include "ResultsViewBar.h"

#include "LearnerChoices.h"
#include "ResultRecord.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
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

// A list of a million names must never be measured row by row: its rows
// are all one line of text.
void keepRowsUniform(QAbstractItemView *view)
{
    if (auto *list = qobject_cast<QListView *>(view))
        list->setUniformItemSizes(true);
}

} // namespace

ResultsViewBar::ResultsViewBar(QWidget *parent)
    : QWidget(parent)
    , m_views(new QButtonGroup(this))
    , m_table(makeViewButton(this, QStringLiteral("Table"), QStringLiteral("Show the results as a table")))
    , m_chart(makeViewButton(this, QStringLiteral("Chart"), QStringLiteral("Show the practices over time")))
    , m_learnerCaption(new QLabel(QStringLiteral("Practices &of:"), this))
    , m_learner(new QComboBox(this))
    , m_choices(new LearnerChoices(this))
{
    m_table->setObjectName(QStringLiteral("btnTable"));
    m_chart->setObjectName(QStringLiteral("btnChart"));
    m_learner->setObjectName(QStringLiteral("cboLearner"));
    m_learner->setAccessibleName(QStringLiteral("Practices of"));
    m_learner->setStatusTip(QStringLiteral("Whose practices the chart shows"));
    // As wide as the twenty characters a name may have, whatever names the
    // history holds: measuring a million of them took seconds.
    m_learner->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_learner->setMinimumContentsLength(static_cast<int>(PlayerNameCapacity));
    m_learner->setModel(m_choices);
    keepRowsUniform(m_learner->view());
    m_learner->setEditable(true);
    m_learner->setInsertPolicy(QComboBox::NoInsert);
    m_learner->lineEdit()->setAccessibleName(m_learner->accessibleName());
    auto *finder = new QCompleter(m_choices, m_learner);
    finder->setFilterMode(Qt::MatchContains);
    finder->setCaseSensitivity(Qt::CaseInsensitive);
    finder->setCompletionMode(QCompleter::PopupCompletion);
    keepRowsUniform(finder->popup());
    m_learner->setCompleter(finder);
    connect(m_learner->lineEdit(), &QLineEdit::editingFinished, this, &ResultsViewBar::takeTypedName);
    m_learner->lineEdit()->installEventFilter(this);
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

void ResultsViewBar::start(const QString &playerName, LearnerNames learners)
{
    const QSignalBlocker quiet(this);
    m_table->setChecked(true);
    m_choices->reset(playerName, std::move(learners));
    m_learner->setCurrentIndex(0);
    showChosenName();
    const bool choice = m_learner->count() > 1;
    m_learnerCaption->setVisible(choice);
    m_learner->setVisible(choice);
}

void ResultsViewBar::takeTypedName()
{
    const QString typed = m_learner->lineEdit()->text();
    // A name picked in the list of names found is chosen after this.
    const QAbstractItemView *found = m_learner->completer()->popup();
    const bool picked = found->isVisible() && found->selectionModel()->isSelected(found->currentIndex());
    if (picked || typed == m_learner->itemText(m_learner->currentIndex()))
        return;
    if (const std::optional<int> row = m_choices->rowOf(typed))
        m_learner->setCurrentIndex(*row);
    // Text that names nobody gives way to the learner chosen.
    showChosenName();
}

void ResultsViewBar::showChosenName()
{
    m_learner->lineEdit()->setText(m_learner->itemText(m_learner->currentIndex()));
}

bool ResultsViewBar::eventFilter(QObject *watched, QEvent *event)
{
    // Escape takes back what was typed; once nothing was, the key goes on.
    if (watched == m_learner->lineEdit() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape &&
        m_learner->lineEdit()->text() != m_learner->itemText(m_learner->currentIndex())) {
        showChosenName();
        return true;
    }
    return QWidget::eventFilter(watched, event);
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
