/*
 * Builds the progress page: one MasteryTile per element, put where the element grid places it,
 * then the colours' legend and one colour button for each entry of choiceButtons on the d-block's
 * empty top rows. The page only relays what happens to it: a pointer over a tile emits tileReached
 * with that tile, and a button emits choiceAsked with its KnowledgeChoice. Tiles and names are
 * both kept at atomic number minus one. setElement must have given each element its name before
 * showKnowledge runs, since the status tips it writes begin with those names.
 */
#include "ProgressPage.h"

#include "ColourButtons.h"
#include "ControlNames.h"
#include "ElementGridKeys.h"
#include "ElementGridLayout.h"
#include "MasteryLegend.h"
#include "MasteryScale.h"
#include "MasteryTile.h"
#include "dxfColorButton.h"

namespace {

// One button of the page, as the constructor makes it: the choice it emits, its object name, its
// place on the page, its caption and its status-bar hint.
struct ChoiceButton
{
    KnowledgeChoice choice;
    const char *objectName;
    QRect geometry;
    const char *caption;
    const char *hint;
};

// On the top rows of the d-block, which the table leaves empty.
const ChoiceButton choiceButtons[] = {
    {KnowledgeChoice::MissedThisPractice, "btnMissed", {49, 24, 122, 21}, "Missed this practice",
        "Select the elements you answered wrong since this practice began"},
    {KnowledgeChoice::Weakest, "btnWeakest", {175, 24, 100, 21}, "Weakest 10",
        "Select the ten elements you know least"},
    {KnowledgeChoice::NotPractisedForAWeek, "btnNotPractised", {49, 46, 150, 21}, "Not practised for a week",
        "Select the elements you have not answered for a week"},
    {KnowledgeChoice::MixUps, "btnMixUps", {203, 46, 72, 21}, "Mix-ups",
        "Select the elements you mix up most, with the ones you give in their place"},
};

} // namespace

ProgressPage::ProgressPage(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);

    // Each place gives an atomic number and an offset inside its block; hydrogen, number 1, lands
    // in slot 0 at its block's top-left plus that offset.
    for (const ElementPlace &place : elementPlaces()) {
        auto *tile = new MasteryTile(place.atomicNumber, this);
        tile->move(blockGeometry(place.block).topLeft() + place.topLeft);
        // The lambda captures the tile, so the signal carries which of the tiles the pointer
        // reached.
        connect(tile, &MasteryTile::pointerMoved, this, [this, tile] { emit tileReached(tile); });
        m_tiles[std::size_t(place.atomicNumber - 1)] = tile;
    }
    // Made after the loop, so every one of the slots holds a tile when the array is handed over.
    new ElementGridKeys(m_tiles, this);

    auto *legend = new MasteryLegend(this);
    legend->setObjectName(QStringLiteral("Legend"));
    legend->setGeometry(49, 2, 340, 21);

    for (const ChoiceButton &entry : choiceButtons) {
        TdxfColorButton *button = makeColourButton(
            this, entry.geometry, QString::fromLatin1(entry.caption), QString::fromLatin1(entry.hint));
        nameControls({{button, entry.objectName}});
        button->setFocusPolicy(Qt::TabFocus);
        const KnowledgeChoice choice = entry.choice;
        // The choice is captured by value, so each button emits its own entry's choice.
        connect(button, &TdxfColorButton::clicked, this, [this, choice] { emit choiceAsked(choice); });
        m_buttons.push_back(button);
    }
}

void ProgressPage::setElement(int atomicNumber, const QString &symbol, const QString &name)
{
    // tile() checks the range, so a number outside 1..118 throws before the name array below is
    // written.
    MasteryTile *shown = tile(atomicNumber);
    shown->setText(symbol);
    shown->setAccessibleName(name);
    m_names[std::size_t(atomicNumber - 1)] = name;
}

void ProgressPage::showKnowledge(const std::array<ElementKnowledge, ElementCount> &knowledge)
{
    // The knowledge array runs in the tiles' order, index being atomic number minus one.
    for (std::size_t index = 0; index < knowledge.size(); ++index) {
        const ElementKnowledge &known = knowledge[index];
        MasteryTile *shown = m_tiles[index];
        shown->setMastery(known.mastery);
        const QString words = masteryWords(known.mastery);
        // The status bar has room for the counts only; a screen reader hears
        // how likely a right answer is too.
        shown->setStatusTip(
            m_names[index] + QStringLiteral(": ") + (known.statistics.isEmpty() ? words : known.statistics));
        // With statistics "12 of 15 right, last asked today" the description is those words, "; ",
        // then the mastery words; with none, the mastery words alone.
        shown->setAccessibleDescription(
            known.statistics.isEmpty() ? words : known.statistics + QStringLiteral("; ") + words);
    }
}

MasteryTile *ProgressPage::tile(int atomicNumber) const
{
    // at() checks the index: atomic number 0 becomes a huge unsigned index and throws
    // std::out_of_range rather than reading outside the array.
    return m_tiles.at(std::size_t(atomicNumber - 1));
}

void ProgressPage::setButtonColours(const QColor &face, const QColor &text)
{
    // Only the choice buttons take these colours; the legend keeps its own.
    for (TdxfColorButton *button : m_buttons) {
        button->setColor(face);
        button->setTextColor(text);
    }
}
