/*
 * Runs test code in forked copies of this process and hands back a QVariantMap from each over a
 * pipe, serialized with QDataStream. In each child, setApart first applies the ChildSetting (own
 * mounts, a file size limit, a drop to an ordinary user), then the body runs and its report or
 * failure reason is written before _exit. The parent reads every pipe until it closes or one
 * shared deadline passes, kills late children, reaps each one and turns the exit status into a
 * failure text. RepeatingChild forks a child that loops one step, reports its first completed step
 * with a single byte on a pipe, and is reaped by kill.
 */
#include "ChildProcess.h"

#include <QDataStream>
#include <QIODevice>
#include <QVariant>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <grp.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Reads errno at once, so it must be called straight after the failing call, before anything else
// can change errno.
QString systemError(const char *call)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(call), QString::fromLocal8Bit(std::strerror(errno)));
}

// Empty when the child is set apart as asked, else the reason.
QString setApart(const ChildSetting &setting)
{
    // Making a mount namespace needs privilege; without it the child reports the reason and the
    // body does not run.
    if (setting.ownMounts) {
        if (unshare(CLONE_NEWNS) != 0)
            return systemError("unshare");
        // Mounts made from here on must not reach the rest of the machine.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return systemError("mount --make-rprivate /");
    }
    if (setting.fileSizeLimit) {
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
        // child, so the program under test sees an ordinary write error.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit {};
        // Only the soft limit is changed; the hard limit read here is kept, and a soft limit above
        // it makes setrlimit fail.
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = *setting.fileSizeLimit;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return systemError("setrlimit");
    }
    // Only root can change its ids, and only root bypasses file permissions, so other users run as
    // they are.
    if (setting.unprivileged && geteuid() == 0) {
        // Groups first: once the user id is dropped they can no longer be.
        if (setgroups(0, nullptr) != 0)
            return systemError("setgroups");
        // The group id before the user id, for the same reason as the groups.
        if (setgid(UnprivilegedId) != 0)
            return systemError("setgid");
        if (setuid(UnprivilegedId) != 0)
            return systemError("setuid");
    }
    return {};
}

// Loops over partial writes and retries interrupted ones; any other error or a zero write stops,
// and the parent then reads a shorter report.
void writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return;
        done += wrote;
    }
}

// Exit code 3 means setup failed, 2 that the body threw a std::exception, 0 that the body
// returned; runInChildren reads the code with WEXITSTATUS.
[[noreturn]] void childMain(int fd, const std::function<QVariantMap()> &body, const ChildSetting &setting)
{
    QVariantMap report;
    int code = 0;
    const QString refused = setApart(setting);
    if (!refused.isEmpty()) {
        report[QStringLiteral("setup failed")] = refused;
        code = 3;
    } else {
        try {
            report = body();
        } catch (const std::exception &error) {
            report[QStringLiteral("exception")] = QString::fromLocal8Bit(error.what());
            code = 2;
        }
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << report;
    writeAll(fd, bytes);
    ::close(fd);
    // The pipe is closed before the exit so the parent sees the end of the report.
    _exit(code);
}

enum class Read { Data, Closed, TimedOut };

// One read of what is there, waiting for it until the deadline.
Read readOnce(int fd, QByteArray &bytes, std::chrono::steady_clock::time_point deadline)
{
    // The time left is computed again on each pass, so retries after EINTR never stretch the
    // deadline.
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return Read::TimedOut;
        pollfd wanted {fd, POLLIN, 0};
        const int ready = poll(&wanted, 1, int(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return Read::TimedOut;
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // A read of zero bytes is end of file, the writer having closed; read errors other than
        // EINTR are treated the same.
        if (got <= 0)
            return Read::Closed;
        bytes.append(buffer, got);
        // One chunk per call; readUntilClosed keeps calling until the pipe closes or time runs
        // out.
        return Read::Data;
    }
}

// False when the deadline passes before the other end closes.
bool readUntilClosed(int fd, QByteArray &bytes, std::chrono::steady_clock::time_point deadline)
{
    Read read;
    while ((read = readOnce(fd, bytes, deadline)) == Read::Data) { }
    return read == Read::Closed;
}

int waitFor(pid_t pid)
{
    int status = 0;
    // Retries only when a signal interrupts the wait.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    return status;
}

} // namespace

std::vector<ChildOutcome> runInChildren(const std::vector<std::function<QVariantMap()>> &bodies,
    const ChildSetting &setting, std::chrono::seconds timeLimit)
{
    struct Running
    {
        pid_t pid = -1;
        int channel = -1;
    };
    // Both vectors are indexed like bodies; a running entry keeps pid -1 when its child was never
    // started.
    std::vector<ChildOutcome> outcomes(bodies.size());
    std::vector<Running> running(bodies.size());
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        int channel[2];
        // The child is not started; its pid stays -1, so the reading loop skips it.
        if (pipe(channel) != 0) {
            outcomes[i].failure = systemError("pipe");
            continue;
        }
        const pid_t pid = fork();
        // The child keeps only the write end and never returns from childMain.
        if (pid == 0) {
            ::close(channel[0]);
            childMain(channel[1], bodies[i], setting);
        }
        ::close(channel[1]);
        if (pid < 0) {
            outcomes[i].failure = systemError("fork");
            ::close(channel[0]);
            continue;
        }
        running[i] = {pid, channel[0]};
    }

    // One deadline for all children, measured after every fork, so the whole wait is bounded by
    // timeLimit, not by timeLimit per child.
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (running[i].pid < 0)
            continue;
        QByteArray bytes;
        // Pipes are read in order while all children keep running; a child with a report larger
        // than the pipe holds waits until its turn.
        const bool closed = readUntilClosed(running[i].channel, bytes, deadline);
        ::close(running[i].channel);
        if (!closed)
            ::kill(running[i].pid, SIGKILL);
        const int status = waitFor(running[i].pid);
        ChildOutcome &outcome = outcomes[i];
        QDataStream in(bytes);
        in >> outcome.report;
        // The first matching reason wins: timeout, then a signal, then a nonzero exit code, whose
        // text comes from "exception" or else "setup failed".
        if (!closed)
            outcome.failure = QStringLiteral("no answer within %1 s: killed").arg(timeLimit.count());
        else if (WIFSIGNALED(status))
            outcome.failure = QStringLiteral("ended by signal %1").arg(WTERMSIG(status));
        else if (WEXITSTATUS(status) != 0) {
            const QVariant why = outcome.report.value(
                QStringLiteral("exception"), outcome.report.value(QStringLiteral("setup failed")));
            outcome.failure = QStringLiteral("exit code %1: %2").arg(WEXITSTATUS(status)).arg(why.toString());
        }
        // Pipe and fork failures also leave a failure text, so they too count as not finished.
        outcome.finished = outcome.failure.isEmpty();
    }
    return outcomes;
}

ChildOutcome runInChild(
    const std::function<QVariantMap()> &body, const ChildSetting &setting, std::chrono::seconds timeLimit)
{
    return runInChildren({body}, setting, timeLimit).front();
}

RepeatingChild::RepeatingChild(const std::function<void()> &step)
{
    int channel[2];
    // Without a pipe no child is forked; m_pid stays -1, so waitUntilStarted and kill return
    // false.
    if (pipe(channel) != 0)
        return;
    m_pid = fork();
    // The byte goes out only after one whole step, so the parent knows at least one step completed
    // before it kills; any exception ends the child with code 2.
    if (m_pid == 0) {
        ::close(channel[0]);
        try {
            step();
            writeAll(channel[1], QByteArray(1, 's'));
            for (;;)
                step();
        } catch (...) {
            _exit(2);
        }
    }
    ::close(channel[1]);
    m_started = channel[0];
}

// Kills and reaps a child still looping, so none outlives its test.
RepeatingChild::~RepeatingChild()
{
    if (m_pid > 0)
        kill();
    if (m_started >= 0)
        ::close(m_started);
}

bool RepeatingChild::waitUntilStarted(std::chrono::seconds timeLimit)
{
    if (m_pid <= 0)
        return false;
    QByteArray bytes;
    // Only the arrival of the byte counts; end of file or the deadline gives false.
    return readOnce(m_started, bytes, std::chrono::steady_clock::now() + timeLimit) == Read::Data;
}

bool RepeatingChild::kill()
{
    if (m_pid <= 0)
        return false;
    ::kill(m_pid, SIGKILL);
    const int status = waitFor(m_pid);
    // Marks the child as reaped, so a second kill returns false instead of signalling a reused
    // pid.
    m_pid = -1;
    // A child that had already exited with code 2 gives false.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
