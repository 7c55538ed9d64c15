// Colours and opacities, eight bits a channel.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

using Opacity = std::uint8_t;

enum class Blend { Normal, Additive };

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Opacity kOpaque = 255;

} // namespace engine
