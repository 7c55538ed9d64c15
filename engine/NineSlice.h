// A picture that takes any size: its outer thirds keep their thickness and its middle stretches.
// Anchored at its centre.
#pragma once

#include "engine/Node.h"

namespace engine {

class NineSlice : public Node {
public:
    explicit NineSlice(std::string_view path); // at the picture's own size
    NineSlice(std::string_view path, Size size);
};

} // namespace engine
