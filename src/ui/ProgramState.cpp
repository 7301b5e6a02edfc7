/*
 * Builds the program-wide state from the file locations. The answer history sits in the learner
 * folder, its errors go to an error box, and the folder is made before each answer is saved. The
 * state copies the element selection in and out of the element table, and reloads element names
 * whenever the name set changes.
 */
#include "ProgramState.h"

#include "AnswerHistoryFile.h"
#include "CorrectionsFile.h"
#include "ErrorBox.h"
#include "NameSets.h"

#include <QDateTime>
#include <QDir>

ProgramState::ProgramState(QString appDir, std::unique_ptr<RandomSource> random, LearnerProgress::Clock clock)
    : ProgramState(filesBeside(appDir), std::move(random), std::move(clock))
{ }

ProgramState::ProgramState(
    FileLocations files, std::unique_ptr<RandomSource> random, LearnerProgress::Clock clock)
    : AppDir(files.programDir)
    , progress(
          files.learnerDir + QString::fromLatin1(AnswerHistoryFileName),
          clock ? std::move(clock) : [] { return QDateTime::currentMSecsSinceEpoch(); },
          [](const QString &message) { showErrorBox(message); }, [this] { makeLearnerFolder(); })
    , m_files(std::move(files))
    , m_random(std::move(random))
    , m_engine(*m_random)
{
    connect(&preferences, &Preferences::elementNamesChanged, this,
        [this] { reportingErrors([this] { reloadElementNames(); }); });
}

QString ProgramState::learnerFileToWrite(const QString &relativeName) const
{
    makeLearnerFolder();
    return learnerFile(relativeName);
}

void ProgramState::makeLearnerFolder() const
{
    // A folder that cannot be made shows as the file that cannot be saved.
    QDir().mkpath(m_files.learnerDir);
}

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
    // Signals even when the selection is unchanged, unlike PendingSelection.
    emit selectionChanged();
}

void ProgramState::reloadElementNames()
{
    const NameSet *set = findNameSet(preferences.settings().elementNames);
    try {
        loadElementNames(elements, set ? dataFile(nameSetFileName(*set)) : QString(),
            learnerFile(QString::fromLatin1(CorrectionsFileName)));
    } catch (...) {
        emit namesChanged();
        throw;
    }
    emit namesChanged();
}
