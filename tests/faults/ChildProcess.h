#pragma once

#include <QVariantMap>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include <sys/resource.h>
#include <sys/types.h>

// How a child is set apart before it acts.
struct ChildSetting
{
    // Run as an ordinary user: a process running as root drops to "nobody",
    // for whom permissions hold as they do for a learner.
    bool unprivileged = false;
    // No file may grow past this many bytes, as on a full disk.
    std::optional<rlim_t> fileSizeLimit;
    // A private mount namespace, so that the child may mount what it likes.
    bool ownMounts = false;
};

// What came back from a child. `report` holds what the body returned, or
// "setup failed" / "exception" with the reason.
struct ChildOutcome
{
    bool finished = false; // the body returned and the child exited
    QVariantMap report;
    QString failure; // why the child did not finish
};

// Runs body in a forked copy of this process, set apart as the setting says,
// and hands back what it returned. The child ends with _exit, so nothing of
// the test process runs twice; a child that does not finish within the time
// limit is killed.
ChildOutcome runInChild(const std::function<QVariantMap()> &body, const ChildSetting &setting = {},
    std::chrono::seconds timeLimit = std::chrono::seconds(30));

// runInChild for several bodies at once, each in its own child, all running
// at the same time.
std::vector<ChildOutcome> runInChildren(const std::vector<std::function<QVariantMap()>> &bodies,
    const ChildSetting &setting = {}, std::chrono::seconds timeLimit = std::chrono::seconds(30));

// A forked copy of this process that runs step again and again until it is
// killed, as a program that is busy saving when the power goes.
class RepeatingChild
{
public:
    explicit RepeatingChild(const std::function<void()> &step);
    ~RepeatingChild();
    RepeatingChild(const RepeatingChild &) = delete;
    RepeatingChild &operator=(const RepeatingChild &) = delete;

    // Waits until the first step has gone through; false when the child
    // failed or did not get that far in time.
    bool waitUntilStarted(std::chrono::seconds timeLimit = std::chrono::seconds(10));
    // SIGKILL, then waits for the end. True when the signal is what ended
    // the child, rather than a failure of its own.
    bool kill();

private:
    pid_t m_pid = -1;
    int m_started = -1;
};

// The user an unprivileged child runs as when the tests run as root.
inline constexpr uid_t UnprivilegedId = 65534;
