#pragma once

#include "ElementGroups.h"
#include "ElementTable.h"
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
    // appDir: the program's folder, with its trailing separator; clock: the
    // moment, in milliseconds since 1970 UTC, that answers are kept with.
    ProgramState(QString appDir, std::unique_ptr<RandomSource> random, LearnerProgress::Clock clock = {});

    ElementTable elements;
    PracticeCounters counters;
    QString AppDir;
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

    // A file beside the program.
    QString pathBeside(const QString &relativeName) const { return AppDir + relativeName; }

signals:
    void selectionChanged();

private:
    std::unique_ptr<RandomSource> m_random;
    QuestionEngine m_engine;
};
