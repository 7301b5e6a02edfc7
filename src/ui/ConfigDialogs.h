#pragma once

#include <memory>

class ProgramState;
class TfrmConfig;
class TfrmGroups;
class TfrmMain;

// The configuration dialog and the groups dialog, made once at start-up after
// the main window has read its settings, and living as long as this object.
// Installs the main window's configDialog, which shows the configuration
// dialog modally, and routes hints to the dialog's status bar while it shows.
class ConfigDialogs
{
public:
    ConfigDialogs(TfrmMain &frmMain, ProgramState &state);
    ~ConfigDialogs();

    ConfigDialogs(const ConfigDialogs &) = delete;
    ConfigDialogs &operator=(const ConfigDialogs &) = delete;

    TfrmConfig &frmConfig() const { return *m_config; }
    TfrmGroups &frmGroups() const { return *m_groups; }

private:
    TfrmMain &m_main;
    std::unique_ptr<TfrmConfig> m_config;
    TfrmGroups *m_groups; // a child window of the configuration dialog
};
