#pragma once

#include "DocumentCatcher.h"
#include "FileLocations.h"
#include "Practice.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class ProgramState;
class TfrmMain;

// How one attempt to close the main window went.
struct CloseAttempt
{
    bool closed = false;
    QStringList errors; // the texts of the application's error boxes
    bool visibleAfter = false;
    int nameBoards = 0;
    int quitWithoutSaving = 0; // times the learner was offered to leave anyway

    QVariantMap toReport() const;
    static CloseAttempt fromReport(const QVariantMap &report);
};

// The program's main window on a program folder, with a practice behind it,
// driven as the learner would drive it.
class DrivenProgram
{
public:
    DrivenProgram(const QString &appDir, const PracticeCounters &counters);
    // The same with the learner's files and the data where `files` says.
    DrivenProgram(const FileLocations &files, const PracticeCounters &counters);
    ~DrivenProgram();

    TfrmMain &window() { return *m_window; }
    ProgramState &state() { return *m_state; }

    // Clicks "Tricky", which ticks or unticks it.
    void clickTricky();
    // Presses the results button and gives the number of rows shown.
    int showResults();
    // Tries to close the main window: answers "Warning" with Yes, types the
    // name on the name board, and declines to quit without saving.
    CloseAttempt close(const QString &name = QStringLiteral("Ada"));

private:
    DocumentCatcher m_documents;
    std::unique_ptr<ProgramState> m_state;
    std::unique_ptr<TfrmMain> m_window;
};
