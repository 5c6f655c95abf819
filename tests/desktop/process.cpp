/*
 * Runs a command as a child process and gathers its output and errors from one pipe into a
 * searchable string. Says and Finish read through ReadMore, which gives up after a minute of
 * silence; ReadFor reads for a set time instead. Finish also reaps the child and clears the id, so
 * later signals and a second Finish do nothing.
 */
#include "process.h"

#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tests {

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    int ends[2];
    // Close-on-exec keeps these ends out of other children; the copies made by dup2 stay open.
    if (pipe2(ends, O_CLOEXEC) != 0 || (id = fork()) < 0) Fail("cannot start {}", command.front());
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        signal(SIGINT, SIG_DFL);  // A shell has its background jobs ignore it.
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        _exit(127);
    }
    // As long as the parent held a write end, reading would never reach the end of the output.
    close(ends[1]);
    pipe = ends[0];
}

Process::~Process() {
    Signal(SIGTERM);
    Finish();
    close(pipe);
}

bool Process::ReadMore() {
    constexpr int PatienceMilliseconds = 60'000;
    pollfd waiting{pipe, POLLIN};
    char buffer[4096];
    const ssize_t count = poll(&waiting, 1, PatienceMilliseconds) > 0 ? read(pipe, buffer, sizeof buffer) : -1;
    // Kills a child that stays silent or cannot be read, so that the wait in Finish ends.
    if (count < 0) Signal(SIGKILL);
    if (count > 0) output.append(buffer, count);
    return count > 0;
}

bool Process::Says(std::string_view text) {
    while (output.find(text) == std::string::npos) {
        if (!ReadMore()) return false;
    }
    return true;
}

void Process::ReadFor(std::chrono::microseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    char buffer[4096];
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
        pollfd waiting{pipe, POLLIN};
        // Rounds down: with 2.5 ms left, poll waits 2 ms and is then asked with 0 until the time
        // is up.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
        if (poll(&waiting, 1, static_cast<int>(left)) <= 0) continue;
        const ssize_t count = read(pipe, buffer, sizeof buffer);
        if (count <= 0) return;
        output.append(buffer, count);
    }
}

void Process::Signal(int number) const {
    if (id > 0) kill(id, number);
}

int Process::Finish() {
    if (id == 0) return -1;
    // Drains the pipe first, as a child blocked on a full pipe would not exit.
    while (ReadMore()) {
    }
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tests
