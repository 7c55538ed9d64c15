// The wall clock. The game asks nobody else for the time, so a run can be simulated.
#pragma once

#include <ctime>
#include <mutex>

namespace engine {

class Clock {
public:
    // Either kind starts at the real time.
    explicit Clock(bool simulated);

    // Any thread may ask.
    std::time_t now() const;
    std::tm localTime() const;

    // For simulated runs, whose clock moves only with the frames and with these.
    void advance(double seconds);
    void set(std::time_t time);

private:
    bool simulated_;
    mutable std::mutex mutex_;
    std::time_t start_;
    double elapsed_ = 0;
};

Clock& wallClock();

} // namespace engine
