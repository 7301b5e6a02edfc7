#pragma once

#include <QObject>

#include <memory>

class ProgramState;
class TfrmConfig;
class TfrmGroups;
class TfrmMain;

// The configuration dialog and the groups dialog, made once, when the learner
// first asks for them, and living as long as this object. Made on demand
// rather than at start-up, they cost the first question nothing; they are
// built after the main window has read its settings either way. The main
// window's request for them shows the configuration dialog modally, and the
// main window hides while that dialog shows.
class ConfigDialogs
{
public:
    ConfigDialogs(TfrmMain &frmMain, ProgramState &state);
    ~ConfigDialogs();

    ConfigDialogs(const ConfigDialogs &) = delete;
    ConfigDialogs &operator=(const ConfigDialogs &) = delete;

    // Each makes the dialogs when they do not exist yet.
    TfrmConfig &frmConfig();
    TfrmGroups &frmGroups();

private:
    void create();

    TfrmMain &m_main;
    QObject m_receiver; // disconnects the main window's request with this object
    ProgramState &m_state;
    std::unique_ptr<TfrmConfig> m_config;
    TfrmGroups *m_groups = nullptr; // a child window of the configuration dialog
};
