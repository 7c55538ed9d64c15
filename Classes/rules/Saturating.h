// 64-bit arithmetic that stops at the ends of its range. Revival keys get there near floor 8,900.
#pragma once

#include <cstdint>
#include <limits>

constexpr std::int64_t saturatedInt64(bool negative)
{
    return negative ? std::numeric_limits<std::int64_t>::min()
                    : std::numeric_limits<std::int64_t>::max();
}

constexpr std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? saturatedInt64(a < 0) : sum;
}

constexpr std::int64_t saturatingMul(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? saturatedInt64((a < 0) != (b < 0)) : product;
}

// Cuts toward zero, as a cast does.
constexpr std::int64_t saturatingTruncate(double value)
{
    constexpr double kLimit = 0x1p63;
    return value > -kLimit && value < kLimit ? static_cast<std::int64_t>(value)
                                             : saturatedInt64(value < 0);
}
