/*
 * Drives the program's main window in tests the way a learner would, and records how an attempt to
 * close it went. The constructor builds the program state with a seeded random source, then the
 * window over that state, shows it and waits until it is exposed. The click methods press real
 * controls and check what changed. `close` answers each modal box that opens while the window
 * closes, and gathers the outcome in a `CloseAttempt`, which converts to and from a `QVariantMap`
 * so a child process can report it.
 */
#include "DrivenProgram.h"

#include "AddNameU.h"
#include "ModalWatcher.h"
#include "ProgramState.h"
#include "QuizU.h"
#include "ResultsModel.h"
#include "WindowControls.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>

#include <stdexcept>

QVariantMap CloseAttempt::toReport() const
{
    // The keys here must match those read in `fromReport`, or values come back as their defaults.
    return {{QStringLiteral("closed"), closed}, {QStringLiteral("errors"), errors},
        {QStringLiteral("visibleAfter"), visibleAfter}, {QStringLiteral("nameBoards"), nameBoards},
        {QStringLiteral("quitWithoutSaving"), quitWithoutSaving}};
}

CloseAttempt CloseAttempt::fromReport(const QVariantMap &report)
{
    CloseAttempt attempt;
    attempt.closed = report.value(QStringLiteral("closed")).toBool();
    attempt.errors = report.value(QStringLiteral("errors")).toStringList();
    attempt.visibleAfter = report.value(QStringLiteral("visibleAfter")).toBool();
    attempt.nameBoards = report.value(QStringLiteral("nameBoards")).toInt();
    attempt.quitWithoutSaving = report.value(QStringLiteral("quitWithoutSaving")).toInt();
    return attempt;
}

DrivenProgram::DrivenProgram(const QString &appDir, const PracticeCounters &counters)
    : DrivenProgram(filesBeside(appDir), counters)
{ }

DrivenProgram::DrivenProgram(const FileLocations &files, const PracticeCounters &counters)
    : m_state(std::make_unique<ProgramState>(files, std::make_unique<SeededRandom>(11)))
    , m_window(std::make_unique<TfrmMain>(*m_state, m_documents))
{
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        throw std::runtime_error("the main window never showed");
    m_state->counters = counters;
}

DrivenProgram::~DrivenProgram() = default;

void DrivenProgram::clickTricky()
{
    TdxfCheckBox *tricky = controls(*m_window).chkTricky();
    const bool before = m_state->preferences.settings().tricky;
    QTest::mouseClick(tricky, Qt::LeftButton, {}, QPoint(5, tricky->height() / 2));
    // Comparing the setting before and after the click proves it landed; otherwise this throws.
    if (m_state->preferences.settings().tricky == before)
        throw std::logic_error("the click on Tricky changed nothing");
}

int DrivenProgram::showResults()
{
    QTest::mouseClick(controls(*m_window).btnResults(), Qt::LeftButton);
    return m_window->results()->rowCount();
}

CloseAttempt DrivenProgram::close(const QString &name)
{
    CloseAttempt attempt;
    // The lambda captures `attempt` by reference, so counts and texts from every box are added to
    // the result. A box titled "Warning" is handled first, whatever its text.
    ModalWatcher watcher([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (box->windowTitle() == QStringLiteral("Warning")) {
                QTest::keyClick(box, Qt::Key_Return);
            } else if (box->text() == QStringLiteral("Quit without saving?")) {
                ++attempt.quitWithoutSaving;
                QTest::keyClick(box, Qt::Key_Return);
            } else {
                attempt.errors << box->text();
            }
        } else if (auto *board = qobject_cast<TfrmName *>(modal)) {
            ++attempt.nameBoards;
            QTest::keyClicks(board->txtName, name);
            QTest::keyClick(board->txtName, Qt::Key_Return);
        }
    });
    // This is false when the window refuses its close event.
    attempt.closed = m_window->close();
    attempt.visibleAfter = m_window->isVisible();
    return attempt;
}
