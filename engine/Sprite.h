// A node that shows one picture and has its size. Anchored at its centre.
#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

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

protected:
    void draw(Canvas& canvas) const override;
    void keepPixels() const override;

private:
    Handle<Texture> texture_;
    bool mirrored_ = false;
    Blend blend_ = Blend::Normal;
};

} // namespace engine
