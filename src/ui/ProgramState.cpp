#include "ProgramState.h"

#include "AnswerHistoryFile.h"
#include "ErrorBox.h"

#include <QDateTime>

ProgramState::ProgramState(QString appDir, std::unique_ptr<RandomSource> random, LearnerProgress::Clock clock)
    : AppDir(std::move(appDir))
    , progress(
          pathBeside(QString::fromLatin1(AnswerHistoryFileName)),
          clock ? std::move(clock) : [] { return QDateTime::currentMSecsSinceEpoch(); },
          [](const QString &message) { showErrorBox(message); })
    , m_random(std::move(random))
    , m_engine(*m_random)
{ }

ElementSet ProgramState::selection() const
{
    ElementSet selected;
    for (int number = 1; number <= ElementCount; ++number)
        selected.set(std::size_t(number), elements[number].Selected);
    return selected;
}

void ProgramState::setSelection(const ElementSet &selected)
{
    for (int number = 1; number <= ElementCount; ++number)
        elements[number].Selected = selected.test(std::size_t(number));
    emit selectionChanged();
}
