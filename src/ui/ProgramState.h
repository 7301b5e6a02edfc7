#pragma once

#include "ElementGroups.h"
#include "ElementTable.h"
#include "FileLocations.h"
#include "LearnerProgress.h"
#include "Practice.h"
#include "Preferences.h"
#include "QuestionEngine.h"
#include "RandomSource.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

// What the drill keeps for the whole run. The application owns the one
// instance and hands it to every window; no window owns it. Windows follow
// changes through its signals and those of its preferences.
class ProgramState : public QObject
{
    Q_OBJECT

public:
    // appDir: the program's folder, with its trailing separator, which then
    // holds every file; clock: the moment, in milliseconds since 1970 UTC,
    // that answers are kept with.
    ProgramState(QString appDir, std::unique_ptr<RandomSource> random, LearnerProgress::Clock clock = {});
    // The same with the learner's files and the program's data where files
    // says, AppDir being its program folder.
    ProgramState(
        FileLocations files, std::unique_ptr<RandomSource> random, LearnerProgress::Clock clock = {});

    ElementTable elements;
    PracticeCounters counters;
    QString AppDir; // the program's folder
    QString PlayerName;
    std::vector<int> userGroup; // element indexes of the learner's own group
    Preferences preferences;
    LearnerProgress progress; // the learner's answers and what they tell

    // The elements the drill asks, by atomic number; setting them signals.
    ElementSet selection() const;
    void setSelection(const ElementSet &selected);

    RandomSource &random() { return *m_random; }
    QuestionEngine &engine() { return m_engine; }
    const QuestionEngine &engine() const { return m_engine; }

    // The names and symbols anew for the chosen name set: built in, the
    // set's, the learner's corrections. Signals namesChanged, also when the
    // set's file cannot be read, which then throws FileError.
    void reloadElementNames();

    // A file of the learner's: settings, results, own group, corrections,
    // answers.
    QString learnerFile(const QString &relativeName) const { return m_files.learnerDir + relativeName; }
    // The same for saving: makes the learner's folder first when it is
    // missing, since it is only made once something is saved there.
    QString learnerFileToWrite(const QString &relativeName) const;
    void makeLearnerFolder() const;
    // What comes with the program: help pages, sample wallpapers, name sets.
    QString dataFile(const QString &relativeName) const { return m_files.dataDir + relativeName; }

signals:
    void selectionChanged();
    void namesChanged();

private:
    FileLocations m_files;
    std::unique_ptr<RandomSource> m_random;
    QuestionEngine m_engine;
};
