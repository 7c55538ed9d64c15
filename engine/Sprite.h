// A node that shows one picture and has its size. Anchored at its centre.
#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

enum class Blend { Normal, Additive };

class Sprite : public Node {
public:
    // Without a picture, or with one that is missing, the sprite is empty.
    Sprite();
    explicit Sprite(std::string_view path);
    explicit Sprite(Handle<Texture> texture);

    const Handle<Texture>& texture() const;
    // The sprite takes the new picture's size.
    void setTexture(Handle<Texture> texture);
    void setTexture(std::string_view path);

    void setMirrored(bool mirrored); // left to right, in place
    void setBlend(Blend blend);
};

} // namespace engine
