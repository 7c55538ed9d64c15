#include "Classes/rules/TimeStamp.h"

#include "Classes/OruUtils.h"
#include "Classes/rules/Lists.h"
#include "engine/Clock.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <limits>

namespace TimeStamp {
namespace {

constexpr std::array kFields = {&std::tm::tm_sec,  &std::tm::tm_min, &std::tm::tm_hour,
                                &std::tm::tm_mday, &std::tm::tm_mon, &std::tm::tm_year};

} // namespace

std::string now()
{
    const std::tm time = engine::wallClock().localTime();
    return joinList(kFields, [&](auto field) { return time.*field; });
}

int secondsSince(std::string_view stamp)
{
    const auto numbers = OruUtils::split(stamp);
    if (numbers.empty())
        return 0;

    std::tm time{};
    time.tm_isdst = -1; // a stamp doesn't say whether it is summer time; the C library knows
    // The last number of a short stamp stands for all that are missing.
    for (std::size_t i = 0; i < kFields.size(); ++i)
        time.*kFields[i] = OruUtils::toInt(numbers[std::min(i, numbers.size() - 1)]);
    const std::time_t then = std::mktime(&time);
    if (then == -1)
        return 0;

    const double seconds = std::difftime(engine::wallClock().now(), then);
    return static_cast<int>(std::clamp<double>(seconds, 0, std::numeric_limits<int>::max()));
}

} // namespace TimeStamp
