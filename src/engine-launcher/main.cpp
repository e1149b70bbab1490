// Starts the backup engine as root. It takes no arguments, reads nothing from its environment, and always exits
// with 0 without waiting: callers rely on that. Why a start failed is written to standard error.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// The polkit action in packaging/ is pinned to this path.
char enginePath[] =
    "/Library/Tolvane/stowlined.bundle/Contents/Resources/Stowline Motor.app/Contents/MacOS/Stowline Motor";
char pkexecPath[] = "/usr/bin/pkexec";
char withoutTerminal[] = "--disable-internal-agent";

enum PkexecStatus { Dismissed = 126, NotRun = 127 };

void report(const char* subject, const char* reason)
{
    std::fprintf(stderr, "EngineLauncher: the backup engine was not started: %s: %s\n", subject, reason);
}

/// Leaves the caller's session, and keeps nothing of the caller's but standard error.
void detach()
{
    setsid();
    std::signal(SIGCHLD, SIG_DFL);
    const int nothing = open("/dev/null", O_RDWR);
    dup2(nothing, STDIN_FILENO);
    dup2(nothing, STDOUT_FILENO);
    closefrom(STDERR_FILENO + 1);
}

void runEngine()
{
    char* const arguments[] = {pkexecPath, withoutTerminal, enginePath, nullptr};
    char* const environment[] = {nullptr};
    pid_t pkexec = 0;
    if (const int error = posix_spawn(&pkexec, pkexecPath, nullptr, nullptr, arguments, environment))
        return report(pkexecPath, std::strerror(error));

    int status = 0;
    if (TEMP_FAILURE_RETRY(waitpid(pkexec, &status, 0)) < 0 || !WIFEXITED(status))
        return;
    if (WEXITSTATUS(status) == Dismissed)
        report(pkexecPath, "the request for a password was cancelled");
    else if (WEXITSTATUS(status) == NotRun)
        report(pkexecPath, "not authorized, or the engine cannot be run");
}

} // namespace

int main()
{
    // Only root may be allowed to look there, so no other error counts.
    if (access(enginePath, F_OK) != 0 && errno == ENOENT) {
        report(enginePath, std::strerror(errno));
        return 0;
    }

    // pkexec ends when its parent does, so a child stays behind to be that parent.
    const pid_t child = fork();
    if (child < 0)
        report("fork", std::strerror(errno));
    if (child == 0) {
        detach();
        runEngine();
        _exit(0);
    }
    return 0;
}
