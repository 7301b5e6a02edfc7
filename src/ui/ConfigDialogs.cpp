/*
 * Makes the configuration dialog and its groups dialog once, on the first call of either accessor
 * or on the main window's first configuration request, which runs the configuration dialog
 * modally. The groups dialog is a child of the configuration dialog and works on its pending
 * selection.
 */
#include "ConfigDialogs.h"

#include "ConfigU.h"
#include "GroupsU.h"
#include "QuizU.h"

ConfigDialogs::ConfigDialogs(TfrmMain &frmMain, ProgramState &state)
    : m_main(frmMain)
    , m_state(state)
{
    QObject::connect(
        &frmMain, &TfrmMain::configurationRequested, &m_receiver, [this] { frmConfig().exec(); });
}

ConfigDialogs::~ConfigDialogs() = default;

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
    m_config = std::make_unique<TfrmConfig>(m_state);
    // The main window stays out of the way while the dialog shows.
    QObject::connect(m_config.get(), &TfrmConfig::opened, &m_main, &QWidget::hide);
    m_groups = new TfrmGroups(m_config.get(), m_config->selection(), m_state);
    m_config->setGroupsDialog(m_groups);
}
