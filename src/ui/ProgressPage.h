#pragma once

#include "ElementTable.h"

#include <QFrame>

#include <array>
#include <optional>
#include <vector>

class MasteryTile;
class TdxfColorButton;

// What the progress map shows of one element.
struct ElementKnowledge
{
    std::optional<double> mastery; // nullopt: never asked
    QString statistics; // "12 of 15 right, last asked 2 days ago, often given: F (3)"
};

// The selections the progress page offers, made from what the learner knows.
enum class KnowledgeChoice { MissedThisPractice, Weakest, NotPractisedForAWeek, MixUps };

// The configuration dialog's progress page: the periodic table laid out as the
// element grid, each element a tile coloured by how well the learner knows it,
// with the colours' key and the buttons that turn knowledge into a selection
// on the top rows the table leaves empty. The tiles are one stop of the Tab
// key, walked with the arrow keys as the grid is.
class ProgressPage : public QFrame
{
    Q_OBJECT

public:
    explicit ProgressPage(QWidget *parent);

    // The symbol a tile shows and the name it is read by.
    void setElement(int atomicNumber, const QString &symbol, const QString &name);
    void showKnowledge(const std::array<ElementKnowledge, ElementCount> &knowledge);

    // atomicNumber 1..118.
    MasteryTile *tile(int atomicNumber) const;

    // The buttons' faces, as the dialog's other command buttons have them.
    void setButtonColours(const QColor &face, const QColor &text);

signals:
    void choiceAsked(KnowledgeChoice choice);
    // The pointer moved over a tile.
    void tileReached(MasteryTile *tile);

private:
    std::array<MasteryTile *, ElementCount> m_tiles {};
    std::array<QString, ElementCount> m_names;
    std::vector<TdxfColorButton *> m_buttons;
};
