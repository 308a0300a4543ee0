/*
 * Starts a program from this program's own folder and lets a test read what it prints, line by
 * line, through one pipe. A non-zero `_id` marks a child that has not been waited for: the
 * constructor sets it and `ExitStatus` clears it, so the destructor kills only a child that is
 * still unreaped.
 */
#include "support/child_process.h"

#include <array>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/errors.h"
#include "engine/core/files.h"

namespace test {

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), engine::ProgramFolder() / program);
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    // The started program finds the end of its argument list by this null.
    pointers.push_back(nullptr);

    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw engine::IoError("Cannot make a pipe");
    }
    _output.reset(fdopen(ends[0], "r"));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int error = posix_spawn(&_id, pointers.front(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, `ReadLine` would never meet the end of the output.
    close(ends[1]);
    if (error != 0) {
        throw engine::IoError("Cannot start " + arguments.front());
    }
}

ChildProcess::~ChildProcess() {
    if (_id != 0) {
        kill(_id, SIGKILL);
        ExitStatus();
    }
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    std::array<char, 1024> piece{};
    // A line longer than 1023 characters comes in several pieces, which are joined until one ends
    // in a line feed.
    while (!line.ends_with('\n') && std::fgets(piece.data(), piece.size(), _output.get()) != nullptr) {
        line += piece.data();
    }
    return line.empty() ? std::nullopt : std::optional(line);
}

int ChildProcess::ExitStatus() {
    int status = 0;
    // Clearing `_id` keeps the destructor from signalling an id that the system may have given to
    // another process.
    waitpid(std::exchange(_id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace test
