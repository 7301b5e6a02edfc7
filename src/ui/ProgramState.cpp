#include "ProgramState.h"

ProgramState::ProgramState(QString appDir, std::unique_ptr<RandomSource> random)
    : AppDir(std::move(appDir))
    , m_random(std::move(random))
    , m_engine(*m_random)
{ }

void ProgramState::setSelection(const ElementSet &selected)
{
    for (int number = 1; number <= ElementCount; ++number)
        elements[number].Selected = selected.test(std::size_t(number));
    emit selectionChanged();
}
