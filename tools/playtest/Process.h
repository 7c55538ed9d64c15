// Another program, run by a test or a benchmark. It is ended with the object at the latest.
#pragma once

#include "tools/playtest/TemporaryFolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

namespace playtest {

// Polls in real time, with patience enough for a sanitized build on a busy machine.
inline bool eventually(const std::function<bool()>& holds,
                       std::chrono::milliseconds pause = std::chrono::milliseconds(20))
{
    using namespace std::chrono_literals;
    // The condition is tried before the clock, so it is checked at least once. A check that itself
    // blocks is not cut short.
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(pause);
    }
    return true;
}

// A program that was built beside this one.
inline std::string builtProgram(const std::string& name)
{
    // On Linux this link leads to the running program's file, so the result does not depend on the
    // working directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// The three streams are files in a temporary folder and not pipes, so a program that writes much
// never blocks on a reader, and its output can be read while it runs. `hasEnded` alone collects
// the exit status, and the other methods go by what it stored.
class Process {
public:
    explicit Process(std::vector<std::string> command, const std::string& input = {})
    {
        // These point into `command`, which is a copy of the caller's list and lives until the
        // spawn is over. The null at the end is what marks the end of the arguments.
        std::vector<char*> arguments;
        arguments.reserve(command.size() + 1);
        for (std::string& word : command)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);

        // The stream is a temporary, closed at the end of this statement, so the input is complete
        // before the program opens it.
        std::ofstream(streams_ / "in", std::ios::binary) << input;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const auto redirect = [&](int stream, const char* file, int flags) {
            posix_spawn_file_actions_addopen(&actions, stream, (streams_ / file).c_str(), flags,
                                             S_IRUSR | S_IWUSR);
        };
        redirect(STDIN_FILENO, "in", O_RDONLY);
        redirect(STDOUT_FILENO, "out", O_WRONLY | O_CREAT);
        redirect(STDERR_FILENO, "err", O_WRONLY | O_CREAT);
        const int error =
            posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // After a throw here the destructor does not run, so `kill` is never called with the id 0,
        // which would mean the whole process group.
        if (error != 0)
            throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process()
    {
        // A polite end first; `wait` turns to SIGKILL if the program is still there after 90
        // seconds.
        signal(SIGTERM);
        wait();
    }

    pid_t id() const { return id_; }

    void signal(int number)
    {
        // Once its status is collected, the system may give the id to another process, which must
        // not get the signal.
        if (!hasEnded())
            kill(id_, number);
    }

    bool hasEnded()
    {
        // A child can be waited for only once, so a known status is not asked for again. An exit
        // with 3 is stored as 3, an end by SIGKILL as -9.
        if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_)
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        return status_.has_value();
    }

    // The exit status, or the signal that ended it, negated. A program that hangs is killed.
    int wait()
    {
        while (!eventually([this] { return hasEnded(); }))
            signal(SIGKILL);
        return *status_;
    }

    std::string output() const { return written("out"); }
    std::string errors() const { return written("err"); }

private:
    std::string written(const char* stream) const
    {
        std::ifstream file(streams_ / stream, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Removed after the destructor's body, when the program has ended and no longer writes there.
    TemporaryFolder streams_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

} // namespace playtest
