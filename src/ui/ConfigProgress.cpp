// The configuration dialog's progress page: what the learner knows, and the
// selections made from it.
#include "ConfigU.h"

#include "KnowledgeSelections.h"
#include "MasteryTile.h"
#include "ProgramState.h"
#include "ProgressWords.h"
#include "QuestionEngine.h"
#include "StatusPanels.h"
#include "TableText.h"
#include "dxfCheckBox.h"
#include "dxfColorButton.h"

#include <QLabel>

namespace {

// Below the map, one above the other, beside Cancel and OK.
TdxfCheckBox *makeOption(QWidget *parent, int row, const QString &caption, const QString &hint)
{
    auto *option = new TdxfCheckBox(parent);
    option->setCaption(caption);
    // Rows step down 15 pixels from y 270: row 0 at 270, row 1 at 285, row 2 at 300. All start
    // hidden; btnElementsClick shows them with the progress page.
    option->setGeometry(24, 270 + 15 * row, 240, 16);
    option->setStatusTip(hint);
    option->hide();
    return option;
}

} // namespace

// Builds the progress page and its options; the options only mark the configuration changed here,
// while FormShow loads them and FormCloseQuery stores them.
void TfrmConfig::buildProgressPage()
{
    pnlProgress = new ProgressPage(this);
    pnlProgress->setGeometry(21, 51, 417, 217);
    pnlProgress->hide();
    connect(pnlProgress, &ProgressPage::choiceAsked, this, &TfrmConfig::progressChoice);
    connect(pnlProgress, &ProgressPage::tileReached, this, &TfrmConfig::progressTileReached);

    // Beside the page buttons, where the learner looks on opening the page.
    lblProgressDirection = new QLabel(this);
    lblProgressDirection->setGeometry(285, 22, 170, 16);
    lblProgressDirection->hide();

    chkWeakElements = makeOption(this, 0, QStringLiteral("Ask weak elements more often"),
        QStringLiteral("Ask the elements you know least more often than the others"));
    chkMixUps = makeOption(this, 1, QStringLiteral("Use my mix-ups as tricky choices"),
        QStringLiteral("With Tricky, offer first the elements you have mixed up with the one asked"));
    chkOtherSpellings = makeOption(this, 2, QStringLiteral("Accept other spellings"),
        QStringLiteral("Count typed names such as Aluminum, Sulphur or Wolfram as right"));
    for (TdxfCheckBox *option : {chkWeakElements, chkMixUps, chkOtherSpellings})
        connect(option, &TdxfCheckBox::clicked, this, [this] { ConfigChanged = true; });
}

// Shows the tile's atomic number and text in the first two status panels, as hovering an element
// button does.
void TfrmConfig::progressTileReached(const MasteryTile *tile)
{
    sBar->setText(0, QString::number(tile->atomicNumber()));
    sBar->setText(1, tile->text());
}

// Fills the knowledge map from mastery in the direction the main window asks, with one "now" so
// every element is judged at the same moment; element number n goes in slot n-1.
void TfrmConfig::showProgress()
{
    LearnerProgress &progress = m_state.progress;
    const Mastery &mastery = progress.mastery();
    const std::int64_t now = progress.now();
    const TestType direction = m_state.preferences.testType();
    // Mixed-up elements are named in the same direction as the answers.
    const auto textOf = [&](int number) {
        return fromTableText(answerText(m_state.elements[number], direction));
    };
    std::array<ElementKnowledge, ElementCount> knowledge;
    for (int number = 1; number <= ElementCount; ++number) {
        ElementKnowledge &known = knowledge[std::size_t(number - 1)];
        known.mastery = mastery.mastery(number, direction, now);
        known.statistics =
            progressWords(mastery.stats(number, direction), mastery.mixUps(number), now, textOf);
    }
    pnlProgress->showKnowledge(knowledge);
    // The map is of the test the main window asks: the other way round, the
    // same learner may know an element quite differently.
    const QString questions = direction == TestType::Names ? QStringLiteral("Names asked from symbols")
                                                           : QStringLiteral("Symbols asked from names");
    lblProgressDirection->setText(questions);
    pnlProgress->setAccessibleDescription(questions);
}

// Turns a progress-page choice into the pending selection. An empty choice changes nothing and
// says why; otherwise the set is topped up to MinimumSelection with the weakest others, and
// setMembers redraws the grid through PendingSelection::changed.
void TfrmConfig::progressChoice(KnowledgeChoice choice)
{
    LearnerProgress &progress = m_state.progress;
    const Mastery &mastery = progress.mastery();
    ElementSet chosen;
    QString none;
    switch (choice) {
    case KnowledgeChoice::MissedThisPractice:
        chosen = missedSince(mastery, progress.practiceStart());
        none = QStringLiteral("You have answered no element wrong in this practice");
        break;
    case KnowledgeChoice::Weakest:
        chosen = weakest(mastery, m_state.preferences.testType(), progress.now());
        none = QStringLiteral("You have not been asked any element yet");
        break;
    case KnowledgeChoice::NotPractisedForAWeek:
        chosen = notPractisedFor(mastery, progress.now());
        none = QStringLiteral("You have answered every element you know within the last week");
        break;
    case KnowledgeChoice::MixUps:
        chosen = mixedUp(mastery);
        none = QStringLiteral("You have not mixed up any elements yet");
        break;
    }
    if (chosen.none()) {
        showHint(none);
        return;
    }
    // A selection too small to practise is made up with the weakest others,
    // so that OK takes it as it is.
    const ElementSet filled =
        filledWithWeakest(mastery, chosen, m_state.preferences.testType(), progress.now(), MinimumSelection);
    m_selection.setMembers(filled);
    ConfigChanged = true;
    // The count is of the elements chosen, not the filled set: with 2 chosen and 5 after filling,
    // the hint reads "2 elements selected, and the next 3 weakest to make 5".
    const QString selected = chosen.count() == 1 ? QStringLiteral("1 element selected")
                                                 : QStringLiteral("%1 elements selected").arg(chosen.count());
    if (filled == chosen)
        showHint(selected);
    else
        showHint(QStringLiteral("%1, and the next %2 weakest to make %3")
                     .arg(selected)
                     .arg(filled.count() - chosen.count())
                     .arg(filled.count()));
}
