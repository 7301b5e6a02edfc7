#include "ConfigDialogs.h"

#include "ConfigU.h"
#include "GroupsU.h"
#include "QuizU.h"

ConfigDialogs::ConfigDialogs(TfrmMain &frmMain, ProgramState &state)
    : m_main(frmMain)
    , m_state(state)
{
    frmMain.configDialog = [this] { frmConfig().exec(); };
}

ConfigDialogs::~ConfigDialogs()
{
    m_main.configDialog = nullptr;
}

TfrmConfig &ConfigDialogs::frmConfig()
{
    create();
    return *m_config;
}

TfrmGroups &ConfigDialogs::frmGroups()
{
    create();
    return *m_groups;
}

void ConfigDialogs::create()
{
    if (m_config)
        return;
    m_config = std::make_unique<TfrmConfig>(m_main, m_state);
    m_groups = new TfrmGroups(m_config.get(), m_config->selection(), m_state);
    m_config->setGroupsDialog(m_groups);
}
