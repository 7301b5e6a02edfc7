#include "ConfigDialogs.h"

#include "ConfigU.h"
#include "GroupsU.h"
#include "QuizU.h"

ConfigDialogs::ConfigDialogs(TfrmMain &frmMain, ProgramState &state)
    : m_main(frmMain)
    , m_config(std::make_unique<TfrmConfig>(frmMain, state))
    , m_groups(new TfrmGroups(*m_config, state))
{
    m_config->setGroupsDialog(m_groups);
    frmMain.setConfigDialog(m_config.get(), m_config->sBar);
    frmMain.configDialog = [this] { m_config->exec(); };
}

ConfigDialogs::~ConfigDialogs()
{
    m_main.configDialog = nullptr;
    m_main.setConfigDialog(nullptr, nullptr);
}
