/*
 * Gives the system time, or in a simulated run a start time plus the seconds that `advance` has
 * added up. A mutex guards both parts, so a reader never sees `set` half done.
 */
#include "engine/Clock.h"

#include <cmath>

namespace engine {
namespace {

// Keeps sixty sixtieths from adding up to just under a second.
constexpr double kRoundingSlack = 1e-6;

} // namespace

Clock::Clock(bool simulated) : simulated_(simulated), start_(std::time(nullptr)) {}

std::time_t Clock::now() const
{
    if (!simulated_)
        return std::time(nullptr);
    const std::scoped_lock lock(mutex_);
    // The sum keeps its fraction, so short frames add up; only the result is cut to whole seconds.
    return start_ + static_cast<std::time_t>(std::floor(elapsed_ + kRoundingSlack));
}

std::tm Clock::localTime() const
{
    const std::time_t time = now();
    std::tm calendar{};
    localtime_r(&time, &calendar);
    return calendar;
}

void Clock::advance(double seconds)
{
    const std::scoped_lock lock(mutex_);
    elapsed_ += seconds;
}

void Clock::set(std::time_t time)
{
    const std::scoped_lock lock(mutex_);
    start_ = time;
    elapsed_ = 0;
}

} // namespace engine
