#include "ProgramState.h"

ProgramState::ProgramState(QString appDir, std::unique_ptr<RandomSource> random)
    : AppDir(std::move(appDir))
    , m_random(std::move(random))
    , m_engine(*m_random)
{ }
