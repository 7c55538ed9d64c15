/*
 * Forks a process for a trial, waits for it or kills it, and tells from its exit status and its
 * journal whether it ended as intended. The constructor sends the child into `run`, which never
 * returns, while the parent goes on to `finish` or `killAfter`. The journal is made before the
 * fork and is how the parent learns what the child did. The exit status is collected once and kept
 * in `status_`.
 */
#include "tools/soak/Child.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <thread>

namespace soak {

playtest::Save Setup::save() const
{
    return playtest::kAllSaves[seed % std::size(playtest::kAllSaves)];
}

std::string Setup::title() const
{
    return name + " --seed " + std::to_string(seed);
}

Child::Child(Setup setup, const std::function<void(Trial&)>& play) : setup_(std::move(setup))
{
    // Text left in the buffer would be copied by the fork and printed a second time when the child
    // exits.
    std::cout.flush();
    id_ = fork();
    if (id_ < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start a trial");
    if (id_ == 0)
        run(play);
}

Child::~Child()
{
    // Once the status is collected the system may give the id to another process. `hasEnded` then
    // answers from `status_`, and nothing is killed.
    if (!hasEnded(WNOHANG)) {
        kill(id_, SIGKILL);
        hasEnded(0);
    }
}

// Leaves through `exit`, which looks for leaks and leaves the parent's objects alone.
void Child::run(const std::function<void(Trial&)>& play) const
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::cerr.setstate(std::ios::failbit); // the stand-ins' log; the sanitizers write past it
    int status = EXIT_SUCCESS;
    std::optional<Trial> trial;
    try {
        trial.emplace(playtest::DriverOptions{.dataDir = setup_.dataDir, .seed = setup_.seed},
                      *journal_);
        play(*trial);
    } catch (const std::exception& failure) {
        status = EXIT_FAILURE;
        journal_->addFailure(failure.what());
        if (trial && trial->game.isRunning())
            saveShot(*trial);
    }
    // `std::exit` does not unwind the stack, so the trial has to be destroyed by hand first.
    trial.reset();
    std::exit(status);
}

void Child::saveShot(Trial& trial) const
{
    const std::string file = setup_.name + '-' + std::to_string(setup_.seed) + ".png";
    const auto path = std::filesystem::absolute(setup_.shotsDir) / file;
    try {
        std::filesystem::create_directories(path.parent_path());
        trial.game.shot(path);
        journal_->add("the screen is in " + path.string());
    } catch (const std::exception& failure) {
        journal_->add(failure.what());
    }
}

bool Child::hasEnded(int waitOptions)
{
    if (int status = 0; !status_ && waitpid(id_, &status, waitOptions) == id_)
        status_ = status;
    return status_.has_value();
}

bool Child::finish()
{
    hasEnded(0);
    return status_ == 0 || reportFailure();
}

// True only when SIGKILL ended the child and its journal holds no failure. A child that leaves by
// itself, even with status 0, is reported.
bool Child::killAfter(int notes, std::chrono::microseconds delay)
{
    constexpr std::chrono::microseconds kBetweenLooks{50};
    while (journal_->count() < notes && !hasEnded(WNOHANG))
        std::this_thread::sleep_for(kBetweenLooks);
    std::this_thread::sleep_for(delay);
    // A child that has failed is left to finish its shot.
    if (!hasEnded(WNOHANG) && !journal_->hasFailed())
        kill(id_, SIGKILL);
    hasEnded(0);
    return (WTERMSIG(status_.value_or(0)) == SIGKILL && !journal_->hasFailed()) || reportFailure();
}

bool Child::reportFailure() const
{
    const int signal = WTERMSIG(status_.value_or(0));
    std::ostringstream report; // in one piece, since other runs may be printing
    report << "FAILED: " << setup_.title();
    if (signal != 0)
        report << " (" << (signal == SIGALRM ? "it hangs" : strsignal(signal)) << ')';
    report << ", after\n";
    journal_->print(report);
    std::cout << report.str() << std::flush;
    return false;
}

} // namespace soak
