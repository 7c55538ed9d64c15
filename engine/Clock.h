// The wall clock. The game asks nobody else for the time, so a run can be simulated.
#pragma once

#include <ctime>

namespace engine {

class Clock {
public:
    std::time_t now() const;
    std::tm localTime() const;

    // For simulated runs, whose clock moves only with the frames and with these.
    void advance(double seconds);
    void set(std::time_t time);
};

Clock& wallClock();

} // namespace engine
