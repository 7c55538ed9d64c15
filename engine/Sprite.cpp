/*
 * Draws the whole of one texture into the node's box, and notes a new look whenever a setter
 * really changes what is drawn.
 */
#include "engine/Sprite.h"

#include "engine/Canvas.h"

#include <utility>

namespace engine {

Sprite::Sprite() : Sprite(Handle<Texture>()) {}

Sprite::Sprite(std::string_view path) : Sprite()
{
    setTexture(path);
}

// The other constructors delegate to this one, so the anchor is set for all of them.
Sprite::Sprite(Handle<Texture> texture)
{
    setAnchor(kCentre);
    setTexture(std::move(texture));
}

const Handle<Texture>& Sprite::texture() const
{
    return texture_;
}

void Sprite::setTexture(Handle<Texture> texture)
{
    // The comparison must come before the move below, which empties the argument.
    if (texture != texture_)
        noteNewLook();
    texture_ = std::move(texture);
    setSize(texture_ ? texture_->size() : Size{});
}

void Sprite::setTexture(std::string_view path)
{
    setTexture(path.empty() ? nullptr : textures().get(path));
}

void Sprite::setMirrored(bool mirrored)
{
    // The exchange stores the new value and yields the old one to compare.
    if (std::exchange(mirrored_, mirrored) != mirrored)
        noteNewLook();
}

void Sprite::setBlend(Blend blend)
{
    if (std::exchange(blend_, blend) != blend)
        noteNewLook();
}

void Sprite::draw(Canvas& canvas) const
{
    const Rect box{{}, size()};
    if (!texture_ || !canvas.shows(box))
        return;
    const Image& image = texture_->image();
    canvas.draw(image, image.bitmap.bounds(), box, {mirrored_, blend_});
}

void Sprite::keepPixels() const
{
    if (texture_)
        texture_->keepDecoded();
}

} // namespace engine
