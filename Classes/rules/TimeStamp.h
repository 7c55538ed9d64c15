// Local time as the save and the coupon server write it: seconds, minutes, hours, day of the
// month, month from 0 and years since 1900, joined by ",".
#pragma once

#include <string>
#include <string_view>

namespace TimeStamp {

std::string now();

// 0 for a stamp that lies in the future or names no time.
int secondsSince(std::string_view stamp);

} // namespace TimeStamp
