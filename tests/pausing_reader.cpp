// pausing_reader COMMAND [ARGUMENT...]
// Runs the command with its standard output on a non-blocking pipe whose reader pauses: it lets
// the pipe fill up, waits a moment more, and then reads everything until the command ends. While
// the pipe is full every write fails at once with EAGAIN instead of waiting; after the pause
// writes succeed again, so a writer that does not check every write loses output in the middle
// and may still end as if all went well. Linux only: it asks the pipe how full it is.
// Exits with the command's exit status, 128 plus the signal's number when a signal ended it, or
// 125 when the command ended before its output filled the pipe.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int Failed = 125;

pid_t StartWritingInto(int writeEnd, char** command) {
    const pid_t child = fork();
    if (child == 0) {
        dup2(writeEnd, STDOUT_FILENO);
        close(writeEnd);
        execvp(command[0], command);
        std::perror("pausing_reader");
        _exit(127);
    }
    return child;
}

bool IsFull(int readEnd, int capacity) {
    int buffered = 0;
    return ioctl(readEnd, FIONREAD, &buffered) == 0 && buffered >= capacity;
}

// False when the command ended first.
bool WaitUntilFull(int readEnd, pid_t child) {
    const int capacity = fcntl(readEnd, F_GETPIPE_SZ);
    while (!IsFull(readEnd, capacity)) {
        siginfo_t ended{};
        if (waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            ended.si_pid == child)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void ReadToTheEnd(int readEnd) {
    char buffer[64 * 1024];
    while (read(readEnd, buffer, sizeof buffer) > 0 || errno == EINTR) {
    }
}

int ExitStatus(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pausing_reader COMMAND [ARGUMENT...]\n");
        return Failed;
    }
    int ends[2];
    if (pipe(ends) != 0 || fcntl(ends[1], F_SETFL, O_NONBLOCK) != 0) {
        std::perror("pausing_reader");
        return Failed;
    }
    const pid_t child = StartWritingInto(ends[1], argv + 1);
    close(ends[1]);
    if (!WaitUntilFull(ends[0], child)) {
        std::fprintf(stderr, "pausing_reader: the command ended before the pipe was full\n");
        return Failed;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ReadToTheEnd(ends[0]);
    return ExitStatus(child);
}
