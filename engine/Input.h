// What the player's fingers and keys send to the nodes.
#pragma once

#include "engine/Geometry.h"

#include <string>

namespace engine {

struct Touch {
    Vec2 location; // in world coordinates
    int finger = 0;
};

enum class TouchMode {
    Off,
    Share,   // a touch that the node accepts is also offered to the nodes beneath
    Swallow, // a touch that the node accepts goes no further
};

enum class Key { Back, Other };

// Implemented by every node that is a button, so that tools can find and press it.
class Pressable {
public:
    virtual ~Pressable() = default;

    virtual bool isEnabled() const = 0;
    // The resource path of the normal picture; empty when there is none.
    virtual std::string picture() const = 0;
    // The point to press, in world coordinates.
    virtual Vec2 pressPoint() const = 0;
};

} // namespace engine
